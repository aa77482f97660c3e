// Scan conversion of ellipses and rounded rectangles by the centre rule: a
// pixel is inside when its centre lies strictly inside the ellipse inscribed
// in the box (box edges are pixel corners, as for polygons).
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "gdi/dc.h"
#include "gdi/region.h"

namespace gdisuite::gdi {

// Columns [first, end) of row y inside the ellipse of `box`; nothing when the row misses it.
struct RowRun {
    std::int64_t first = 0;
    std::int64_t end = 0;
};
std::optional<RowRun> EllipseRow(const DeviceRect& box, std::int64_t y);

std::vector<Span> EllipseSpans(const DeviceRect& box, const RECT& limit);
// A rectangle whose corners are quarters of a `cornerWidth` x `cornerHeight` ellipse.
std::vector<Span> RoundRectSpans(const DeviceRect& box, std::int64_t cornerWidth, std::int64_t cornerHeight,
                                 const RECT& limit);

// The one-pixel cosmetic outlines: the shape's pixels with a 4-neighbour outside it.
std::vector<Span> EllipseOutlineSpans(const DeviceRect& box, const RECT& limit);
std::vector<Span> RoundRectOutlineSpans(const DeviceRect& box, std::int64_t cornerWidth, std::int64_t cornerHeight,
                                        const RECT& limit);

// The box with left <= right and top <= bottom.
DeviceRect Normalized(const DeviceRect& box);

}  // namespace gdisuite::gdi
