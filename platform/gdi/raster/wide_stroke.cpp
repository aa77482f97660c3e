#include "gdi/raster/wide_stroke.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gdisuite::gdi {
namespace {

// A segment with what every row needs of it worked out once.
struct Segment {
    FPoint a, b;
    double dx = 0, dy = 0, len = 0;
    double top = 0, bottom = 0;  // the rows its capsule can reach

    Segment(FPoint from, FPoint to, double r)
        : a(from),
          b(to),
          dx(to.x - from.x),
          dy(to.y - from.y),
          len(std::hypot(dx, dy)),
          top(std::min(from.y, to.y) - r),
          bottom(std::max(from.y, to.y) + r) {}
};

struct Interval {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    bool empty() const { return lo > hi; }
    void add(double l, double h) {
        lo = std::min(lo, l);
        hi = std::max(hi, h);
    }
};

// The x values where the row y meets the disc of radius r around p.
void AddDisc(Interval& out, FPoint p, double y, double r) {
    double dy = y - p.y;
    if (std::fabs(dy) > r) return;
    double h = std::sqrt(r * r - dy * dy);
    out.add(p.x - h, p.x + h);
}

// Where a linear function k*x + c lies in [lo, hi]; false when nowhere.
bool SolveRange(double k, double c, double lo, double hi, double& xl, double& xh) {
    if (k == 0) {
        if (c < lo || c > hi) return false;
        xl = -std::numeric_limits<double>::infinity();
        xh = std::numeric_limits<double>::infinity();
        return true;
    }
    double x1 = (lo - c) / k, x2 = (hi - c) / k;
    xl = std::min(x1, x2);
    xh = std::max(x1, x2);
    return true;
}

// The capsule of a segment cut by row y: the end discs and the band between them.
// The capsule is convex, so the union is one interval.
Interval CapsuleRow(const Segment& s, double y, double r) {
    Interval out;
    AddDisc(out, s.a, y, r);
    AddDisc(out, s.b, y, r);
    const double dx = s.dx, dy = s.dy, len = s.len;
    if (len == 0) return out;
    // Perpendicular distance: |(x - ax) dy - (y - ay) dx| / len <= r.
    double pl, ph, tl, th;
    if (!SolveRange(dy, -s.a.x * dy - (y - s.a.y) * dx, -r * len, r * len, pl, ph)) return out;
    // Projection: 0 <= (x - ax) dx + (y - ay) dy <= len².
    if (!SolveRange(dx, -s.a.x * dx + (y - s.a.y) * dy, 0, len * len, tl, th)) return out;
    double lo = std::max(pl, tl), hi = std::min(ph, th);
    if (lo <= hi) out.add(lo, hi);
    return out;
}

}  // namespace

std::vector<Span> WideStrokeSpans(std::span<const StrokeFigure> figures, double radius, const RECT& limit) {
    std::vector<Segment> segments;
    for (const StrokeFigure& f : figures) {
        if (f.points.empty()) continue;
        if (f.points.size() == 1) segments.emplace_back(f.points[0], f.points[0], radius);
        for (std::size_t i = 0; i + 1 < f.points.size(); ++i)
            segments.emplace_back(f.points[i], f.points[i + 1], radius);
        if (f.closed && f.points.size() > 2) segments.emplace_back(f.points.back(), f.points.front(), radius);
    }
    // Only segments whose capsule can reach the limit box matter.
    std::erase_if(segments, [&](const Segment& s) {
        return std::max(s.a.x, s.b.x) + radius < limit.left || std::min(s.a.x, s.b.x) - radius > limit.right ||
               s.bottom < limit.top || s.top > limit.bottom;
    });
    std::vector<Span> spans;
    if (segments.empty()) return spans;
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const Segment& s : segments) {
        top = std::min(top, s.top);
        bottom = std::max(bottom, s.bottom);
    }
    double firstRow = std::max(std::floor(top - 1), double(limit.top));
    double endRow = std::min(std::ceil(bottom + 1), double(limit.bottom));
    if (endRow > firstRow) spans.reserve(static_cast<std::size_t>(endRow - firstRow));
    std::vector<Interval> row;
    for (int y = static_cast<int>(firstRow); y < endRow; ++y) {
        double cy = y + 0.5;
        row.clear();
        for (const Segment& s : segments) {
            if (cy < s.top || cy > s.bottom) continue;
            Interval in = CapsuleRow(s, cy, radius);
            if (!in.empty()) row.push_back(in);
        }
        if (row.size() > 1)
            std::sort(row.begin(), row.end(), [](const Interval& a, const Interval& b) { return a.lo < b.lo; });
        // Pixels whose centre c satisfies lo <= c <= hi, merged across segments.
        auto emit = [&](double lo, double hi) {
            double first = std::max(std::ceil(lo - 0.5), double(limit.left));
            double last = std::min(std::floor(hi - 0.5), double(limit.right) - 1);
            if (last >= first) spans.push_back({y, int(first), int(last) + 1});
        };
        for (std::size_t i = 0; i < row.size();) {
            double lo = row[i].lo, hi = row[i].hi;
            std::size_t j = i + 1;
            while (j < row.size() && row[j].lo <= hi + 1) hi = std::max(hi, row[j++].hi);
            emit(lo, hi);
            i = j;
        }
    }
    return spans;
}

}  // namespace gdisuite::gdi
