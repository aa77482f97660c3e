// Paths: between BeginPath and EndPath the drawing calls record figures in
// device coordinates (see path_recorder.h); the path is then stroked, filled
// or turned into a region, which uses it up.
#include <windows.h>

#include <vector>

#include "gdi/dc.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"
#include "gdi/paint.h"
#include "gdi/pen_stroke.h"
#include "gdi/raster/polygon_scan.h"

using namespace gdisuite::gdi;

namespace {

using Phase = PathState::Phase;

// A DC whose path is complete (EndPath called), or nullptr: the call fails.
DcState* WithClosedPath(HDC hdc) {
    // A null result leaves the error to whatever ResolveDC reported; only the phase test below
    // sets one here.
    DcState* dc = ResolveDC(hdc);
    if (!dc) return nullptr;
    // A path still open fails like a missing one, and it is left untouched, so the caller can
    // still call EndPath and retry.
    if (dc->attr.path.phase != Phase::Closed) return FailWith(ERROR_INVALID_PARAMETER, static_cast<DcState*>(nullptr));
    return dc;
}

void Discard(DcState& dc) {
    dc.attr.path = PathState{};
}

// Every figure is closed for filling.
std::vector<std::vector<DevicePoint>> FillPolygons(const PathState& path) {
    std::vector<std::vector<DevicePoint>> polygons;
    // The closed flag is not consulted: an open figure is filled as if its last point joined its
    // first. A figure of one point, left by a lone move, encloses nothing and is dropped.
    for (const PathFigure& f : path.figures)
        if (f.points.size() > 1) polygons.push_back(f.points);
    return polygons;
}

Region PathInterior(const DcState& dc, const RECT& limit) {
    // All figures go into a single scan under the DC's fill mode, so they interact: with
    // ALTERNATE, a square drawn inside another leaves a hole.
    return Region::FromSpans(PolygonSpans(FillPolygons(dc.attr.path), dc.attr.polyFillMode, limit));
}

RECT Limit(DcState& dc) {
    // Nothing outside the clip can be painted, so its bounds are enough to cap the scan.
    return EffectiveClip(dc).bounds();
}

// Far beyond any surface; see the region calls.
constexpr RECT kPathRegionLimit{-(1 << 16), -(1 << 16), 1 << 16, 1 << 16};

// The outline is computed before the fill, which has to leave it out, but painted after it.
// Without the subtraction an XOR mode would mix the shared pixels twice. When only filling, the
// mask stays empty and takes nothing away; a null pen gives the same empty mask.
BOOL Render(HDC hdc, bool fill, bool stroke) {
    DcState* dc = WithClosedPath(hdc);
    if (!dc) return FALSE;
    RECT limit = Limit(*dc);
    ResolvedPen pen = ResolvePen(*dc);
    StrokeMask outline;
    if (stroke) outline = StrokeCoverage(pen, dc->attr.path.figures, limit);
    if (fill) {
        // The fill never covers the outline: each pixel is mixed once.
        const BrushObject* brush = Lookup<BrushObject>(dc->attr.brush);
        if (brush)
            PaintBrush(*dc, PathInterior(*dc, limit).subtracted(outline.on).subtracted(outline.gaps), *brush,
                       dc->attr.rop2);
    }
    if (stroke) PaintStroke(*dc, pen, outline);
    // The path is used up even when the brush lookup failed and nothing was filled.
    Discard(*dc);
    return TRUE;
}

}  // namespace

BOOL WINAPI BeginPath(HDC hdc) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    // Replaces any earlier path, open or closed, so figures never carry over.
    dc->attr.path = PathState{Phase::Open, {}};
    return TRUE;
}

BOOL WINAPI EndPath(HDC hdc) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    // A second EndPath fails here but keeps the closed path usable.
    if (dc->attr.path.phase != Phase::Open) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    dc->attr.path.phase = Phase::Closed;
    return TRUE;
}

BOOL WINAPI AbortPath(HDC hdc) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    // There is no phase test, so this succeeds without a path too.
    Discard(*dc);
    return TRUE;
}

BOOL WINAPI CloseFigure(HDC hdc) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    PathState& path = dc->attr.path;
    // The emptiness test must come before back(), which is undefined on an empty vector.
    if (path.phase != Phase::Open || path.figures.empty() || path.figures.back().closed)
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // Only the flag changes; no point is added. The stroker derives the joining segment from it,
    // and the next PathLineTo starts a new figure.
    path.figures.back().closed = true;
    return TRUE;
}

BOOL WINAPI StrokePath(HDC hdc) {
    return Render(hdc, false, true);
}
BOOL WINAPI FillPath(HDC hdc) {
    return Render(hdc, true, false);
}
BOOL WINAPI StrokeAndFillPath(HDC hdc) {
    return Render(hdc, true, true);
}

HRGN WINAPI PathToRegion(HDC hdc) {
    DcState* dc = WithClosedPath(hdc);
    if (!dc) return nullptr;
    // The fixed limit, not the clip, bounds the scan, so the region does not depend on what is
    // currently visible.
    Region region = PathInterior(*dc, kPathRegionLimit);
    Discard(*dc);
    return static_cast<HRGN>(ObjectTable::instance().insert(std::move(region)));
}

BOOL WINAPI SelectClipPath(HDC hdc, int mode) {
    DcState* dc = WithClosedPath(hdc);
    if (!dc) return FALSE;
    // Checked before the path is consumed, so a bad mode leaves it available for another call.
    if (mode < RGN_AND || mode > RGN_COPY) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    HRGN region = static_cast<HRGN>(ObjectTable::instance().insert(PathInterior(*dc, kPathRegionLimit)));
    Discard(*dc);
    int result = ExtSelectClipRgn(hdc, region, mode);
    // ExtSelectClipRgn works from a copy, so the temporary region is still ours to delete.
    DeleteObject(region);
    return result != ERROR ? TRUE : FALSE;
}
