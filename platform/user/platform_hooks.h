// What the start-up and automation code needs of the window manager beyond
// the public API: the driver in use, the idle point of message loops and the
// pixels of top-level windows.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "display/driver.h"
#include "gdi/surface.h"

namespace gdisuite::user {

// Installs the display backend; USER takes it over for the rest of the process.
void SetDriver(std::unique_ptr<display::Driver> driver);
display::Driver* CurrentDriver();

// Called whenever a message loop of the thread (GetMessage, PeekMessage,
// WaitMessage, and through them every modal loop) finds no posted or sent
// message, no window that needs painting and no timer due, before it waits
// for input. The handler may inject input, post messages or do nothing.
void SetIdleHandler(std::function<void()> handler);

// The surface of a top-level window (menu bar, edges and client area), or
// nullptr for a window that is not top-level. Painting is brought up to date
// first.
const gdi::Surface* TopLevelSurface(HWND hwnd);

// Where a window's client area lies on its top-level window's surface.
BOOL ClientOriginOnSurface(HWND hwnd, POINT* origin);

// The native window that shows a top-level window, or 0.
display::NativeWindowId NativeWindowOf(HWND hwnd);

}  // namespace gdisuite::user
