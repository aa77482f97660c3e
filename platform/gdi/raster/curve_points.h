// Curved figures as polygons, for geometric pens and paths: points on the
// ellipse inscribed in a box (edges are pixel corners), clockwise on screen
// from the rightmost point.
#pragma once

#include <vector>

#include "gdi/raster/wide_stroke.h"

namespace gdisuite::gdi {

struct FBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

std::vector<FPoint> EllipsePoints(const FBox& box);
// A rectangle with quarter-ellipse corners of cornerWidth x cornerHeight.
std::vector<FPoint> RoundRectPoints(const FBox& box, double cornerWidth, double cornerHeight);

}  // namespace gdisuite::gdi
