// Cubic Bezier curves as the lines that stand for them: the curve through
// points[0] and every third point after it, the two points between each pair
// pulling it. The first and last points are kept exactly; every point in
// between lies within a quarter pixel of the curve before rounding (curves
// far larger than any surface get a bounded number of lines instead).
#pragma once

#include <span>
#include <vector>

#include "gdi/dc.h"

namespace gdisuite::gdi {

// `points` holds 1 + 3k points (k >= 0); the result starts with points[0].
std::vector<DevicePoint> FlattenBeziers(std::span<const DevicePoint> points);

}  // namespace gdisuite::gdi
