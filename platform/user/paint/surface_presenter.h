// Which pixels of the top-level surfaces changed, and handing them to the driver.
#pragma once

#include <windows.h>

#include "user/window/window_object.h"

namespace gdisuite::user {

// Records that pixels of a top-level window's surface changed (surface coordinates).
void MarkSurfaceDirty(Window& root, const RECT& surfacePixels);

// Presents the changed part of every visible surface.
void PresentAllSurfaces();

}  // namespace gdisuite::user
