// Stroking figures with the DC's pen: the one coverage mask of a primitive.
//
// Device width = round(width * |horizontal scale|). Up to 1 pixel the pen is
// cosmetic: Bresenham lines, each segment without its last pixel, dashed by
// the style. Wider pens are geometric (round caps and joins, drawn solid).
// An even width is centred on the figure through pixel corners (a 16 px
// line at x = 190 covers columns 182..197); an odd width is centred on the
// pixels the points name, so it covers exactly `width` columns.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "gdi/dc.h"
#include "gdi/raster/wide_stroke.h"
#include "gdi/region.h"

namespace gdisuite::gdi {

struct ResolvedPen {
    bool null = true;
    bool cosmetic = true;
    bool insideFrame = false;
    int style = PS_SOLID;
    std::int64_t width = 1;  // device pixels
    std::uint32_t pixel = 0;
};

ResolvedPen ResolvePen(DcState& dc);

// `on`: the pen's pixels; `gaps`: the gaps of a dashed cosmetic line, which
// take the background colour in OPAQUE mode.
struct StrokeMask {
    Region on;
    Region gaps;
};

StrokeMask StrokeCoverage(const ResolvedPen& pen, std::span<const PathFigure> figures, const RECT& limit);
// A geometric pen along figures given in exact device coordinates (ellipse
// and rounded outlines, inside-frame figures).
Region GeometricStroke(const ResolvedPen& pen, std::span<const StrokeFigure> figures, const RECT& limit);
// The same mixed straight into the DC within `clip` (its effective clip), for
// an outline that no fill is drawn with.
void StrokeGeometric(DcState& dc, const ResolvedPen& pen, std::span<const StrokeFigure> figures, const Region& clip);
// Mixes the mask into the DC with the current mix mode.
void PaintStroke(DcState& dc, const ResolvedPen& pen, const StrokeMask& mask);
// Strokes and mixes in one go, for figures that nothing else is drawn with;
// `clip` is the DC's effective clip.
void StrokeFigures(DcState& dc, const ResolvedPen& pen, std::span<const PathFigure> figures, const Region& clip);
// The same for the one segment of a LineTo.
void StrokeLine(DcState& dc, const ResolvedPen& pen, DevicePoint from, DevicePoint to, const Region& clip);

}  // namespace gdisuite::gdi
