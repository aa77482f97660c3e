#include "gdi/paint.h"

#include <algorithm>

#include "gdi/mix.h"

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
        for (int y = box.y1; y < box.y2; ++y) {
            std::uint32_t* d = target.pixel(box.x1, y);
            for (int x = box.x1; x < box.x2; ++x, ++d) {
                std::uint32_t p;
                if (!source(x, y, p)) continue;
                if (mono) p = NearestMonochrome(p);
                *d = MixPixel(rop2, p, *d);
            }
        }
    }
}

// Modes that ignore the destination write one value: whole runs at a time.
bool FillRuns(DcState& dc, const Region& mask, std::uint32_t pixel, int rop2) {
    if (MixUsesDest(rop2)) return false;
    DrawTarget target(dc);
    if (!target.surface()) return true;
    if (target.monochrome()) pixel = NearestMonochrome(pixel);
    std::uint32_t value = MixPixel(rop2, pixel, 0);
    Region clipped = mask.intersected(EffectiveClip(dc));
    for (const pixman_box32_t& box : clipped.boxes())
        for (int y = box.y1; y < box.y2; ++y) std::fill_n(target.pixel(box.x1, y), box.x2 - box.x1, value);
    return true;
}

}  // namespace

// With the pen fixed, each mode is a function of the destination bits alone:
// the bits that the mode flips where D is 1, and what it gives where D is 0.
void MixRuns(DcState& dc, const Region& mask, std::uint32_t pixel, int rop2) {
    DrawTarget target(dc);
    if (!target.surface()) return;
    if (target.monochrome()) pixel = NearestMonochrome(pixel);
    const std::uint32_t whereZero = MixPixel(rop2, pixel, 0);
    const std::uint32_t flip = whereZero ^ MixPixel(rop2, pixel, kPixelMask);
    Region clipped = mask.intersected(EffectiveClip(dc));
    for (const pixman_box32_t& box : clipped.boxes()) {
        for (int y = box.y1; y < box.y2; ++y) {
            std::uint32_t* d = target.pixel(box.x1, y);
            for (int n = box.x2 - box.x1; n > 0; --n, ++d) *d = (*d & flip) ^ whereZero;
        }
    }
}

void PaintSolid(DcState& dc, const Region& mask, std::uint32_t pixel, int rop2) {
    if (FillRuns(dc, mask, pixel, rop2)) return;
    MixRuns(dc, mask, pixel, rop2);
}

void PaintBrush(DcState& dc, const Region& mask, const BrushObject& brush, int rop2) {
    BrushSampler sampler(dc, brush);
    if (sampler.hollow()) return;
    PaintMask(dc, mask, rop2, [&sampler](int x, int y, std::uint32_t& p) { return sampler.sample(x, y, p); });
}

}  // namespace gdisuite::gdi
