#include "gdi/pen_stroke.h"

#include <array>
#include <vector>

#include "gdi/object_table.h"
#include "gdi/mix.h"
#include "gdi/paint.h"
#include "gdi/raster/cosmetic_line.h"
#include "gdi/raster/wide_stroke.h"

namespace gdisuite::gdi {
namespace {

// Dash runs in pixels, alternating on and off, starting with on.
std::span<const int> DashRuns(int style) {
    static constexpr std::array<int, 2> dash{18, 6};
    static constexpr std::array<int, 2> dot{3, 3};
    static constexpr std::array<int, 4> dashDot{9, 6, 3, 6};
    static constexpr std::array<int, 6> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
        case PS_DASH:
            return dash;
        case PS_DOT:
            return dot;
        case PS_DASHDOT:
            return dashDot;
        case PS_DASHDOTDOT:
            return dashDotDot;
        default:
            return {};
    }
}

class DashPattern {
public:
    explicit DashPattern(int style) : m_runs(DashRuns(style)) {
        for (int r : m_runs) m_period += r;
    }
    bool solid() const { return m_period == 0; }
    // Whether pixel number n of the stroke is drawn.
    bool on(std::int64_t n) const {
        if (m_period == 0) return true;
        std::int64_t pos = n % m_period;
        for (std::size_t i = 0; i < m_runs.size(); ++i) {
            if (pos < m_runs[i]) return i % 2 == 0;
            pos -= m_runs[i];
        }
        return true;
    }

private:
    std::span<const int> m_runs;
    int m_period = 0;
};

StrokeMask CosmeticCoverage(const ResolvedPen& pen, std::span<const PathFigure> figures, const RECT& limit) {
    std::vector<Span> on, gaps;
    DashPattern dashes(pen.style);
    std::int64_t counter = 0;  // the dash pattern runs on across the segments of one call
    for (const PathFigure& f : figures) {
        std::size_t n = f.points.size();
        std::size_t segments = f.closed && n > 2 ? n : (n > 0 ? n - 1 : 0);
        for (std::size_t i = 0; i < segments; ++i) {
            CosmeticLine line(f.points[i], f.points[(i + 1) % n]);
            LineSteps steps = line.clippedTo(limit);
            for (std::int64_t s = steps.first; s < steps.end; ++s) {
                DevicePoint p = line.at(s);
                (dashes.on(counter + s) ? on : gaps).push_back({int(p.y), int(p.x), int(p.x) + 1});
            }
            counter += line.length();
        }
    }
    return {Region::FromSpans(on), Region::FromSpans(gaps)};
}

// One line never names a pixel twice, so it is mixed straight into the
// target, each box of the clip taking the steps that fall in it. False,
// drawing nothing, on a DIB section kept in another format: there the
// drawing names its pixels through the general mask.
// Walks the line through each clip box, giving each pixel the pen's mix or,
// in a dash's gap, the gap's (none when it leaves every pixel).
template <class Plot>
void WalkCosmeticLine(const CosmeticLine& line, const Region& clip, const DashPattern& dashes, const Plot& on,
                      const Plot* gap) {
    const DeviceRect reach = line.bounds();
    for (const pixman_box32_t& box : clip.boxes()) {
        if (IsEmpty(Intersect(reach, {box.x1, box.y1, box.x2, box.y2}))) continue;
        const LineSteps steps = line.clippedTo(RECT{box.x1, box.y1, box.x2, box.y2});
        if (dashes.solid()) {
            line.walk(steps, [&](std::int64_t, std::int64_t x, std::int64_t y) {
                on(static_cast<int>(x), static_cast<int>(y));
            });
            continue;
        }
        line.walk(steps, [&](std::int64_t i, std::int64_t x, std::int64_t y) {
            if (dashes.on(i))
                on(static_cast<int>(x), static_cast<int>(y));
            else if (gap)
                (*gap)(static_cast<int>(x), static_cast<int>(y));
        });
    }
}

bool PaintCosmeticLine(DcState& dc, const ResolvedPen& pen, const CosmeticLine& line, const Region& clip) {
    DrawTarget target(dc);
    if (!target.surface()) return true;
    const PenMix on = TargetPenMix(target, pen.pixel, dc.attr.rop2);
    const PenMix gap = dc.attr.bkMode == OPAQUE ? TargetPenMix(target, PixelFromColorRef(dc.attr.bkColor), dc.attr.rop2)
                                                : PenMix{kPixelMask, 0};
    const DashPattern dashes(pen.style);
    const bool gapDraws = !LeavesAll(gap);
    if (target.converts()) {
        // Straight in the section's bits as the walk names each pixel: a
        // region of one-pixel spans and a working copy would cost far more.
        const DibBitsMix onBits = target.bitsMix(on.keep, on.set), gapBits = target.bitsMix(gap.keep, gap.set);
        auto plot = [](const DibBitsMix& bits) { return [&bits](int x, int y) { bits.Pixel(x, y); }; };
        const auto onPlot = plot(onBits), gapPlot = plot(gapBits);
        WalkCosmeticLine(line, clip, dashes, onPlot, gapDraws ? &gapPlot : nullptr);
        return true;
    }
    auto plot = [&target](const PenMix& mix) {
        return [&target, &mix](int x, int y) {
            std::uint32_t* d = target.pixel(x, y);
            *d = (*d & mix.keep) ^ mix.set;
        };
    };
    const auto onPlot = plot(on), gapPlot = plot(gap);
    WalkCosmeticLine(line, clip, dashes, onPlot, gapDraws ? &gapPlot : nullptr);
    return true;
}

// An odd width is centred on the pixels the points name, an even one on their corners.
double PenShift(const ResolvedPen& pen) {
    return pen.width % 2 ? 0.5 : 0.0;
}

double PenRadius(const ResolvedPen& pen) {
    return double(pen.width) / 2;
}

// The figures as the pen follows them, in exact coordinates.
std::vector<StrokeFigure> PenFigures(const ResolvedPen& pen, std::span<const PathFigure> figures) {
    const double shift = PenShift(pen);
    std::vector<StrokeFigure> strokes;
    strokes.reserve(figures.size());
    for (const PathFigure& f : figures) {
        StrokeFigure& s = strokes.emplace_back();
        s.closed = f.closed;
        s.points.reserve(f.points.size());
        for (const DevicePoint& p : f.points) s.points.push_back({double(p.x) + shift, double(p.y) + shift});
    }
    return strokes;
}

}  // namespace

