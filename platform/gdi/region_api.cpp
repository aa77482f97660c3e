// Region objects: creation, combination, queries, and painting them on a DC.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/dc.h"
#include "gdi/last_error.h"
#include "gdi/mix.h"
#include "gdi/object_table.h"
#include "gdi/paint.h"
#include "gdi/raster/ellipse_scan.h"
#include "gdi/raster/polygon_scan.h"

using namespace gdisuite::gdi;

namespace {

// Shapes are scan-converted within this box, far beyond any surface; it
// keeps a region built from extreme coordinates small and quick.
constexpr LONG kRegionReach = 1 << 16;
// Right and bottom are exclusive, so the columns and rows run from -65536 to 65535.
constexpr RECT kRegionLimit{-kRegionReach, -kRegionReach, kRegionReach, kRegionReach};

HRGN InsertRegion(Region region) {
    HRGN h = static_cast<HRGN>(ObjectTable::instance().insert(std::move(region)));
    if (!h) FailWith(ERROR_NOT_ENOUGH_MEMORY);
    return h;
}

Region* ResolveRegion(HRGN rgn) {
    Region* region = Lookup<Region>(rgn);
    if (!region) FailWith(ERROR_INVALID_HANDLE);
    return region;
}

// The points are taken as device units already and copied without any mapping. A negative count
// reserves nothing and gives an empty list.
std::vector<DevicePoint> AsDevice(const POINT* points, int count) {
    std::vector<DevicePoint> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) out.push_back({points[i].x, points[i].y});
    return out;
}

int Clamp32(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// A region given in logical units, in device coordinates of the DC. Every
// box maps to a box under the axis-aligned mapping.
Region ToDevice(const DcState& dc, const Region& logical) {
    // A mapping of scale one only moves the region: as a whole, while it stays in range.
    if (ScaleX(dc) == 1.0 && ScaleY(dc) == 1.0 && !logical.empty()) {
        // At scale one the image of the logical origin is the shift of every point: if (0, 0) maps
        // to (5, -3), the whole region moves by 5 and -3.
        const DevicePoint shift = LogicalToDevice(dc, 0, 0);
        const RECT b = logical.bounds();
        auto fits = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
        // If any edge would leave the int range, the region goes box by box below, where each edge
        // is clamped on its own.
        if (fits(b.left + shift.x) && fits(b.right + shift.x) && fits(b.top + shift.y) && fits(b.bottom + shift.y)) {
            Region moved = logical;
            moved.offset(static_cast<int>(shift.x), static_cast<int>(shift.y));
            return moved;
        }
    }
    std::vector<pixman_box32_t> boxes;
    for (const pixman_box32_t& b : logical.boxes()) {
        DevicePoint a = LogicalToDevice(dc, b.x1, b.y1);
        DevicePoint c = LogicalToDevice(dc, b.x2, b.y2);
        // An axis that runs the other way swaps the two corners, so min and max restore their
        // order. Boxes that a small scale shrinks to nothing are dropped by the test that follows.
        int x1 = Clamp32(std::min(a.x, c.x)), x2 = Clamp32(std::max(a.x, c.x));
        int y1 = Clamp32(std::min(a.y, c.y)), y2 = Clamp32(std::max(a.y, c.y));
        if (x2 > x1 && y2 > y1) boxes.push_back({x1, y1, x2, y2});
    }
    return Region::FromBoxes(boxes);
}

// The pixels of `region` that lie within `w` columns or `h` rows of its
// outside: the region AND its outside grown by w across and h down.
Region Frame(const Region& region, std::int64_t w, std::int64_t h) {
    // For the square 0..10 with w = 2 and h = 1, the outside strip left of it, -1..0, grows to
    // -3..2 and so frames columns 0 and 1, while the strip above grows down to cover row 0. The
    // intersection at the end removes what lies beyond the region.
    if (region.empty()) return region;
    RECT b = region.bounds();
    // The margin of one pixel gives the region an outside on every side; a plain rectangle
    // subtracted from its own bounds would leave nothing to grow.
    Region around(Clamp32(std::int64_t{b.left} - 1), Clamp32(std::int64_t{b.top} - 1),
                  Clamp32(std::int64_t{b.right} + 1), Clamp32(std::int64_t{b.bottom} + 1));
    Region outside = around.subtracted(region);
    std::vector<pixman_box32_t> grown;
    for (const pixman_box32_t& o : outside.boxes()) {
        // Two boxes rather than one grown both ways: a pixel that is near the outside only
        // diagonally is not framed.
        grown.push_back({Clamp32(o.x1 - w), o.y1, Clamp32(o.x2 + w), o.y2});
        grown.push_back({o.x1, Clamp32(o.y1 - h), o.x2, Clamp32(o.y2 + h)});
    }
    return region.intersected(Region::FromBoxes(grown));
}

}  // namespace

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
    return InsertRegion(Region(left, top, right, bottom));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* rect) {
    if (!rect) return FailWith(ERROR_INVALID_PARAMETER, HRGN{});
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN WINAPI CreateEllipticRgn(int left, int top, int right, int bottom) {
    return InsertRegion(Region::FromSpans(EllipseSpans({left, top, right, bottom}, kRegionLimit)));
}

HRGN WINAPI CreateEllipticRgnIndirect(const RECT* rect) {
    if (!rect) return FailWith(ERROR_INVALID_PARAMETER, HRGN{});
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    INT counts[1] = {count};
    return CreatePolyPolygonRgn(points, counts, 1, fillMode);
}

HRGN WINAPI CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode) {
    if (!points || !counts || polygons < 1 || (fillMode != ALTERNATE && fillMode != WINDING))
        return FailWith(ERROR_INVALID_PARAMETER, HRGN{});
    std::vector<std::vector<DevicePoint>> all;
    for (int i = 0; i < polygons; ++i) {
        // Each count is checked before its points are read. Counts of 3 and 4 take points 0..2 and
        // then 3..6.
        if (counts[i] < 2) return FailWith(ERROR_INVALID_PARAMETER, HRGN{});
        all.push_back(AsDevice(points, counts[i]));
        points += counts[i];
    }
    return InsertRegion(Region::FromSpans(PolygonSpans(all, fillMode, kRegionLimit)));
}

