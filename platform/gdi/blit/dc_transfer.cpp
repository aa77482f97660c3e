/*
 * Turns a DC into the surface, clip and pattern that Transfer() works with, then runs the
 * transfer. The constructor does the preparation, and callers check valid() and patternUsable()
 * before transfer(). Where the DC's bits are kept in another format, transfer() brackets the
 * drawing with begin() and end() on the draw target, or fills the bits directly when the result is
 * one colour.
 */
#include "gdi/blit/dc_transfer.h"

#include <algorithm>

#include "gdi/blit/rop3.h"
#include "gdi/object_table.h"

namespace gdisuite::gdi {
DcTransferTarget::DcTransferTarget(DcState& dc, std::uint8_t rop) : m_dc(dc), m_draw(dc) {
    Surface* surface = m_draw.surface();
    if (!surface) return;
    // Moves a box by the DC's origin and cuts it to the surface. With origin x 5 and width 100, a
    // box from -10 to 200 becomes 0 to 100.
    auto onSurface = [&](LONG left, LONG top, LONG right, LONG bottom) {
        return RECT{std::max(left + dc.origin.x, LONG{0}), std::max(top + dc.origin.y, LONG{0}),
                    std::min(right + dc.origin.x, LONG{surface->width()}),
                    std::min(bottom + dc.origin.y, LONG{surface->height()})};
    };
    auto inside = [](const RECT& r) { return r.left < r.right && r.top < r.bottom; };
    if (const std::optional<RECT> box = EffectiveClipBox(dc)) {
        m_clipBox = onSurface(box->left, box->top, box->right, box->bottom);
        // The clip is a view of this member, or of m_clip below, so the object must stay where it
        // is while the target is in use. An empty box leaves no clip boxes, and nothing is drawn.
        if (inside(m_clipBox)) m_target.clip = {&m_clipBox, 1};
    } else {
        const Region clip = EffectiveClip(dc);
        for (const pixman_box32_t& b : clip.boxes())
            if (const RECT r = onSurface(b.x1, b.y1, b.x2, b.y2); inside(r)) m_clip.push_back(r);
        // Set after the vector is filled, since growth would move the boxes from under the view.
        m_target.clip = m_clip;
    }
    m_target.surface = surface;

    if (!RopUsesPattern(rop)) return;  // the brush plays no part
    const BrushObject* brush = Lookup<BrushObject>(dc.attr.brush);
    if (brush) m_brush.emplace(dc, *brush);
    if (!m_brush || m_brush->hollow()) return;
    const bool mono = m_draw.monochrome();
    if (brush->style == BS_SOLID) {
        std::uint32_t p = 0;
        // A solid brush has the same colour everywhere, so one sample stands for the whole
        // pattern.
        m_brush->sample(0, 0, p);
        m_target.patternColour = mono ? NearestMonochrome(p) : p;
        return;
    }
    m_target.solidPattern = false;
    m_target.patternRowPeriod = m_brush->period().cy;
    // A transparent hatch's background still gives P a value.
    const BrushSampler& sampler = *m_brush;
    BrushRows* rows = nullptr;
    if (brush->style == BS_HATCHED) {
        // Hatch rows live in the DC, so they can outlast this target; the key carries the colours,
        // origin and monochrome state they depend on. Other patterns get rows owned by this
        // object.
        rows = &dc.hatchRows.rows({brush->hatch, sampler.foreground(), sampler.background(), sampler.origin(), mono});
    } else {
        rows = &m_rows.emplace(sampler.period().cx, sampler.period().cy, sampler.origin(),
                               [&sampler, mono](int v, std::span<std::uint32_t> out) {
                                   sampler.patternRow(v, out);
                                   if (mono)
                                       for (std::uint32_t& p : out) p = NearestMonochrome(p);
                               });
    }
    const POINT origin = dc.origin;
    m_target.pattern = [rows, origin](int x, int y, std::span<std::uint32_t> out) {
        // Surface pixels go back to the DC's own coordinates: with origin x 20, surface x 23 asks
        // for pattern x 3. The 64-bit subtraction cannot overflow.
        rows->fill(std::int64_t{x} - origin.x, std::int64_t{y} - origin.y, out);
    };
}

// Expects the same operation the constructor was given, as the brush is looked up only if that one
// uses a pattern.
bool DcTransferTarget::patternUsable(std::uint8_t rop) const {
    return !RopUsesPattern(rop) || (m_brush && !m_brush->hollow());
}

namespace {

// Whether the source rectangle lies inside a picture that has all its pixels.
bool CoversEveryPixel(const TransferSource& source) {
    const DeviceRect r = Bounds(source.rect);
    return source.picture->Complete() && r.left >= 0 && r.top >= 0 && r.right <= source.picture->Width() &&
           r.bottom <= source.picture->Height();
}

}  // namespace

void DcTransferTarget::transfer(const BlitRect& dst, const TransferSource& source, std::uint8_t rop) {
    if (!m_draw.converts()) {
        Transfer(m_target, dst, source, rop);
        return;
    }
    const DeviceRect bounds = Bounds(dst);
    // Only the parts of the clip that `dst` touches are converted and written back.
    std::vector<RECT> areas;
    for (const RECT& c : m_target.clip) {
        const DeviceRect r = Intersect(FromRect(c), bounds);
        if (!IsEmpty(r)) areas.push_back({LONG(r.left), LONG(r.top), LONG(r.right), LONG(r.bottom)});
    }
    const bool readsSource = RopUsesSource(rop) && source.picture;
    if (!readsSource && !RopUsesDest(rop) && (m_target.solidPattern || !RopUsesPattern(rop))) {
        // One colour everywhere: straight into the bits, the surface untouched.
        const DibBitsFill fill = m_draw.bitsFill(Rop3Pixel(rop, m_target.patternColour, 0, 0) & 0x00FFFFFFu);
        for (const RECT& r : areas) fill.Box(r.left, r.top, r.right, r.bottom);
        return;
    }
    // Every pixel is written only when the result ignores the destination and
    // no source pixel can be missing (outside the picture, skipped by RLE).
    const bool replaces = !RopUsesDest(rop) && (!readsSource || CoversEveryPixel(source));
    m_draw.begin(areas, replaces ? Destination::Replaced : Destination::Kept);
    Transfer(m_target, dst, source, rop);
    m_draw.end();
}

BlitRect DcTransferTarget::ToSurface(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) const {
    return LogicalToSurface(m_dc, x, y, width, height);
}

}  // namespace gdisuite::gdi
