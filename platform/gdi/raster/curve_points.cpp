/*
 * Samples ellipses and rounded rectangles into vertex lists, working in doubles. Both builders let
 * SegmentsFor pick a count from the larger radius, then step the angle upwards, which runs
 * clockwise because y grows downwards. Closing the figure is left to the caller.
 */
#include "gdi/raster/curve_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gdisuite::gdi {
namespace {

// Enough segments that the chord never strays half a pixel from the curve.
int SegmentsFor(double rx, double ry) {
    double r = std::max(std::fabs(rx), std::fabs(ry));
    if (r < 1) return 8;
    double step = 2 * std::acos(std::max(0.0, 1 - 0.25 / r));
    int n = static_cast<int>(std::ceil(2 * std::numbers::pi / step));
    // Rounded up to a multiple of four so that a quarter turn is a whole number of segments, as
    // RoundRectPoints needs. For r = 100 the step is about 0.1414, so 45 segments become 48.
    return std::clamp((n + 3) / 4 * 4, 8, 4096);
}

void AddArc(std::vector<FPoint>& out, double cx, double cy, double rx, double ry, double from, int steps) {
    // Both ends are included, so joining one arc's last point to the next arc's first forms the
    // straight side.
    for (int i = 0; i <= steps; ++i) {
        double a = from + (std::numbers::pi / 2) * i / steps;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

}  // namespace

std::vector<FPoint> EllipsePoints(const FBox& box) {
    double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    double rx = (box.right - box.left) / 2, ry = (box.bottom - box.top) / 2;
    int n = SegmentsFor(rx, ry);
    std::vector<FPoint> points;
    points.reserve(n);
    for (int i = 0; i < n; ++i) {
        double a = 2 * std::numbers::pi * i / n;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return points;
}

std::vector<FPoint> RoundRectPoints(const FBox& box, double cornerWidth, double cornerHeight) {
    double rx = std::min(std::fabs(cornerWidth), box.right - box.left) / 2;
    double ry = std::min(std::fabs(cornerHeight), box.bottom - box.top) / 2;
    int steps = std::max(2, SegmentsFor(rx, ry) / 4);
    std::vector<FPoint> points;
    AddArc(points, box.right - rx, box.bottom - ry, rx, ry, 0, steps);
    AddArc(points, box.left + rx, box.bottom - ry, rx, ry, std::numbers::pi / 2, steps);
    AddArc(points, box.left + rx, box.top + ry, rx, ry, std::numbers::pi, steps);
    AddArc(points, box.right - rx, box.top + ry, rx, ry, 3 * std::numbers::pi / 2, steps);
    return points;
}

}  // namespace gdisuite::gdi
