// Moving, sizing, showing and stacking windows: SetWindowPos and what builds on it.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// Set in WM_WINDOWPOSCHANGED when the client area kept its size or position,
// so DefWindowProc knows whether WM_SIZE and WM_MOVE are due.
inline constexpr UINT kSwpNoClientSize = 0x0800;
inline constexpr UINT kSwpNoClientMove = 0x1000;

// SetWindowPos; fromDriver when the display already shows the new bounds.
BOOL ChangeWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags, bool fromDriver);

// The WM_SIZE type for the window's state (restored, minimized, maximized).
WPARAM SizeType(HWND hwnd);

// Client size and position (relative to the parent's client area) as WM_SIZE and WM_MOVE give them.
LPARAM ClientSizeParam(HWND hwnd);
LPARAM ClientPosParam(HWND hwnd);

}  // namespace gdisuite::user
