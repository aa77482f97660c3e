/*
 * Turns ellipses and rounded rectangles into clipped horizontal spans, filled or as outlines. The
 * span functions normalize the box and hand Rows or Outline a row function that maps y to one
 * unclipped run or to nothing. Those two walk the rows shared by box and limit and clip the
 * columns last. EllipseRow does the curve geometry for both shapes, since RoundRectRow takes its
 * corner rows from it.
 */
#include "gdi/raster/ellipse_scan.h"

#include <algorithm>
#include <cmath>

namespace gdisuite::gdi {
namespace {

// Doubled coordinates keep the test exact: with u = 2x + 1 - (l + r) and
// v = 2y + 1 - (t + b), the centre is inside when u²H² + v²W² < W²H².
bool InsideExact(std::int64_t u, std::int64_t v, std::int64_t w, std::int64_t h) {
    // Boxes up to 2^14 a side (|u| <= 2w, |v| <= 2h) keep every product below 2^60.
    constexpr std::int64_t kNarrowLimit = std::int64_t{1} << 14;
    if (w < kNarrowLimit && h < kNarrowLimit) return u * u * h * h + v * v * w * w < w * w * h * h;
    using Wide = __int128;
    // EllipseRow comes here only with sides below 2^28, so with |u| <= 2w and |v| <= 2h each
    // product stays below 2^114 and fits.
    Wide lhs = Wide(u) * u * h * h + Wide(v) * v * w * w;
    return lhs < Wide(w) * w * h * h;
}

constexpr std::int64_t kExactLimit = std::int64_t{1} << 28;

}  // namespace

DeviceRect Normalized(const DeviceRect& box) {
    return {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
            std::max(box.top, box.bottom)};
}

// Solves the ellipse equation for u in floating point, then corrects both ends with the exact
// test. For the box 0, 0, 4, 4 and y = 0, v is -3 and reach about 2.65, so first is 1, last is 2
// and the run is [1, 3).
std::optional<RowRun> EllipseRow(const DeviceRect& box, std::int64_t y) {
    std::int64_t w = box.right - box.left;
    std::int64_t h = box.bottom - box.top;
    if (w <= 0 || h <= 0 || y < box.top || y >= box.bottom) return std::nullopt;
    std::int64_t v = 2 * y + 1 - (box.top + box.bottom);
    double ratio = double(v) / double(h);
    double reach = double(w) * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));  // |u| < reach
    std::int64_t sum = box.left + box.right;
    // u = 2x + 1 - sum, so |u| < reach means (sum - 1 - reach) / 2 < x < (sum - 1 + reach) / 2.
    std::int64_t first = static_cast<std::int64_t>(std::floor((double(sum - 1) - reach) / 2)) + 1;
    std::int64_t last = static_cast<std::int64_t>(std::ceil((double(sum - 1) + reach) / 2)) - 1;
    // Rounding can put either end off by a pixel, so each is moved inwards while outside and
    // outwards while its neighbour is inside. Larger boxes keep the floating-point estimate, as
    // the exact products are bounded only below this limit.
    if (w < kExactLimit && h < kExactLimit) {
        auto inside = [&](std::int64_t x) { return InsideExact(2 * x + 1 - sum, v, w, h); };
        while (first <= last && !inside(first)) ++first;
        while (first - 1 >= box.left && inside(first - 1)) --first;
        while (last >= first && !inside(last)) --last;
        while (last + 1 < box.right && inside(last + 1)) ++last;
    }
    // A row within the box can still be empty: in a box 2 wide and 10 high, the top row has reach
    // 0.87 while |u| is at least 1.
    if (last < first) return std::nullopt;
    return RowRun{first, last + 1};
}

