// The table of live windows: handles are index and generation, so a stale
// handle never reaches a destroyed window.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "user/window/window_object.h"

namespace gdisuite::user {

// The window of a handle, or null (and ERROR_INVALID_WINDOW_HANDLE) when stale.
Window* FindWindowObject(HWND hwnd);
// The same without touching the last error.
Window* PeekWindowObject(HWND hwnd);

Window& NewWindowObject();
void FreeWindowObject(HWND hwnd);

// The desktop window: parent of every top-level window, the size of the screen.
Window& Desktop();
HWND DesktopHandle();

bool IsDesktop(HWND hwnd);
// A window whose parent is the desktop.
bool IsTopLevel(const Window& w);
// The top-level window that contains w (w itself for a top-level window).
Window* RootOf(Window& w);
// True when ancestor is w or one of w's parents.
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd);
// Visible itself and every parent up to the desktop.
bool IsReallyVisible(const Window& w);
// Enabled itself and every parent.
bool IsReallyEnabled(const Window& w);

// The screen position of the parent's client origin (the screen origin for top-level windows).
POINT ParentClientOrigin(const Window& w);

inline int RectWidth(const RECT& r) {
    return r.right - r.left;
}
inline int RectHeight(const RECT& r) {
    return r.bottom - r.top;
}

}  // namespace gdisuite::user
