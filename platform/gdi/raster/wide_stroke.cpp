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
          // Level and upright lengths are exact without a call.
          len(dy == 0   ? std::fabs(dx)
              : dx == 0 ? std::fabs(dy)
                        : std::hypot(dx, dy)),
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
// The capsule is convex, so the union is one interval. Inlined into the row
// loops: a row's divisions then overlap the previous row's rounding.
[[gnu::always_inline]] inline Interval CapsuleRow(const Segment& s, double y, double r) {
    Interval out;
    if (s.dy == 0 && s.len != 0) {
        // Level: both end discs meet the row alike, and the band lies between them.
        const double dy = y - s.a.y;
        if (std::fabs(dy) > r) return out;
        const double h = std::sqrt(r * r - dy * dy);
        out.add(std::min(s.a.x, s.b.x) - h, std::max(s.a.x, s.b.x) + h);
        return out;
    }
    AddDisc(out, s.a, y, r);
    AddDisc(out, s.b, y, r);
    const double dx = s.dx, dy = s.dy, len = s.len;
    if (len == 0) return out;
    // An upright band, without dividing: what the general case gives for it.
    if (dx == 0) {
        if (y >= std::min(s.a.y, s.b.y) && y <= std::max(s.a.y, s.b.y)) out.add(s.a.x - r, s.a.x + r);
        return out;
    }
    // Perpendicular distance: |(x - ax) dy - (y - ay) dx| / len <= r.
    double pl, ph, tl, th;
    if (!SolveRange(dy, -s.a.x * dy - (y - s.a.y) * dx, -r * len, r * len, pl, ph)) return out;
    // Projection: 0 <= (x - ax) dx + (y - ay) dy <= len².
    if (!SolveRange(dx, -s.a.x * dx + (y - s.a.y) * dy, 0, len * len, tl, th)) return out;
    double lo = std::max(pl, tl), hi = std::min(ph, th);
    if (lo <= hi) out.add(lo, hi);
    return out;
}

// Whether the capsule of a segment can reach the limit box.
bool Reaches(const Segment& s, double radius, const RECT& limit) {
    return std::max(s.a.x, s.b.x) + radius >= limit.left && std::min(s.a.x, s.b.x) - radius <= limit.right &&
           s.bottom >= limit.top && s.top <= limit.bottom;
}

int CeilToInt(double v) {
    const int i = static_cast<int>(v);
    return i + (v > i ? 1 : 0);
}

int FloorToInt(double v) {
    const int i = static_cast<int>(v);
    return i - (v < i ? 1 : 0);
}

// The pixels of row y whose centre c satisfies lo <= c <= hi, within the limit.
template <class Out>
__attribute__((always_inline)) inline void EmitSpan(Out& spans, int y, double lo, double hi, const RECT& limit) {
    // Clamped first, so that what is rounded fits an int.
    lo = std::max(lo, double(limit.left) - 1);
    hi = std::min(hi, double(limit.right) + 1);
    if (!(lo <= hi)) return;
    const int first = std::max(CeilToInt(lo - 0.5), int(limit.left));
    const int end = std::min(FloorToInt(hi - 0.5) + 1, int(limit.right));
    if (end > first) spans.push_back({y, first, end});
}