namespace {

template <class RowFn>
std::vector<Span> Rows(const DeviceRect& box, const RECT& limit, RowFn&& row) {
    std::vector<Span> spans;
    std::int64_t y0 = std::max<std::int64_t>(box.top, limit.top);
    std::int64_t y1 = std::min<std::int64_t>(box.bottom, limit.bottom);
    for (std::int64_t y = y0; y < y1; ++y) {
        std::optional<RowRun> run = row(y);
        if (!run) continue;
        std::int64_t first = std::max<std::int64_t>(run->first, limit.left);
        std::int64_t end = std::min<std::int64_t>(run->end, limit.right);
        // Clipping to the limit comes before the casts, so a non-empty span fits an int even when
        // the run does not.
        if (end > first) spans.push_back({int(y), int(first), int(end)});
    }
    return spans;
}

// The one-pixel inner boundary of a shape with one run per row: the pixels
// of a run that have a 4-neighbour outside the shape. Rows are computed
// unclipped so the clip edge never looks like a boundary.
template <class RowFn>
std::vector<Span> Outline(const DeviceRect& box, const RECT& limit, RowFn&& row) {
    std::vector<Span> spans;
    std::int64_t y0 = std::max<std::int64_t>(box.top, limit.top);
    std::int64_t y1 = std::min<std::int64_t>(box.bottom, limit.bottom);
    auto emit = [&](std::int64_t y, std::int64_t a, std::int64_t b) {
        a = std::max<std::int64_t>(a, limit.left);
        b = std::min<std::int64_t>(b, limit.right);
        if (b > a) spans.push_back({int(y), int(a), int(b)});
    };
    for (std::int64_t y = y0; y < y1; ++y) {
        std::optional<RowRun> run = row(y);
        if (!run) continue;
        // Rows beyond the box count as missing, which makes the whole first and last row boundary.
        std::optional<RowRun> up = y > box.top ? row(y - 1) : std::nullopt;
        std::optional<RowRun> down = y + 1 < box.bottom ? row(y + 1) : std::nullopt;
        if (!up || !down) {
            emit(y, run->first, run->end);
            continue;
        }
        // Interior pixels have both side neighbours in the run and are covered by the rows above
        // and below. In a 4 x 4 ellipse, row 1 is [0, 4) and row 0 is [1, 3), so the interior is
        // [1, 3) and columns 0 and 3 are emitted.
        std::int64_t inner0 = std::max({run->first + 1, up->first, down->first});
        std::int64_t inner1 = std::min({run->end - 1, up->end, down->end});
        if (inner1 <= inner0) {
            emit(y, run->first, run->end);
            continue;
        }
        emit(y, run->first, inner0);
        emit(y, inner1, run->end);
    }
    return spans;
}

std::optional<RowRun> RoundRectRow(const DeviceRect& b, std::int64_t ew, std::int64_t eh, std::int64_t y) {
    if (y < b.top || y >= b.bottom) return std::nullopt;
    if (ew < 2 || eh < 2) return RowRun{b.left, b.right};
    std::int64_t c2 = 2 * y + 1;
    std::int64_t top = 0;
    // Compares doubled row centres with the corner ellipse's middle, avoiding halves when eh is
    // odd. With rows 0 to 10 and eh = 4, rows 0 and 1 use the top ellipse, 8 and 9 the bottom one,
    // and the rest span the full width.
    if (c2 < 2 * b.top + eh)
        top = b.top;
    else if (c2 > 2 * b.bottom - eh)
        top = b.bottom - eh;
    else
        return RowRun{b.left, b.right};
    std::optional<RowRun> l = EllipseRow({b.left, top, b.left + ew, top + eh}, y);
    std::optional<RowRun> r = EllipseRow({b.right - ew, top, b.right, top + eh}, y);
    if (!l || !r) return std::nullopt;
    return RowRun{l->first, r->end};
}

// The row function of a rounded rectangle, its corner ellipse no larger than the box.
auto RoundRectRows(const DeviceRect& box, std::int64_t cornerWidth, std::int64_t cornerHeight) {
    DeviceRect b = Normalized(box);
    std::int64_t ew = std::min(std::abs(cornerWidth), b.right - b.left);
    std::int64_t eh = std::min(std::abs(cornerHeight), b.bottom - b.top);
    // Captured by value, because the returned function outlives these locals.
    return [b, ew, eh](std::int64_t y) { return RoundRectRow(b, ew, eh, y); };
}

}  // namespace

std::vector<Span> EllipseSpans(const DeviceRect& box, const RECT& limit) {
    DeviceRect b = Normalized(box);
    return Rows(b, limit, [&](std::int64_t y) { return EllipseRow(b, y); });
}

std::vector<Span> RoundRectSpans(const DeviceRect& box, std::int64_t cornerWidth, std::int64_t cornerHeight,
                                 const RECT& limit) {
    return Rows(Normalized(box), limit, RoundRectRows(box, cornerWidth, cornerHeight));
}

std::vector<Span> EllipseOutlineSpans(const DeviceRect& box, const RECT& limit) {
    DeviceRect b = Normalized(box);
    return Outline(b, limit, [&](std::int64_t y) { return EllipseRow(b, y); });
}

std::vector<Span> RoundRectOutlineSpans(const DeviceRect& box, std::int64_t cornerWidth, std::int64_t cornerHeight,
                                        const RECT& limit) {
    return Outline(Normalized(box), limit, RoundRectRows(box, cornerWidth, cornerHeight));
}

}  // namespace gdisuite::gdi
