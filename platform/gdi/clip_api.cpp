// The clip region of a DC. It is kept in device units (relative to the DC's
// device origin); the effective clip is the visible part AND the clip.
#include <windows.h>

#include <algorithm>

#include "gdi/dc.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"

using namespace gdisuite::gdi;

namespace {

// All the DC can draw on when it has no clip region.
Region WholeArea(DcState& dc) {
    // EffectiveClip() also applies attr.clip, so the clip is set aside while it runs and put back
    // after. The reset is needed because a moved-from optional still holds a region, which would
    // go on clipping.
    std::optional<Region> clip = std::move(dc.attr.clip);
    dc.attr.clip.reset();
    Region area = EffectiveClip(dc);
    dc.attr.clip = std::move(clip);
    return area;
}

// The region calls return the kind of what can still be drawn on, not of the clip alone: a large
// clip on a DC with nothing visible reports as the empty effective region.
int ClipKind(DcState& dc) {
    return EffectiveClip(dc).kind();
}

// The transform gives 64-bit edges while a Region is built from ints, so each edge is clamped on
// its own; a plain cast would wrap a far edge round to the other side.
Region DeviceRectRegion(const DcState& dc, int left, int top, int right, int bottom) {
    DeviceRect r = LogicalToDevice(dc, RECT{left, top, right, bottom});
    auto clamp = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
    return Region(clamp(r.left), clamp(r.top), clamp(r.right), clamp(r.bottom));
}

}  // namespace

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return ERROR;
    // A null region means "no clip" and goes only with RGN_COPY; the other modes need an operand.
    if (!rgn) {
        if (mode != RGN_COPY) return FailWith(ERROR_INVALID_PARAMETER, ERROR);
        dc->attr.clip.reset();
        return ClipKind(*dc);
    }
    Region* region = Lookup<Region>(rgn);
    if (!region) return FailWith(ERROR_INVALID_HANDLE, ERROR);
    // Without a clip the modes combine with the whole drawable area, so RGN_DIFF on a fresh DC
    // leaves that area minus the region. This is a copy and WholeArea() restores what it moves, so
    // an unknown mode leaves the clip as it was.
    Region current = dc->attr.clip ? *dc->attr.clip : WholeArea(*dc);
    switch (mode) {
        case RGN_COPY:
            dc->attr.clip = *region;
            break;
        case RGN_AND:
            dc->attr.clip = current.intersected(*region);
            break;
        case RGN_OR:
            dc->attr.clip = current.united(*region);
            break;
        case RGN_XOR:
            dc->attr.clip = current.xored(*region);
            break;
        case RGN_DIFF:
            dc->attr.clip = current.subtracted(*region);
            break;
        default:
            return FailWith(ERROR_INVALID_PARAMETER, ERROR);
    }
    return ClipKind(*dc);
}

int WINAPI SelectClipRgn(HDC hdc, HRGN rgn) {
    return ExtSelectClipRgn(hdc, rgn, RGN_COPY);
}

int WINAPI GetClipRgn(HDC hdc, HRGN rgn) {
    DcState* dc = ResolveDC(hdc);
    Region* out = Lookup<Region>(rgn);
    if (!dc || !out) return -1;
    // With no clip the caller's region is left untouched, and 0 tells that apart from an empty
    // clip, which is copied out and gives 1.
    if (!dc->attr.clip) return 0;
    *out = *dc->attr.clip;
    return 1;
}

int WINAPI GetClipBox(HDC hdc, LPRECT rect) {
    DcState* dc = ResolveDC(hdc);
    if (!dc || !rect) return ERROR;
    Region clip = EffectiveClip(*dc);
    RECT box = clip.bounds();
    // A negative scale swaps the edges, so they are put in order after conversion: with extents 1
    // and -1, box edges 0 and 100 become 0 and -100, and the result runs from -100 to 0.
    POINT a = DeviceToLogical(*dc, box.left, box.top);
    POINT b = DeviceToLogical(*dc, box.right, box.bottom);
    *rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return clip.kind();
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return ERROR;
    Region rect = DeviceRectRegion(*dc, left, top, right, bottom);
    // The result is stored in device units, so later changes of the window or viewport origin do
    // not move it.
    dc->attr.clip = dc->attr.clip ? dc->attr.clip->intersected(rect) : WholeArea(*dc).intersected(rect);
    return ClipKind(*dc);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return ERROR;
    Region rect = DeviceRectRegion(*dc, left, top, right, bottom);
    // Subtraction needs a bounded region to start from, hence the whole area when there is no
    // clip.
    dc->attr.clip = (dc->attr.clip ? *dc->attr.clip : WholeArea(*dc)).subtracted(rect);
    return ClipKind(*dc);
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    DevicePoint p = LogicalToDevice(*dc, x, y);
    // Checked before the casts below: 4294967301 would wrap to 5 and could wrongly hit the clip.
    if (p.x < INT32_MIN || p.x > INT32_MAX || p.y < INT32_MIN || p.y > INT32_MAX) return FALSE;
    return EffectiveClip(*dc).contains(int(p.x), int(p.y)) ? TRUE : FALSE;
}
