#include "gdi/raster/bezier_points.h"

#include <algorithm>
#include <cmath>

namespace gdisuite::gdi {
namespace {

struct Vec {
    double x, y;
};

Vec At(const DevicePoint& p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// Steps that keep uniform chords within a quarter pixel: a chord of a piece
// 1/n long strays at most |B''|max / (8 n^2), and |B''| is at most six times
// the larger second difference of the control points.
int StepsFor(Vec p0, Vec p1, Vec p2, Vec p3) {
    constexpr int kMaxSteps = 1024;  // bounds the work for curves far outside any surface
    auto second = [](Vec a, Vec b, Vec c) { return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y); };
    const double d = std::max(second(p0, p1, p2), second(p1, p2, p3));
    const double steps = std::ceil(std::sqrt(3.0 * d));
    return static_cast<int>(std::clamp(steps, 1.0, static_cast<double>(kMaxSteps)));
}

DevicePoint Rounded(double x, double y) {
    return {static_cast<std::int64_t>(std::floor(x + 0.5)), static_cast<std::int64_t>(std::floor(y + 0.5))};
}

void AppendCurve(const DevicePoint* c, std::vector<DevicePoint>& out) {
    const Vec p0 = At(c[0]), p1 = At(c[1]), p2 = At(c[2]), p3 = At(c[3]);
    const int steps = StepsFor(p0, p1, p2, p3);
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, d = t * t * t;
        DevicePoint p = Rounded(a * p0.x + b * p1.x + cc * p2.x + d * p3.x, a * p0.y + b * p1.y + cc * p2.y + d * p3.y);
        if (!(p == out.back())) {
            out.push_back(p);
        }
    }
    out.push_back(c[3]);
}

}  // namespace

std::vector<DevicePoint> FlattenBeziers(std::span<const DevicePoint> points) {
    std::vector<DevicePoint> out;
    if (points.empty()) {
        return out;
    }
    out.push_back(points[0]);
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        AppendCurve(&points[i], out);
    }
    return out;
}

}  // namespace gdisuite::gdi
