#include "gdi/paint.h"

#include <algorithm>

#include "gdi/mix.h"
#include "gdi/pixel_runs.h"

namespace gdisuite::gdi {
namespace {

// Runs `source(x, y, p)` for every clipped mask pixel; a false result leaves the pixel.
template <class Source>
void PaintMask(DcState& dc, const Region& mask, int rop2, Source&& source) {
    DrawTarget target(dc);
    if (!target.surface()) return;
    Region clipped = mask.intersected(EffectiveClip(dc));
    bool mono = target.monochrome();
    for (const pixman_box32_t& box : clipped.boxes()) {
        target.drawBox(box.x1, box.y1, box.x2, box.y2, Destination::Kept, [&] {
            for (int y = box.y1; y < box.y2; ++y) {
                std::uint32_t* d = target.pixel(box.x1, y);
                for (int x = box.x1; x < box.x2; ++x, ++d) {
                    std::uint32_t p;
                    if (!source(x, y, p)) continue;
                    if (mono) p = NearestMonochrome(p);
                    *d = MixPixel(rop2, p, *d);
                }
            }
        });
    }
}

PenMix TargetPenMix(const DrawTarget& target, std::uint32_t pixel, int rop2) {
    return MixWithPen(rop2, target.monochrome() ? NearestMonochrome(pixel) : pixel);
}

// A pen that leaves every pixel as it is (R2_NOP) draws nothing.
bool LeavesAll(const PenMix& mix) {
    return mix.keep == kPixelMask && mix.set == 0;
}

// Where a pen gives one colour, a DIB section kept in another format takes
// it straight into its bits.
bool FillsBits(const DrawTarget& target, const PenMix& mix) {
    return target.converts() && mix.keep == 0;
}

void PaintBoxes(DrawTarget& target, const Region& clipped, const PenMix& mix) {
    if (LeavesAll(mix)) return;
    if (FillsBits(target, mix)) {
        const DibBitsFill fill = target.bitsFill(mix.set);
        for (const pixman_box32_t& box : clipped.boxes()) fill.Box(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    const std::ptrdiff_t stride = target.surface()->stride();
    for (const pixman_box32_t& box : clipped.boxes()) {
        const auto width = static_cast<std::size_t>(box.x2 - box.x1);
        const auto rows = static_cast<std::size_t>(box.y2 - box.y1);
        target.drawBox(box.x1, box.y1, box.x2, box.y2, Destination::Kept, [&] {
            ApplyPenMixToBox(PixelBox{target.pixel(box.x1, box.y1), stride, width, rows}, mix);
        });
    }
}

}  // namespace

void PaintSolid(DcState& dc, const Region& mask, std::uint32_t pixel, int rop2) {
    PaintSolid(dc, EffectiveClip(dc), mask, pixel, rop2);
}

void PaintSolid(DcState& dc, const Region& clip, const Region& mask, std::uint32_t pixel, int rop2) {
    DrawTarget target(dc);
    if (!target.surface()) return;
    PaintBoxes(target, mask.intersected(clip), TargetPenMix(target, pixel, rop2));
}

void PaintSpans(DcState& dc, const Region& clip, std::span<const Span> spans, std::uint32_t pixel, int rop2) {
    DrawTarget target(dc);
    if (!target.surface()) return;
    const PenMix mix = TargetPenMix(target, pixel, rop2);
    if (clip.boxes().size() != 1) {
        PaintBoxes(target, Region::FromSpans(spans).intersected(clip), mix);
        return;
    }
    if (LeavesAll(mix)) return;
    const pixman_box32_t box = clip.boxes()[0];
    auto each = [&](auto&& paint) {
        for (const Span& s : spans) {
            if (s.y < box.y1 || s.y >= box.y2) continue;
            const int x0 = std::max(s.x0, box.x1);
            const int x1 = std::min(s.x1, box.x2);
            if (x1 > x0) paint(s.y, x0, x1);
        }
    };
    if (FillsBits(target, mix)) {
        const DibBitsFill fill = target.bitsFill(mix.set);
        each([&](int y, int x0, int x1) { fill.Row(y, x0, x1); });
        return;
    }
    each([&](int y, int x0, int x1) {
        target.drawBox(x0, y, x1, y + 1, Destination::Kept, [&] {
            ApplyPenMix({target.pixel(x0, y), static_cast<std::size_t>(x1 - x0)}, mix);
        });
    });
}

void PaintBrush(DcState& dc, const Region& mask, const BrushObject& brush, int rop2) {
    BrushSampler sampler(dc, brush);
    if (sampler.hollow()) return;
    PaintMask(dc, mask, rop2, [&sampler](int x, int y, std::uint32_t& p) { return sampler.sample(x, y, p); });
}

}  // namespace gdisuite::gdi
