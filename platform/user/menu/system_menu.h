// The system menu of each window: a small popup with Close, made the first
// time a window asks for it.
#pragma once

#include <windows.h>

namespace gdisuite::user {

HMENU SystemMenuOf(HWND hwnd);
// GetSystemMenu with revert: the window's copy is dropped.
void ResetSystemMenu(HWND hwnd);
// DestroyMenu of a system menu: the window forgets it.
void ForgetSystemMenu(HMENU menu);

}  // namespace gdisuite::user
