// Linking windows into the tree: parents, owners and the z-order of siblings.
#pragma once

#include <windows.h>

#include "user/window/window_object.h"

namespace gdisuite::user {

// Puts child into parent's children, at the top or the bottom of the z-order.
void LinkWindow(Window& parent, Window& child, bool atTop);
void UnlinkWindow(Window& child);

// The visible top-level windows in z-order.
std::vector<HWND> TopLevelWindows();

// The top-level windows that w owns directly.
std::vector<HWND> OwnedWindows(HWND owner);

}  // namespace gdisuite::user
