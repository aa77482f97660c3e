/*
 * Turns a DC's state into what a drawing call needs: the surface, pixel coordinates, the clip,
 * brush pixels and access to the bitmap's bits. Points go through the window and viewport settings
 * into device units, are clipped there, and reach the surface by adding the DC's origin. Display
 * DCs draw on their own surface within the visible region, memory DCs on the selected bitmap.
 * BrushSampler and DrawTarget capture DC state when built, so they serve one drawing call and do
 * not follow later changes. DrawTarget's begin() and end() bracket the drawing when the bitmap's
 * bits need conversion.
 */
#include "gdi/dc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gdi/hatch_patterns.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"

namespace gdisuite::gdi {
namespace {

// Far beyond any surface, exactly representable in a double, and small
// enough that sums and doubled coordinates of two such values fit in int64.
constexpr double kDeviceLimit = 1152921504606846976.0;  // 2^60

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2. NaN, which a zero extent
// can produce, is caught first because clamp would pass it on to an undefined integer conversion.
std::int64_t RoundHalfUp(double v) {
    if (std::isnan(v)) return 0;
    v = std::clamp(std::floor(v + 0.5), -kDeviceLimit, kDeviceLimit);
    return static_cast<std::int64_t>(v);
}

// The remainder is never negative, so patterns repeat evenly left of and above their origin: -3
// with period 8 gives 5, not -3.
std::uint32_t Mod(std::int64_t v, std::int64_t m) {
    std::int64_t r = v % m;
    return static_cast<std::uint32_t>(r < 0 ? r + m : r);
}

}  // namespace

LONG RoundToLong(double v) {
    if (std::isnan(v)) return 0;
    // Clamped while still a double, since converting an out-of-range value to LONG is undefined.
    return static_cast<LONG>(std::clamp(std::floor(v + 0.5), double(INT32_MIN), double(INT32_MAX)));
}

DcState* ResolveDC(HDC hdc) {
    DcState* dc = Lookup<DcState>(hdc);
    if (!dc) FailWith(ERROR_INVALID_HANDLE);
    return dc;
}

BitmapObject* TargetBitmap(DcState& dc) {
    return dc.memory ? Lookup<BitmapObject>(dc.attr.bitmap) : nullptr;
}

Surface* TargetSurface(DcState& dc) {
    if (!dc.memory) return dc.surface;
    BitmapObject* bitmap = TargetBitmap(dc);
    return bitmap ? &bitmap->surface : nullptr;
}

HBITMAP SelectBitmap(DcState& dc, HBITMAP bitmap) {
    if (!dc.memory || !Lookup<BitmapObject>(bitmap)) return nullptr;
    // Selecting the current bitmap again succeeds without any change, before the check on other
    // DCs.
    if (bitmap == dc.attr.bitmap) return bitmap;
    // A bitmap can be selected into one memory DC at a time; the stock
    // default bitmap is shared by all of them.
    if (bitmap != ObjectTable::instance().defaultBitmap() && IsSelectedAnywhere(bitmap, &dc)) return nullptr;
    HBITMAP previous = dc.attr.bitmap;
    dc.attr.bitmap = bitmap;
    return previous;
}

double ScaleX(const DcState& dc) {
    // A zero window extent gives infinity or NaN here; the rounding helpers turn those into a
    // limit or 0.
    return static_cast<double>(dc.attr.viewportExt.cx) / static_cast<double>(dc.attr.windowExt.cx);
}

double ScaleY(const DcState& dc) {
    return static_cast<double>(dc.attr.viewportExt.cy) / static_cast<double>(dc.attr.windowExt.cy);
}

// The window origin is taken off in 64-bit integers, then scaling and the viewport origin follow
// in double. With extents 2 to 3 and both origins 0, x = 5 gives 7.5 and so pixel 8.
DevicePoint LogicalToDeviceScaled(const DcState& dc, std::int64_t x, std::int64_t y) {
    const DcAttributes& a = dc.attr;
    double dx = static_cast<double>(x - a.windowOrg.x) * ScaleX(dc) + a.viewportOrg.x;
    double dy = static_cast<double>(y - a.windowOrg.y) * ScaleY(dc) + a.viewportOrg.y;
    return {RoundHalfUp(dx), RoundHalfUp(dy)};
}

// Corners are converted separately and not sorted, so a mirrored axis yields left > right.
// Rectangles that share a logical edge also share the device edge, without gap or overlap.
DeviceRect LogicalToDevice(const DcState& dc, const RECT& rect) {
    DevicePoint a = LogicalToDevice(dc, rect.left, rect.top);
    DevicePoint b = LogicalToDevice(dc, rect.right, rect.bottom);
    return {a.x, a.y, b.x, b.y};
}

POINT DeviceToLogical(const DcState& dc, std::int64_t x, std::int64_t y) {
    const DcAttributes& a = dc.attr;
    double lx = static_cast<double>(x - a.viewportOrg.x) / ScaleX(dc) + a.windowOrg.x;
    double ly = static_cast<double>(y - a.viewportOrg.y) / ScaleY(dc) + a.windowOrg.y;
    return {RoundToLong(lx), RoundToLong(ly)};
}

std::int64_t DeviceLengthX(const DcState& dc, std::int64_t length) {
    // Equal extents mean a scale of one, so the length stays exact in integers; zero extents are
    // left to the rounding path.
    if (dc.attr.viewportExt.cx == dc.attr.windowExt.cx && dc.attr.windowExt.cx != 0)
        return length < 0 ? -length : length;
    return RoundHalfUp(std::fabs(static_cast<double>(length) * ScaleX(dc)));
}

std::int64_t DeviceLengthY(const DcState& dc, std::int64_t length) {
    // The sign is dropped before rounding, so mirroring does not change a length: 3 at scale -0.5
    // gives 1.5 and so 2.
    return RoundHalfUp(std::fabs(static_cast<double>(length) * ScaleY(dc)));
}

Region EffectiveClip(DcState& dc) {
    if (const std::optional<RECT> box = EffectiveClipBox(dc)) {
        // Intersecting boxes that do not meet leaves crossed edges, such as left 10 and right 5;
        // these become an empty region.
        if (box->left >= box->right || box->top >= box->bottom) return Region();
        return Region(*box);
    }
    Surface* surface = TargetSurface(dc);
    if (!surface) return Region();
    // Reached only when the visible region or the clip has several boxes, which needs real region
    // intersection.
    Region area(-dc.origin.x, -dc.origin.y, surface->width() - dc.origin.x, surface->height() - dc.origin.y);
    if (!dc.memory) area = area.intersected(dc.visible);
    if (dc.attr.clip) area = area.intersected(*dc.attr.clip);
    return area;
}

std::optional<RECT> EffectiveClipBox(DcState& dc) {
    Surface* surface = TargetSurface(dc);
    if (!surface) return RECT{};
    // The surface's bounds in device units: origin (10, 20) on a 100 x 50 surface gives (-10, -20)
    // to (90, 30).
    RECT area{-dc.origin.x, -dc.origin.y, surface->width() - dc.origin.x, surface->height() - dc.origin.y};
    auto meet = [&area](const Region& region) {
        // Bounds stand for a region exactly only when it has at most one box; with more they would
        // also cover the gaps. The zero bounds of an empty region leave no area.
        if (region.boxes().size() > 1) return false;
        const RECT b = region.bounds();  // all zero when empty
        area = {std::max(area.left, b.left), std::max(area.top, b.top), std::min(area.right, b.right),
                std::min(area.bottom, b.bottom)};
        return true;
    };
    if (!dc.memory && !meet(dc.visible)) return std::nullopt;
    if (dc.attr.clip && !meet(*dc.attr.clip)) return std::nullopt;
    return area;
}

// Only a pointer to the brush is kept, so the brush must outlive the sampler. Colours are fixed
// here.
BrushSampler::BrushSampler(const DcState& dc, const BrushObject& brush)
    : m_brush(&brush), m_opaque(dc.attr.bkMode == OPAQUE), m_org(dc.attr.brushOrg) {
    // A pattern brush without a bitmap counts as hollow; hollow() has to be checked before
    // sampling, as sampleAt() reads the bitmap unasked.
    m_hollow = brush.style == BS_NULL || (brush.style == BS_PATTERN && !brush.pattern);
    COLORREF fore = brush.dcColour ? dc.attr.dcBrushColor : brush.color;
    m_fore = PixelFromColorRef(fore);
    m_back = PixelFromColorRef(dc.attr.bkColor);
    if (brush.style == BS_PATTERN && brush.patternMonochrome) {
        m_fore = PixelFromColorRef(dc.attr.textColor);
        m_back = PixelFromColorRef(dc.attr.bkColor);
    }
}

// At least 1 each way, since sample() divides by it.
SIZE BrushSampler::period() const {
    if (m_brush->style == BS_HATCHED) return {8, 8};
    if (m_brush->style == BS_PATTERN && m_brush->pattern)
        return {std::max(m_brush->pattern->width(), 1), std::max(m_brush->pattern->height(), 1)};
    return {1, 1};
}

bool BrushSampler::sample(int x, int y, std::uint32_t& p) const {
    const SIZE size = period();
    // Widened before subtracting so extreme coordinates cannot overflow. With origin 3 and period
    // 8, x = 1 lands on pattern column 6.
    return sampleAt(static_cast<int>(Mod(static_cast<std::int64_t>(x) - m_org.x, size.cx)),
                    static_cast<int>(Mod(static_cast<std::int64_t>(y) - m_org.y, size.cy)), p);
}

bool BrushSampler::sampleAt(int u, int v, std::uint32_t& p) const {
    switch (m_brush->style) {
        case BS_SOLID:
            p = m_fore;
            return true;
        case BS_HATCHED:
            if (HatchBit(m_brush->hatch, static_cast<std::uint32_t>(u), static_cast<std::uint32_t>(v))) {
                p = m_fore;
                return true;
            }
            // The background colour is stored even when the pixel is to be left alone.
            p = m_back;
            return m_opaque;
        case BS_PATTERN: {
            // An empty bitmap still has period 1, so pixel (0, 0) must be refused here.
            if (u >= m_brush->pattern->width() || v >= m_brush->pattern->height()) return false;
            std::uint32_t value = m_brush->pattern->pixel(u, v);
            // The top byte is ignored: black takes the text colour, anything else the background
            // colour.
            if (m_brush->patternMonochrome) value = (value & 0x00FFFFFF) ? m_back : m_fore;
            p = value;
            return true;
        }
        default:
            return false;
    }
}

void BrushSampler::patternRow(int v, std::span<std::uint32_t> out) const {
    if (m_brush->style == BS_HATCHED) {  // the common patterned brush, without a switch a pixel
        HatchRow(m_brush->hatch, v, m_fore, m_back, out);
        return;
    }
    for (std::size_t u = 0; u < out.size(); ++u) {
        // Set first, because sampleAt() may return false without writing.
        out[u] = m_back;
        sampleAt(static_cast<int>(u), v, out[u]);
    }
}

// The bitmap is null on display DCs, so m_converts can be true only when there is one.
DrawTarget::DrawTarget(DcState& dc) : m_surface(TargetSurface(dc)), m_bitmap(TargetBitmap(dc)), m_origin(dc.origin) {
    if (m_bitmap) {
        m_monochrome = m_bitmap->monochrome();
        m_converts = ConvertsDibBits(*m_bitmap);
    }
}

void DrawTarget::begin(std::span<const RECT> areas, Destination destination) {
    // Areas still open from an earlier begin() are written back before new ones are recorded.
    end();
    if (!m_converts) return;
    for (const RECT& a : areas) {
        // Trimmed to the surface, and empty areas dropped, so decoding and writing back work on
        // the same real pixels.
        const RECT r{std::max<LONG>(a.left, 0), std::max<LONG>(a.top, 0), std::min<LONG>(a.right, m_surface->width()),
                     std::min<LONG>(a.bottom, m_surface->height())};
        if (r.left < r.right && r.top < r.bottom) m_areas.push_back(r);
    }
    m_takenIn = destination == Destination::Kept;
    if (!m_takenIn) return;
    for (const RECT& area : m_areas) PullDibBits(*m_bitmap, area);
}

void DrawTarget::end() {
    // How the bits are written depends on whether begin() decoded them. Clearing the list
    // afterwards makes a second end(), such as the destructor's, do nothing.
    for (const RECT& area : m_areas) PushDibBits(*m_bitmap, area, m_takenIn ? Unchanged::KeepBits : Unchanged::Encoded);
    m_areas.clear();
    m_takenIn = false;
}

void DrawTarget::read(const RECT& area) {
    // No area is recorded, so end() writes nothing back for it.
    if (m_converts) PullDibBits(*m_bitmap, area);
}

}  // namespace gdisuite::gdi
