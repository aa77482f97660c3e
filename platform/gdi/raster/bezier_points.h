// Cubic Bézier curves as polylines: each curve of four control points (the
// first shared with the curve before) is split in halves until its control
// points lie within a quarter pixel of the chord, then its ends are taken.
#pragma once

#include <span>
#include <vector>

#include "gdi/dc.h"

namespace gdisuite::gdi {

// `points` holds 1 + 3n device points (n curves); the result starts at the
// first and ends at the last, each point rounded to the pixel grid, no point
// repeated after itself.
std::vector<DevicePoint> FlattenBeziers(std::span<const DevicePoint> points);

}  // namespace gdisuite::gdi