int WINAPI CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    Region* out = ResolveRegion(dest);
    Region* a = ResolveRegion(src1);
    if (!out || !a) return ERROR;
    // Copying is settled before src2 is resolved, so in this mode src2 may be null.
    if (mode == RGN_COPY) {
        *out = *a;
        return out->kind();
    }
    Region* b = ResolveRegion(src2);
    if (!b) return ERROR;
    // Each operation finishes its result in a separate Region before the assignment, so dest may
    // be the same handle as either source.
    switch (mode) {
        case RGN_AND:
            *out = a->intersected(*b);
            break;
        case RGN_OR:
            *out = a->united(*b);
            break;
        case RGN_XOR:
            *out = a->xored(*b);
            break;
        case RGN_DIFF:
            *out = a->subtracted(*b);
            break;
        default:
            // An unknown mode leaves the destination region as it was.
            return FailWith(ERROR_INVALID_PARAMETER, ERROR);
    }
    return out->kind();
}

BOOL WINAPI SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    Region* region = ResolveRegion(rgn);
    if (!region) return FALSE;
    *region = Region(left, top, right, bottom);
    return TRUE;
}

int WINAPI GetRgnBox(HRGN rgn, LPRECT rect) {
    Region* region = ResolveRegion(rgn);
    if (!region || !rect) return ERROR;
    *rect = region->bounds();
    return region->kind();
}

BOOL WINAPI PtInRegion(HRGN rgn, int x, int y) {
    Region* region = ResolveRegion(rgn);
    return region && region->contains(x, y) ? TRUE : FALSE;
}

BOOL WINAPI RectInRegion(HRGN rgn, const RECT* rect) {
    Region* region = ResolveRegion(rgn);
    return region && rect && region->overlaps(*rect) ? TRUE : FALSE;
}

int WINAPI OffsetRgn(HRGN rgn, int dx, int dy) {
    Region* region = ResolveRegion(rgn);
    if (!region) return ERROR;
    region->offset(dx, dy);
    return region->kind();
}

BOOL WINAPI EqualRgn(HRGN a, HRGN b) {
    Region* ra = ResolveRegion(a);
    Region* rb = ResolveRegion(b);
    // ERROR is 0, so a bad handle reads as FALSE to the caller.
    if (!ra || !rb) return ERROR;
    return *ra == *rb ? TRUE : FALSE;
}

BOOL WINAPI FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
    DcState* dc = ResolveDC(hdc);
    Region* region = ResolveRegion(rgn);
    const BrushObject* body = Lookup<BrushObject>(brush);
    if (!dc || !region) return FALSE;
    if (!body) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    // The region object is in logical units; a mapped copy is painted and the object itself stays
    // unchanged.
    PaintBrush(*dc, ToDevice(*dc, *region), *body, dc->attr.rop2);
    return TRUE;
}

BOOL WINAPI PaintRgn(HDC hdc, HRGN rgn) {
    DcState* dc = ResolveDC(hdc);
    return dc ? FillRgn(hdc, rgn, dc->attr.brush) : FALSE;
}

BOOL WINAPI FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int width, int height) {
    DcState* dc = ResolveDC(hdc);
    Region* region = ResolveRegion(rgn);
    const BrushObject* body = Lookup<BrushObject>(brush);
    if (!dc || !region) return FALSE;
    if (!body || width <= 0 || height <= 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // A thin frame under a shrinking mapping could come out as zero pixels, so at least one is
    // kept each way.
    std::int64_t w = std::max<std::int64_t>(1, DeviceLengthX(*dc, width));
    std::int64_t h = std::max<std::int64_t>(1, DeviceLengthY(*dc, height));
    // Mapping comes before framing because w and h are already device pixels.
    PaintBrush(*dc, Frame(ToDevice(*dc, *region), w, h), *body, dc->attr.rop2);
    return TRUE;
}

BOOL WINAPI InvertRgn(HDC hdc, HRGN rgn) {
    DcState* dc = ResolveDC(hdc);
    Region* region = ResolveRegion(rgn);
    if (!dc || !region) return FALSE;
    // R2_NOT inverts the destination without using a source colour, so the 0 has no effect.
    PaintSolid(*dc, ToDevice(*dc, *region), 0, R2_NOT);
    return TRUE;
}
