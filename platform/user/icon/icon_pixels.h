// An icon or cursor as 32-bit ARGB pixels, for the window icon and the
// pointer shape a display driver shows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "display/driver.h"

namespace gdisuite::user {

// size x size pixels, 0xAARRGGBB, top-down: the image's own alpha where it
// has one, else opaque where the mask is clear, transparent where it shows
// the screen unchanged and opaque black where it would invert the screen
// (ARGB pixels cannot invert). False for a stale handle.
bool IconToARGB(HICON icon, int size, std::vector<std::uint32_t>& argb);

// A cursor (or icon) at its own size with its hot spot; nothing for a handle
// that is no icon object (the system's cursors).
std::optional<display::PointerShape> CursorShapeOf(HCURSOR cursor);

}  // namespace gdisuite::user
