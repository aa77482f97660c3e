// The part of a window that its device contexts may draw on.
#pragma once

#include <windows.h>

#include "user/paint/region.h"
#include "user/window/window_object.h"

namespace gdisuite::user {

// The visible part of the client area (or of the whole window with DCX_WINDOW),
// in screen coordinates: clipped by every parent's client area and the
// top-level surface, less siblings and children as WS_CLIPSIBLINGS and
// WS_CLIPCHILDREN (or the DCX_ flags) say. Empty for a hidden window.
Region VisibleRegion(const Window& w, DWORD dcxFlags);

}  // namespace gdisuite::user
