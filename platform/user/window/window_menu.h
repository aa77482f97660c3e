// The menu bar handle a top-level window carries (GetMenu and SetMenu keep it here).
#pragma once

#include <windows.h>

namespace gdisuite::user {

// The window's menu bar, or null (child windows have none; their hMenu is the control id).
HMENU WindowMenuHandle(HWND hwnd);
// Stores the menu bar of a top-level window; FALSE for a child or a stale handle.
// The caller applies the new non-client height with SetWindowPos(SWP_FRAMECHANGED).
BOOL SetWindowMenuHandle(HWND hwnd, HMENU menu);

}  // namespace gdisuite::user
