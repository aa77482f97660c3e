/*
 * Fills polygons by intersecting each row's centre line with their edges. All polygons go into one
 * edge list, so they share a single winding count and one polygon can cut a hole in another. For
 * each row inside both the figure and the limit, the crossings are sorted by x and the gaps
 * between neighbours are kept or dropped by the fill mode.
 */
#include "gdi/raster/polygon_scan.h"

#include <algorithm>
#include <cmath>

namespace gdisuite::gdi {
namespace {

struct Edge {
    double x0, y0, x1, y1;  // y0 < y1
    int direction;          // +1 downwards, -1 upwards
};

struct Crossing {
    double x;
    int direction;
};

}  // namespace

std::vector<Span> PolygonSpans(std::span<const std::vector<DevicePoint>> polygons, int fillMode, const RECT& limit) {
    std::vector<Edge> edges;
    double top = 0, bottom = 0;
    bool any = false;
    for (const auto& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const DevicePoint& a = polygon[i];
            const DevicePoint& b = polygon[(i + 1) % polygon.size()];
            // A level edge cannot cross a centre line, and it would divide by zero in the x
            // calculation below.
            if (a.y == b.y) continue;
            Edge e = a.y < b.y ? Edge{double(a.x), double(a.y), double(b.x), double(b.y), 1}
                               : Edge{double(b.x), double(b.y), double(a.x), double(a.y), -1};
            top = any ? std::min(top, e.y0) : e.y0;
            bottom = any ? std::max(bottom, e.y1) : e.y1;
            any = true;
            edges.push_back(e);
        }
    }
    std::vector<Span> spans;
    if (!any) return spans;
    double rowFirst = std::max(top, double(limit.top));
    double rowEnd = std::min(bottom, double(limit.bottom));
    std::vector<Crossing> crossings;
    for (int y = static_cast<int>(rowFirst); y < rowEnd; ++y) {
        double cy = y + 0.5;
        crossings.clear();
        for (const Edge& e : edges) {
            if (cy < e.y0 || cy >= e.y1) continue;
            // The edge from (0, 0) to (4, 8) meets row 1, centre 1.5, at x = 0.75.
            double x = e.x0 + (cy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
            crossings.push_back({x, e.direction});
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // ALTERNATE ignores direction and counts crossings, so only the lowest bit matters;
            // WINDING sums directions and is outside only at zero.
            winding += fillMode == WINDING ? crossings[i].direction : 1;
            bool inside = fillMode == WINDING ? winding != 0 : (winding & 1) != 0;
            if (!inside) continue;
            // Pixels whose centre c satisfies xa <= c < xb.
            double xa = std::clamp(crossings[i].x, double(limit.left) - 1, double(limit.right) + 1);
            // Clamped while still a double, so that far-off crossings fit an int once rounded.
            double xb = std::clamp(crossings[i + 1].x, double(limit.left) - 1, double(limit.right) + 1);
            // Rounding both ends the same way makes adjoining gaps share a boundary without
            // overlap: xa = 2 and xb = 5 give columns 2 to 4.
            int first = std::max(static_cast<int>(std::ceil(xa - 0.5)), int(limit.left));
            int end = std::min(static_cast<int>(std::ceil(xb - 0.5)), int(limit.right));
            if (end > first) spans.push_back({y, first, end});
        }
    }
    return spans;
}

}  // namespace gdisuite::gdi
