// The menu bar of a frame window as the window manager sees it: how tall it
// is, how it paints into the non-client area, which item a point hits, and
// the modal tracking loop that mouse clicks and menu keys start.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// Height of the frame's menu bar in pixels: 0 without a menu, otherwise
// SM_CYMENU (19) per row; more rows when the items wrap.
int MenuBarHeight(HWND frame);

// Paints the menu bar into the window surface DC (window coordinates).
void PaintMenuBar(HWND frame, HDC windowSurfaceDC, const RECT& bar);

// The index of the bar item under a screen point, or -1.
int MenuBarHitTest(HWND frame, POINT screen);

// Runs the modal menu loop with popup popupIndex open (or the bar selected
// without an open popup when popupIndex is -1 and byKeyboard is true).
void TrackMenuBar(HWND frame, int popupIndex, bool byKeyboard);

// Alt alone, F10 and Alt+letter on a frame with a menu. TRUE when the key
// was taken by the menu (the loop has already run).
BOOL HandleMenuKey(HWND frame, UINT msg, WPARAM wParam, LPARAM lParam);

// Registers the window classes menus use (none needed beyond the frame
// surface today; kept so start-up has one call for every USER module).
void RegisterMenuClasses();

}  // namespace gdisuite::user
