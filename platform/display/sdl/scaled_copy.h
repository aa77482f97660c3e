// Copying a part of a surface onto a display buffer at an integer scale, each
// pixel a square block of the same colour (nearest neighbour, no filtering).
#pragma once

#include <cstdint>

#include "display/driver.h"

namespace gdisuite::display {

// The part of `area` inside a width x height surface (empty when none).
Rect ClipToSurface(Rect area, int width, int height);

// Writes `area` of `from` (already clipped to it) to `to`, whose pixel (0, 0)
// stands for the surface's (0, 0): pixel (x, y) fills the block at
// (x * scale, y * scale). `to_stride` is in pixels.
void CopyScaled(const PixelView& from, Rect area, std::uint32_t* to, int to_stride, int scale);

// The display rectangle that `area` covers, and the surface rectangle that
// covers a display rectangle (rounded outwards).
Rect ScaleUp(Rect area, int scale);
Rect ScaleDown(Rect area, int scale);

}  // namespace gdisuite::display
