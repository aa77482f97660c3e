// When windows get WM_PAINT: a non-empty update region, an invalid frame or an
// internal paint request, parents before children.
#pragma once

#include <windows.h>

#include "user/window/window_object.h"

namespace gdisuite::user {

bool NeedsPaint(const Window& w);

// Makes the WM_PAINT of the first window that needs painting and passes the filters.
bool TakePaintMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove);

// Sends WM_PAINT now to every window of hwnd's tree that needs it (hwnd first).
void PaintWindowTree(HWND hwnd);
// Sends WM_PAINT to hwnd alone when it needs painting.
void PaintWindowNow(HWND hwnd);

}  // namespace gdisuite::user
