// Device contexts on window surfaces: GetDC, GetWindowDC, GetDCEx, BeginPaint's DC.
#pragma once

#include <windows.h>

#include "user/window/window_object.h"

namespace gdisuite::user {

// A DC in its default state on w's top-level surface, device origin at the
// client (or, with DCX_WINDOW, the window) origin. clip is in screen
// coordinates, used with DCX_INTERSECTRGN or DCX_EXCLUDERGN.
HDC OpenWindowDC(Window& w, DWORD dcxFlags, HRGN clip);
// Releases a DC from OpenWindowDC; its pixels are presented later. FALSE for another DC.
bool CloseWindowDC(HDC hdc);
// Releases every DC of a window that is going away.
void CloseWindowDCsOf(HWND hwnd);

}  // namespace gdisuite::user
