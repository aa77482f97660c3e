// The window procedures of the standard control classes.
#pragma once

#include <windows.h>

namespace gdisuite::user {

LRESULT CALLBACK ButtonWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Also called directly by the dropped combo list for messages it passes on, so it must work on a
// "ComboLBox" window too.
LRESULT CALLBACK ListBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ScrollBarWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Wraps ListBoxWindowProc, adding the mouse capture and the choice for the combo box.
LRESULT CALLBACK ComboListWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Registered on request, by InitCommonControlsEx.
LRESULT CALLBACK TrackBarWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TabControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace gdisuite::user