// The spans are disjoint: the rows of all segments are merged, so each pixel is named once.
std::vector<Span> GeometricStrokeSpans(const ResolvedPen& pen, std::span<const StrokeFigure> figures,
                                       const RECT& limit) {
    if (pen.null) return {};
    const double shift = PenShift(pen);
    std::vector<StrokeFigure> shifted(figures.begin(), figures.end());
    for (StrokeFigure& f : shifted)
        for (FPoint& p : f.points) p = {p.x + shift, p.y + shift};
    return WideStrokeSpans(shifted, PenRadius(pen), limit);
}

Region GeometricStroke(const ResolvedPen& pen, std::span<const StrokeFigure> figures, const RECT& limit) {
    return Region::FromSpans(GeometricStrokeSpans(pen, figures, limit));
}

void StrokeGeometric(DcState& dc, const ResolvedPen& pen, std::span<const StrokeFigure> figures, const Region& clip) {
    if (pen.null) return;
    PaintSpans(dc, clip, GeometricStrokeSpans(pen, figures, clip.bounds()), pen.pixel, dc.attr.rop2);
}

ResolvedPen ResolvePen(DcState& dc) {
    ResolvedPen out;
    const PenObject* pen = Lookup<PenObject>(dc.attr.pen);
    if (!pen || pen->kind() == PS_NULL) return out;
    out.null = false;
    out.style = pen->kind();
    out.insideFrame = out.style == PS_INSIDEFRAME;
    out.pixel = PixelFromColorRef(pen->dcColour ? dc.attr.dcPenColor : pen->color);
    std::int64_t width = DeviceLengthX(dc, pen->width);
    out.width = width < 1 ? 1 : width;
    out.cosmetic = out.width <= 1;
    return out;
}

StrokeMask StrokeCoverage(const ResolvedPen& pen, std::span<const PathFigure> figures, const RECT& limit) {
    if (pen.null) return {};
    if (pen.cosmetic) return CosmeticCoverage(pen, figures, limit);
    return {Region::FromSpans(WideStrokeSpans(PenFigures(pen, figures), PenRadius(pen), limit)), Region()};
}

void PaintStroke(DcState& dc, const ResolvedPen& pen, const StrokeMask& mask) {
    if (pen.null) return;
    PaintSolid(dc, mask.on, pen.pixel, dc.attr.rop2);
    if (dc.attr.bkMode == OPAQUE && !mask.gaps.empty())
        PaintSolid(dc, mask.gaps, PixelFromColorRef(dc.attr.bkColor), dc.attr.rop2);
}

void StrokeFigures(DcState& dc, const ResolvedPen& pen, std::span<const PathFigure> figures, const Region& clip) {
    if (pen.null) return;
    const RECT limit = clip.bounds();
    if (pen.cosmetic) {
        PaintStroke(dc, pen, CosmeticCoverage(pen, figures, limit));
        return;
    }
    PaintSpans(dc, clip, WideStrokeSpans(PenFigures(pen, figures), PenRadius(pen), limit), pen.pixel, dc.attr.rop2);
}

void StrokeLine(DcState& dc, const ResolvedPen& pen, DevicePoint from, DevicePoint to, const Region& clip) {
    if (pen.null) return;
    if (pen.cosmetic) {
        if (PaintCosmeticLine(dc, pen, CosmeticLine(from, to), clip)) return;
        const PathFigure figure{{from, to}, false};
        StrokeFigures(dc, pen, {&figure, 1}, clip);
        return;
    }
    const double shift = PenShift(pen);
    LineCoverage coverage;
    WideLineCoverage({double(from.x) + shift, double(from.y) + shift}, {double(to.x) + shift, double(to.y) + shift},
                     PenRadius(pen), clip.bounds(), coverage);
    PaintSpans(dc, clip, coverage.spans.spans(), pen.pixel, dc.attr.rop2);
    const RECT& band = coverage.band;
    if (band.right > band.left && band.bottom > band.top)
        PaintSolid(dc, clip, Region(band.left, band.top, band.right, band.bottom), pen.pixel, dc.attr.rop2);
}

}  // namespace gdisuite::gdi
