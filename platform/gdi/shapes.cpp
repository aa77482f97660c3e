// Lines and filled shapes. A shape is one pen mask and one brush mask: the
// brush fills the interior by the centre rule less the pixels of the pen,
// the pen strokes the outline, and each is mixed in once.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/dc.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"
#include "gdi/paint.h"
#include "gdi/path_recorder.h"
#include "gdi/pen_stroke.h"
#include "gdi/raster/curve_points.h"
#include "gdi/raster/ellipse_scan.h"
#include "gdi/raster/polygon_scan.h"

using namespace gdisuite::gdi;

namespace {

// This is only the bounding box of the clip; for a clip of several boxes it also takes in pixels
// outside them.
RECT Limit(DcState& dc) {
    return EffectiveClip(dc).bounds();
}

// The pen's gaps are taken out along with its drawn pixels, so the brush paints neither under the
// dashes nor between them. Under a mix such as R2_XORPEN, a pixel hit by both pen and brush would
// be changed twice. Without a valid brush the interior stays untouched.
void FillInterior(DcState& dc, const Region& interior, const StrokeMask& stroke) {
    const BrushObject* brush = Lookup<BrushObject>(dc.attr.brush);
    if (!brush) return;
    PaintBrush(dc, interior.subtracted(stroke.on).subtracted(stroke.gaps), *brush, dc.attr.rop2);
}

void StrokeOpen(DcState& dc, std::vector<DevicePoint> points) {
    ResolvedPen pen = ResolvePen(dc);
    if (pen.null) return;
    PathFigure figure{std::move(points), false};
    StrokeFigures(dc, pen, {&figure, 1}, EffectiveClip(dc));
}

std::vector<DevicePoint> ToDevice(DcState& dc, const POINT* points, std::size_t count) {
    std::vector<DevicePoint> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(LogicalToDevice(dc, points[i]));
    return out;
}

// Polygons filled together by the poly fill mode, each outlined.
void DrawPolygons(DcState& dc, std::vector<std::vector<DevicePoint>> polygons) {
    RECT limit = Limit(dc);
    ResolvedPen pen = ResolvePen(dc);
    std::vector<PathFigure> outlines;
    outlines.reserve(polygons.size());
    // The points are copied, not moved, because the polygons are still needed for the fill below.
    for (auto& p : polygons) outlines.push_back({p, true});
    // The coverage is worked out before the fill, which has to leave those pixels out.
    StrokeMask stroke = StrokeCoverage(pen, outlines, limit);
    FillInterior(dc, Region::FromSpans(PolygonSpans(polygons, dc.attr.polyFillMode, limit)), stroke);
    PaintStroke(dc, pen, stroke);
}

FBox ToFBox(const DeviceRect& r) {
    return {double(r.left), double(r.top), double(r.right), double(r.bottom)};
}

// The figure a geometric pen follows: inside-frame pens move it inwards by
// half their width so the whole pen stays inside the box.
FBox PenFigureBox(const ResolvedPen& pen, const DeviceRect& box) {
    FBox b = ToFBox(box);
    if (pen.insideFrame && !pen.cosmetic) {
        // The inset stops at half the smaller side, so the box never turns inside out. A pen of
        // width 6 in a box 20 by 4 would ask for 3 but gets 2, which leaves a box from 2 to 18
        // across with no height.
        double inset = std::min({double(pen.width) / 2, (b.right - b.left) / 2, (b.bottom - b.top) / 2});
        b = {b.left + inset, b.top + inset, b.right - inset, b.bottom - inset};
    }
    return b;
}

StrokeMask GeometricOutline(const ResolvedPen& pen, std::vector<FPoint> points, const RECT& limit) {
    StrokeFigure figure{std::move(points), true};
    return {GeometricStroke(pen, {&figure, 1}, limit), Region()};
}

// The first corner is not repeated at the end, since the figure is marked closed and that joins
// the last point to it.
std::vector<FPoint> RectanglePoints(const FBox& b) {
    return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
}

// Halves go up, not away from zero: 2.5 becomes 3 and -2.5 becomes -2.
std::vector<DevicePoint> Rounded(const std::vector<FPoint>& points) {
    std::vector<DevicePoint> out;
    out.reserve(points.size());
    for (const FPoint& p : points)
        out.push_back(
            {static_cast<std::int64_t>(std::floor(p.x + 0.5)), static_cast<std::int64_t>(std::floor(p.y + 0.5))});
    return out;
}

// The frame of the point-list calls: resolve, check, convert, then record
// into the open path or draw.
template <class Record, class Draw>
BOOL WithDevicePoints(HDC hdc, const POINT* points, int count, Record&& record, Draw&& draw) {
    // Handle and arguments are checked before anything is converted, so a failed call neither
    // records nor draws. The converted points are moved into exactly one of the two callables.
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    if (!points || count < 2) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::vector<DevicePoint> device = ToDevice(*dc, points, static_cast<std::size_t>(count));
    if (Recording(*dc))
        record(*dc, std::move(device));
    else
        draw(*dc, std::move(device));
    return TRUE;
}

}  // namespace

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    // The position is kept in logical units and converted at each use, so a later change of
    // mapping also changes the device point it stands for.
    if (old) *old = dc->attr.currentPos;
    dc->attr.currentPos = {x, y};
    if (Recording(*dc)) PathMoveTo(*dc, LogicalToDevice(*dc, x, y));
    return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT out) {
    DcState* dc = ResolveDC(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->attr.currentPos;
    return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    // The start must be converted before the position is overwritten two lines on.
    DevicePoint from = LogicalToDevice(*dc, dc->attr.currentPos);
    DevicePoint to = LogicalToDevice(*dc, x, y);
    dc->attr.currentPos = {x, y};
    if (Recording(*dc)) {
        PathLineTo(*dc, from, to);
        return TRUE;
    }
    const ResolvedPen pen = ResolvePen(*dc);
    // With a null pen nothing is drawn, yet the position has moved and the call succeeds.
    if (!pen.null) StrokeLine(*dc, pen, from, to, EffectiveClip(*dc));
    return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* points, int count) {
    // The current position is neither read nor moved here, unlike in PolylineTo.
    return WithDevicePoints(hdc, points, count, PathAddOpen, StrokeOpen);
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT* points, DWORD count) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    if (!points || count == 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // The current position becomes the first point, which is why a single given point is enough.
    std::vector<DevicePoint> device{LogicalToDevice(*dc, dc->attr.currentPos)};
    for (DWORD i = 0; i < count; ++i) device.push_back(LogicalToDevice(*dc, points[i]));
    dc->attr.currentPos = points[count - 1];
    if (Recording(*dc)) {
        // The loop starts at 1 to pair each point with the one before it: three given points make
        // four in the list and so three segments.
        for (std::size_t i = 1; i < device.size(); ++i) PathLineTo(*dc, device[i - 1], device[i]);
    } else {
        StrokeOpen(*dc, std::move(device));
    }
    return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count) {
    return WithDevicePoints(hdc, points, count, PathAddClosed, [](DcState& dc, std::vector<DevicePoint> device) {
        DrawPolygons(dc, {std::move(device)});
    });
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    if (!points || !counts || polygons < 1) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::vector<std::vector<DevicePoint>> all;
    std::size_t offset = 0;
    for (int i = 0; i < polygons; ++i) {
        // All polygons are checked and converted before the first is recorded or drawn, so a bad
        // count late in the list leaves no partial figure.
        if (counts[i] < 2) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
        all.push_back(ToDevice(*dc, points + offset, static_cast<std::size_t>(counts[i])));
        offset += static_cast<std::size_t>(counts[i]);
    }
    if (Recording(*dc)) {
        for (auto& p : all) PathAddClosed(*dc, std::move(p));
    } else {
        DrawPolygons(*dc, std::move(all));
    }
    return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    DeviceRect box = Normalized(LogicalToDevice(*dc, RECT{left, top, right, bottom}));
    if (Recording(*dc)) {
        PathAddClosed(*dc,
                      {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
        return TRUE;
    }
    // Tested only after the path branch, so an open path still receives a box without area.
    if (box.right == box.left || box.bottom == box.top) return TRUE;
    RECT limit = Limit(*dc);
    ResolvedPen pen = ResolvePen(*dc);
    // Stays empty for a null pen, so FillInterior then has nothing to take out.
    StrokeMask stroke;
    if (!pen.null && pen.cosmetic) {
        // Columns left and right - 1, rows top and bottom - 1.
        std::vector<PathFigure> outline{{{{box.left, box.top},
                                          {box.right - 1, box.top},
                                          {box.right - 1, box.bottom - 1},
                                          {box.left, box.bottom - 1}},
                                         true}};
        // A box from 0 to 10 is outlined through columns and rows 0 and 9, because its right and
        // bottom edges are exclusive.
        stroke = StrokeCoverage(pen, outline, limit);
    } else if (!pen.null) {
        // A geometric pen follows the box edges themselves, without the step back by one, after
        // any inset for an inside-frame pen.
        stroke = GeometricOutline(pen, RectanglePoints(PenFigureBox(pen, box)), limit);
    }
    // Without a pen the filled area is one pixel smaller each way.
    DeviceRect inner = pen.null ? DeviceRect{box.left, box.top, box.right - 1, box.bottom - 1} : box;
    // Corner sizes of zero ask for square corners. For a box from 0 to 10 the fill runs to 10 with
    // a pen and to 9 without one.
    FillInterior(*dc, Region::FromSpans(RoundRectSpans(inner, 0, 0, limit)), stroke);
    PaintStroke(*dc, pen, stroke);
    return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    DeviceRect box = Normalized(LogicalToDevice(*dc, RECT{left, top, right, bottom}));
    if (Recording(*dc)) {
        // The path is given whole device coordinates, so the curve points are rounded here; the
        // geometric outline below keeps their fractions.
        PathAddClosed(*dc, Rounded(EllipsePoints(ToFBox(box))));
        return TRUE;
    }
    RECT limit = Limit(*dc);
    ResolvedPen pen = ResolvePen(*dc);
    StrokeMask stroke;
    if (!pen.null && pen.cosmetic)
        stroke.on = Region::FromSpans(EllipseOutlineSpans(box, limit));
    else if (!pen.null)
        stroke = GeometricOutline(pen, EllipsePoints(PenFigureBox(pen, box)), limit);
    // The interior is taken from the full box whether or not there is a pen; the pen's pixels come
    // off inside FillInterior.
    FillInterior(*dc, Region::FromSpans(EllipseSpans(box, limit)), stroke);
    PaintStroke(*dc, pen, stroke);
    return TRUE;
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    DeviceRect box = Normalized(LogicalToDevice(*dc, RECT{left, top, right, bottom}));
    // The corner sizes are converted as lengths, not as points, so they do not pick up the offset
    // of the mapping.
    std::int64_t ew = DeviceLengthX(*dc, width);
    std::int64_t eh = DeviceLengthY(*dc, height);
    if (Recording(*dc)) {
        PathAddClosed(*dc, Rounded(RoundRectPoints(ToFBox(box), double(ew), double(eh))));
        return TRUE;
    }
    RECT limit = Limit(*dc);
    ResolvedPen pen = ResolvePen(*dc);
    StrokeMask stroke;
    if (!pen.null && pen.cosmetic)
        stroke.on = Region::FromSpans(RoundRectOutlineSpans(box, ew, eh, limit));
    else if (!pen.null)
        stroke = GeometricOutline(pen, RoundRectPoints(PenFigureBox(pen, box), double(ew), double(eh)), limit);
    FillInterior(*dc, Region::FromSpans(RoundRectSpans(box, ew, eh, limit)), stroke);
    PaintStroke(*dc, pen, stroke);
    return TRUE;
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return CLR_INVALID;
    DevicePoint p = LogicalToDevice(*dc, x, y);
    // This test has to precede the casts to int, which could otherwise wrap a far-off point round
    // to a visible pixel.
    if (p.x < INT32_MIN || p.x > INT32_MAX || p.y < INT32_MIN || p.y > INT32_MAX) return CLR_INVALID;
    if (!EffectiveClip(*dc).contains(int(p.x), int(p.y))) return CLR_INVALID;
    DrawTarget target(*dc);
    std::uint32_t pixel = PixelFromColorRef(color);
    // Reduced before it is stored, so the value returned below is the colour actually written, not
    // the one asked for.
    if (target.monochrome()) pixel = NearestMonochrome(pixel);
    const int px = int(p.x), py = int(p.y);
    // The box is a single pixel, its right and bottom being exclusive, and the old value is not
    // read, hence Replaced.
    target.drawBox(px, py, px + 1, py + 1, Destination::Replaced, [&] { *target.pixel(px, py) = pixel; });
    return ColorRefFromPixel(pixel);
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return CLR_INVALID;
    DevicePoint p = LogicalToDevice(*dc, x, y);
    if (p.x < INT32_MIN || p.x > INT32_MAX || p.y < INT32_MIN || p.y > INT32_MAX) return CLR_INVALID;
    if (!EffectiveClip(*dc).contains(int(p.x), int(p.y))) return CLR_INVALID;
    DrawTarget target(*dc);
    const int px = int(p.x), py = int(p.y);
    // The box for read has the DC origin added, while pixel takes the coordinates without it. The
    // read comes before the pixel is fetched.
    target.read({px + dc->origin.x, py + dc->origin.y, px + dc->origin.x + 1, py + dc->origin.y + 1});
    // The mask clears the top byte, so only the 24 colour bits reach the conversion.
    return ColorRefFromPixel(*target.pixel(px, py) & 0x00FFFFFF);
}