template <class Out>
void SegmentSpans(std::span<const Segment> segments, double radius, const RECT& limit, Out& spans) {
    if (segments.empty()) return;
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const Segment& s : segments) {
        top = std::min(top, s.top);
        bottom = std::max(bottom, s.bottom);
    }
    const double firstRow = std::max(std::floor(top - 1), double(limit.top));
    const double endRow = std::min(std::ceil(bottom + 1), double(limit.bottom));
    std::vector<Interval> row;
    if (segments.size() > 1) row.reserve(segments.size());
    std::vector<Span> emitted;
    for (int y = static_cast<int>(firstRow); y < endRow; ++y) {
        const double cy = y + 0.5;
        if (segments.size() == 1) {
            const Interval in = CapsuleRow(segments[0], cy, radius);
            if (!in.empty()) EmitSpan(spans, y, in.lo, in.hi, limit);
            continue;
        }
        row.clear();
        // Steady: only upright segments reach the row, each between its ends.
        bool steady = true;
        for (const Segment& s : segments) {
            if (cy < s.top || cy > s.bottom) continue;
            steady = steady && s.dx == 0 && s.dy != 0 && cy >= std::min(s.a.y, s.b.y) && cy <= std::max(s.a.y, s.b.y);
            Interval in = CapsuleRow(s, cy, radius);
            if (!in.empty()) row.push_back(in);
        }
        // A few intervals a row: insertion keeps them in order cheaply.
        for (std::size_t i = 1; i < row.size(); ++i)
            for (std::size_t k = i; k > 0 && row[k].lo < row[k - 1].lo; --k) std::swap(row[k], row[k - 1]);
        emitted.clear();
        // Merged across segments, so every pixel is named once.
        for (std::size_t i = 0; i < row.size();) {
            double lo = row[i].lo, hi = row[i].hi;
            std::size_t k = i + 1;
            while (k < row.size() && row[k].lo <= hi + 1) hi = std::max(hi, row[k++].hi);
            EmitSpan(emitted, y, lo, hi, limit);
            i = k;
        }
        for (const Span& e : emitted) spans.push_back(e);
        if (!steady) continue;
        // A steady row covers what the rows below it cover until a segment
        // starts, ends or stops being upright between its ends: repeat it
        // up to the next such row rather than work them out again.
        double next = std::numeric_limits<double>::infinity();
        for (const Segment& s : segments)
            for (double edge : {s.top, s.bottom, std::min(s.a.y, s.b.y), std::max(s.a.y, s.b.y)})
                if (edge >= cy) next = std::min(next, edge);
        while (y + 1 < endRow && y + 1.5 < next) {
            ++y;
            for (const Span& e : emitted) spans.push_back({y, e.x0, e.x1});
        }
    }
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
    std::erase_if(segments, [&](const Segment& s) { return !Reaches(s, radius, limit); });
    std::vector<Span> spans;
    SegmentSpans(segments, radius, limit, spans);
    return spans;
}

void WideLineCoverage(FPoint a, FPoint b, double radius, const RECT& limit, LineCoverage& out) {
    out.band = RECT{};
    const Segment segment(a, b, radius);
    if (!Reaches(segment, radius, limit)) return;
    if (a.y != b.y && a.x != b.x) {
        SegmentSpans({&segment, 1}, radius, limit, out.spans);
        return;
    }
    const double firstRow = std::max(std::floor(segment.top - 1), double(limit.top));
    const double endRow = std::min(std::ceil(segment.bottom + 1), double(limit.bottom));
    if (a.y == b.y) {
        // Level: one interval a row, without the general rows' sorting and merging.
        for (int y = static_cast<int>(firstRow); y < endRow; ++y) {
            const Interval in = CapsuleRow(segment, y + 0.5, radius);
            if (!in.empty()) EmitSpan(out.spans, y, in.lo, in.hi, limit);
        }
        return;
    }
    // Upright: the rows between the ends all cover the band from x - r to
    // x + r, one box; the rows beyond them meet only the nearer cap.
    // Row y is in the band when its centre y + 0.5 lies within [top, bottom].
    const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const int bandTop = static_cast<int>(std::clamp(std::ceil(top - 0.5), firstRow, endRow));
    const int bandBottom = static_cast<int>(std::clamp(std::floor(bottom - 0.5) + 1, double(bandTop), endRow));
    auto cap = [&](int y) {
        const double cy = y + 0.5;
        const double dy = cy < top ? cy - top : cy - bottom;
        if (std::fabs(dy) > radius) return;
        const double h = std::sqrt(radius * radius - dy * dy);
        EmitSpan(out.spans, y, a.x - h, a.x + h, limit);
    };
    for (int y = static_cast<int>(firstRow); y < bandTop; ++y) cap(y);
    for (int y = bandBottom; y < endRow; ++y) cap(y);
    SpanBuffer band;
    EmitSpan(band, bandTop, a.x - radius, a.x + radius, limit);
    if (bandBottom > bandTop && !band.spans().empty())
        out.band = {band.spans()[0].x0, bandTop, band.spans()[0].x1, bandBottom};
}

}  // namespace gdisuite::gdi
