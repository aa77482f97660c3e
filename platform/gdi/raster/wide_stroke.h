// Coverage of a geometric pen: the pixels whose centre lies within
// width / 2 of the figure, with round caps at the ends and round joins.
// All segments of one primitive form one set of spans, so every covered
// pixel appears once however many segments reach it.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "gdi/raster/span_buffer.h"
#include "gdi/region.h"

namespace gdisuite::gdi {

struct FPoint {
    double x = 0;
    double y = 0;
};

// One open or closed run of points; a closed one also joins the last point to the first.
struct StrokeFigure {
    std::vector<FPoint> points;
    bool closed = false;
};

std::vector<Span> WideStrokeSpans(std::span<const StrokeFigure> figures, double radius, const RECT& limit);
// The stroke of the one segment from a to b: spans, and for an upright
// segment the rows that all cover the same columns as one box, disjoint
// from the spans (empty otherwise).
struct LineCoverage {
    SpanBuffer spans;
    RECT band{};
};
void WideLineCoverage(FPoint a, FPoint b, double radius, const RECT& limit, LineCoverage& out);

}  // namespace gdisuite::gdi
