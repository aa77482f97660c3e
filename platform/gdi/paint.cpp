/*
 * Paints regions and spans on a DC's surface with a solid colour or a brush, under a mix mode.
 * Colour and mode are first reduced to a keep and a set mask, so the pixel work is the same for
 * all modes. Solid painting then either fills the bits directly or mixes box by box, or span by
 * span. Brush painting sends solid brushes down that path and lays out the masks of a pattern row
 * by row. Pixels are reached inside drawBox callbacks, which are told whether the old contents
 * matter.
 */
#include "gdi/paint.h"

#include <algorithm>
#include <vector>

#include "gdi/brush_rows.h"
#include "gdi/mix.h"
#include "gdi/pixel_runs.h"

namespace gdisuite::gdi {
namespace {

// Where a pen gives one colour, a DIB section kept in another format takes
// it straight into its bits.
bool FillsBits(const DrawTarget& target, const PenMix& mix) {
    // A keep of 0 means the old pixel plays no part: R2_COPYPEN gives keep 0 and set P, while
    // R2_XORPEN gives keep 0xFFFFFF and must read it.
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

// The colour is made monochrome before the mix, not after, so the mode's bit operations work on
// the colour the target can hold.
PenMix TargetPenMix(const DrawTarget& target, std::uint32_t pixel, int rop2) {
    return MixWithPen(rop2, target.monochrome() ? NearestMonochrome(pixel) : pixel);
}

void PaintSolid(DcState& dc, const Region& mask, std::uint32_t pixel, int rop2) {
    PaintSolid(dc, EffectiveClip(dc), mask, pixel, rop2);
}

// `clip` stands in for the DC's effective clip, which is not fetched here, so the caller must have
// it included already.
void PaintSolid(DcState& dc, const Region& clip, const Region& mask, std::uint32_t pixel, int rop2) {
    DrawTarget target(dc);
    if (!target.surface()) return;
    PaintBoxes(target, mask.intersected(clip), TargetPenMix(target, pixel, rop2));
}

void PaintSpans(DcState& dc, const Region& clip, std::span<const Span> spans, std::uint32_t pixel, int rop2) {
    DrawTarget target(dc);
    if (!target.surface()) return;
    const PenMix mix = TargetPenMix(target, pixel, rop2);
    // An empty clip takes this way too, and the intersection leaves nothing to paint. Past this
    // test there is exactly one box, so the spans can be cut against it without building a region.
    if (clip.boxes().size() != 1) {
        PaintBoxes(target, Region::FromSpans(spans).intersected(clip), mix);
        return;
    }
    if (LeavesAll(mix)) return;
    const pixman_box32_t box = clip.boxes()[0];
    // Spans are painted one at a time, so they must not overlap where the mix reads the
    // destination: under R2_XORPEN a pixel covered twice would return to its old value.
    auto each = [&](auto&& paint) {
        for (const Span& s : spans) {
            if (s.y < box.y1 || s.y >= box.y2) continue;
            // Ends are exclusive. With a box from 10 to 20, a span from 5 to 12 paints 10 to 12,
            // and one from 20 to 25 comes out empty and is dropped.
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
    // One sample is enough for a brush of a single colour. PaintSolid makes its own DrawTarget, so
    // this comes before the one below.
    if (brush.style == BS_SOLID) {
        std::uint32_t p = 0;
        sampler.sample(0, 0, p);
        PaintSolid(dc, mask, p, rop2);
        return;
    }
    DrawTarget target(dc);
    if (!target.surface()) return;
    const bool mono = target.monochrome();
    // Each pattern pixel is a pen of its own: D becomes (D & keep) ^ set, worked
    // out once a pattern row, and pixels the brush leaves keep all of D.
    auto mixAt = [&sampler, mono, rop2](int u, int v) {
        std::uint32_t p = 0;
        if (!sampler.sampleAt(u, v, p)) return PenMix{kPixelMask, 0};
        return MixWithPen(rop2, mono ? NearestMonochrome(p) : p);
    };
    const SIZE period = sampler.period();
    // Both masks come from mixAt and share period and origin, so at any pixel the two rows hold
    // the halves of the same mix.
    BrushRows keep(period.cx, period.cy, sampler.origin(), [&mixAt](int v, std::span<std::uint32_t> out) {
        for (std::size_t u = 0; u < out.size(); ++u) out[u] = mixAt(static_cast<int>(u), v).keep;
    });
    BrushRows set(period.cx, period.cy, sampler.origin(), [&mixAt](int v, std::span<std::uint32_t> out) {
        for (std::size_t u = 0; u < out.size(); ++u) out[u] = mixAt(static_cast<int>(u), v).set;
    });
    // Whether a mode reads D does not depend on P; a transparent hatch's background leaves D.
    const bool transparentGaps = brush.style == BS_HATCHED && dc.attr.bkMode != OPAQUE;
    // Testing P with all bits 0 and all bits 1 covers the whole truth table. R2_COPYPEN gives keep
    // 0 both times; R2_MASKPEN gives 0 and then 0xFFFFFF, so it needs the old pixels.
    const bool overwrites = !transparentGaps && MixWithPen(rop2, 0).keep == 0 && MixWithPen(rop2, kPixelMask).keep == 0;
    std::vector<std::uint32_t> keeps, sets;
    const Region clipped = mask.intersected(EffectiveClip(dc));
    for (const pixman_box32_t& box : clipped.boxes()) {
        const auto width = static_cast<std::size_t>(box.x2 - box.x1);
        keeps.resize(width);
        sets.resize(width);
        target.drawBox(box.x1, box.y1, box.x2, box.y2, overwrites ? Destination::Replaced : Destination::Kept, [&] {
            for (int y = box.y1; y < box.y2; ++y) {
                const std::span<std::uint32_t> row{target.pixel(box.x1, y), width};
                if (overwrites) {
                    // With keep 0 throughout, the result is the set mask itself, so it is written
                    // straight into the destination row.
                    set.fill(box.x1, y, row);
                    continue;
                }
                keep.fill(box.x1, y, keeps);
                set.fill(box.x1, y, sets);
                MixPixelsWith(row, keeps.data(), sets.data());
            }
        });
    }
}

}  // namespace gdisuite::gdi
