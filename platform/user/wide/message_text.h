// Messages that carry text, between a window procedure of the A form and one
// of the W form (a class registered with RegisterClassW, or a procedure set
// with SetWindowLongPtrW). Text goes in and out converted; every other
// message passes unchanged.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// Calls `proc`, which takes W-form text, with a message in the A form.
LRESULT CallWithWideText(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Calls `proc`, which takes A-form text, with a message in the W form.
LRESULT CallWithAnsiText(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Whether the window's procedure takes the W form; marking it so.
bool IsWideWindow(HWND hwnd);
void SetWideWindow(HWND hwnd, bool wide);

}  // namespace gdisuite::user
