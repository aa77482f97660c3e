// Independent geometry for the GDI tests: where the platform's rules put
// pixels, computed from first principles (pixel centres, distances).
#pragma once

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gdisuite::gdi::test {

// Distance from the pixel centre (x + 0.5, y + 0.5) to segment a-b.
inline double CentreDistance(int x, int y, double ax, double ay, double bx, double by) {
    double px = x + 0.5, py = y + 0.5;
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Centre strictly inside the ellipse inscribed in the box: u²H² + v²W² < W²H² in doubled coordinates.
inline bool InEllipse(int x, int y, int left, int top, int right, int bottom) {
    std::int64_t w = right - left, h = bottom - top;
    std::int64_t u = 2 * x + 1 - (left + right), v = 2 * y + 1 - (top + bottom);
    return u * u * h * h + v * v * w * w < w * w * h * h;
}

inline bool InRect(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// Winding number of the pixel centre; an edge counts when the centre row
// crosses it and the crossing lies at or left of the centre.
inline int Winding(int x, int y, const std::vector<POINT>& polygon) {
    double px = x + 0.5, py = y + 0.5;
    int winding = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        POINT a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (a.y == b.y) continue;
        bool down = a.y < b.y;
        double y0 = down ? a.y : b.y, y1 = down ? b.y : a.y;
        double x0 = down ? a.x : b.x, x1 = down ? b.x : a.x;
        if (py < y0 || py >= y1) continue;
        double cross = x0 + (py - y0) * (x1 - x0) / (y1 - y0);
        if (cross <= px) winding += down ? 1 : -1;
    }
    return winding;
}

}  // namespace gdisuite::gdi::test
