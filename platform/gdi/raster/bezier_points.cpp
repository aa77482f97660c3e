#include "gdi/raster/bezier_points.h"

#include <cmath>

namespace gdisuite::gdi {
namespace {

struct Point {
    double x, y;
};

Point Mid(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Distance of `p` from the line through a and b (from a when they meet).
double OffChord(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-9) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

void Add(std::vector<DevicePoint>& out, Point p) {
    const DevicePoint rounded{static_cast<std::int64_t>(std::floor(p.x + 0.5)),
                              static_cast<std::int64_t>(std::floor(p.y + 0.5))};
    if (out.empty() || !(out.back() == rounded)) out.push_back(rounded);
}

void Flatten(std::vector<DevicePoint>& out, Point p0, Point p1, Point p2, Point p3, int depth) {
    constexpr double kFlat = 0.25;
    constexpr int kDeepest = 16;
    if (depth >= kDeepest || (OffChord(p1, p0, p3) <= kFlat && OffChord(p2, p0, p3) <= kFlat)) {
        Add(out, p3);
        return;
    }
    // de Casteljau at t = 1/2.
    const Point a = Mid(p0, p1), b = Mid(p1, p2), c = Mid(p2, p3);
    const Point d = Mid(a, b), e = Mid(b, c);
    const Point m = Mid(d, e);
    Flatten(out, p0, a, d, m, depth + 1);
    Flatten(out, m, e, c, p3, depth + 1);
}

Point Of(const DevicePoint& p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

}  // namespace

std::vector<DevicePoint> FlattenBeziers(std::span<const DevicePoint> points) {
    std::vector<DevicePoint> out;
    if (points.empty()) return out;
    out.push_back(points[0]);
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        Flatten(out, Of(points[i]), Of(points[i + 1]), Of(points[i + 2]), Of(points[i + 3]), 0);
    }
    // A curve that lies on one pixel still draws it.
    if (out.size() == 1) out.push_back(out[0]);
    return out;
}

}  // namespace gdisuite::gdi
