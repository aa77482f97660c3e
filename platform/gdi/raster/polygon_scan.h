// Scan conversion of polygons by the centre rule.
//
// Vertices are pixel corners: device point (x, y) is the top-left corner of
// pixel (x, y). A pixel is inside when its centre (x + 0.5, y + 0.5) is
// inside the figure; on a crossing row a centre exactly on a left edge is
// inside and on a right edge outside. So a rectangle left..right covers
// columns left .. right - 1 and the right and bottom edges stay out.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "gdi/dc.h"
#include "gdi/region.h"

namespace gdisuite::gdi {

// Every polygon is closed back to its first point. `fillMode` is ALTERNATE
// (odd crossings) or WINDING (non-zero winding). Only spans within `limit`.
std::vector<Span> PolygonSpans(std::span<const std::vector<DevicePoint>> polygons, int fillMode, const RECT& limit);

}  // namespace gdisuite::gdi
