// The state of a device context and the helpers every drawing call shares:
// handle resolution, the logical-to-device transform, the effective clip,
// the brush sampler and the drawing target.
//
// Device coordinates are pixels relative to the DC's device origin; device
// pixel (x, y) is surface pixel (x + origin.x, y + origin.y). A memory DC
// draws on the surface of the bitmap selected into it (origin 0, 0).
#pragma once

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "gdi/bitmap/bitmap_object.h"
#include "gdi/gdi_objects.h"
#include "gdi/hatch_rows_cache.h"
#include "gdi/region.h"
#include "gdi/surface.h"

namespace gdisuite::gdi {

// Device coordinates after the transform: 64-bit, so that extreme logical
// values never overflow before they are clipped.
struct DevicePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const DevicePoint&) const = default;
};

struct DeviceRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

inline bool IsEmpty(const DeviceRect& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// An empty answer is all zero.
inline DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b) {
    const DeviceRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    return IsEmpty(r) ? DeviceRect{} : r;
}

// The smallest rectangle around both; an empty one adds nothing.
inline DeviceRect Unite(const DeviceRect& a, const DeviceRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

inline DeviceRect FromRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Within half the int range, so that moving the result by a surface's size cannot overflow.
inline RECT ToHalfRangeRect(const DeviceRect& r) {
    auto clamp = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
    };
    return {clamp(r.left), clamp(r.top), clamp(r.right), clamp(r.bottom)};
}

// A path figure in device coordinates; `closed` after CloseFigure or for the
// closed shapes (Polygon, Rectangle, Ellipse).
struct PathFigure {
    std::vector<DevicePoint> points;
    bool closed = false;
};

struct PathState {
    enum class Phase { None, Open, Closed };  // Closed: EndPath was called, the path can be used
    Phase phase = Phase::None;
    std::vector<PathFigure> figures;
};

// What SaveDC saves and RestoreDC brings back.
struct DcAttributes {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;  // memory DCs only
    int rop2 = R2_COPYPEN;
    int bkMode = OPAQUE;
    COLORREF bkColor = 0x00FFFFFF;
    COLORREF textColor = 0;
    UINT textAlign = TA_LEFT | TA_TOP;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    POINT brushOrg{0, 0};
    COLORREF dcBrushColor = 0x00FFFFFF;
    COLORREF dcPenColor = 0;
    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    POINT viewportOrg{0, 0};
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    POINT currentPos{0, 0};
    std::optional<Region> clip;  // device coordinates; none: no clip region
    PathState path;
};

struct DcState {
    bool memory = false;
    Surface* surface = nullptr;           // display DCs: the surface drawn on
    std::shared_ptr<Surface> ownSurface;  // CreateDCA("DISPLAY"): the screen image it draws on
    POINT origin{0, 0};                   // surface pixel of device point (0, 0)
    Region visible;                       // device coordinates; display DCs only
    DcAttributes attr;
    std::vector<DcAttributes> saved;
    HatchRowsCache hatchRows;  // the block transfers' last hatch pattern
};

// Colours: COLORREF 0x00BBGGRR at the API, pixels 0x00RRGGBB on surfaces.
constexpr std::uint32_t PixelFromColorRef(COLORREF c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF ColorRefFromPixel(std::uint32_t p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// A logical value computed in double as the API's 32-bit LONG: rounded half
// up and clamped to its range.
LONG RoundToLong(double v);

// The DC a handle names, or nullptr (stale or wrong-type handle; sets the last error).
DcState* ResolveDC(HDC hdc);

// The bitmap selected into a memory DC, or nullptr for display DCs.
BitmapObject* TargetBitmap(DcState& dc);
// The surface the DC draws on, or nullptr.
Surface* TargetSurface(DcState& dc);

// Selects a bitmap into a memory DC: the DC then draws on that bitmap's
// surface. Returns the previous bitmap, or nullptr when `bitmap` cannot be
// selected (not a memory DC, stale handle, already selected into another DC).
HBITMAP SelectBitmap(DcState& dc, HBITMAP bitmap);

// Logical to device with the mapping mode's origins and extents, rounded
// half up: floor(v + 0.5).
DevicePoint LogicalToDeviceScaled(const DcState& dc, std::int64_t x, std::int64_t y);
inline DevicePoint LogicalToDevice(const DcState& dc, std::int64_t x, std::int64_t y) {
    const DcAttributes& a = dc.attr;
    // A scale of one (MM_TEXT among others) moves points by whole pixels: exact in integers.
    if (a.viewportExt.cx == a.windowExt.cx && a.viewportExt.cy == a.windowExt.cy && a.windowExt.cx != 0 &&
        a.windowExt.cy != 0)
        return {x - a.windowOrg.x + a.viewportOrg.x, y - a.windowOrg.y + a.viewportOrg.y};
    return LogicalToDeviceScaled(dc, x, y);
}
inline DevicePoint LogicalToDevice(const DcState& dc, POINT p) {
    return LogicalToDevice(dc, p.x, p.y);
}
DeviceRect LogicalToDevice(const DcState& dc, const RECT& rect);
// Device pixels per logical unit (signed).
double ScaleX(const DcState& dc);
double ScaleY(const DcState& dc);
// Device to logical (DPtoLP), rounded half up and clamped to the int range.
POINT DeviceToLogical(const DcState& dc, std::int64_t x, std::int64_t y);
// A logical length along x in device pixels (pen widths): round(|len * ScaleX|).
std::int64_t DeviceLengthX(const DcState& dc, std::int64_t length);
std::int64_t DeviceLengthY(const DcState& dc, std::int64_t length);

// Where the DC may draw, in device coordinates: the visible region (or the
// bitmap's bounds) AND the clip region, within the target surface.
Region EffectiveClip(DcState& dc);
// The same without building a region when it is one rectangle, the usual
// case (empty: a RECT without area); nullopt when it has several boxes.
std::optional<RECT> EffectiveClipBox(DcState& dc);

// The pattern pixel P that a brush gives at device pixel (x, y). Hatch and
// pattern brushes repeat every 8 (pattern: bitmap size) pixels from the
// brush origin; hatch background pixels take the background colour in
// OPAQUE mode and are left alone in TRANSPARENT mode.
class BrushSampler {
public:
    BrushSampler(const DcState& dc, const BrushObject& brush);

    bool hollow() const { return m_hollow; }
    // False: the pixel is left untouched.
    bool sample(int x, int y, std::uint32_t& p) const;
    // The same for pattern pixel (u, v) of the period, which starts at the brush origin.
    bool sampleAt(int u, int v, std::uint32_t& p) const;
    SIZE period() const;
    POINT origin() const { return m_org; }
    // A transparent hatch's background pixels are the ones sample() leaves; they still have this colour.
    std::uint32_t background() const { return m_back; }
    // The colour of a hatch's line pixels.
    std::uint32_t foreground() const { return m_fore; }
    // Pattern row v of the period (period().cx pixels), pixels the brush leaves in background().
    void patternRow(int v, std::span<std::uint32_t> out) const;

private:
    const BrushObject* m_brush;
    bool m_hollow = false;
    std::uint32_t m_fore = 0;
    std::uint32_t m_back = 0;
    bool m_opaque = true;
    POINT m_org{0, 0};
};

// What a drawing does to the pixels of an area it works in.
enum class Destination {
    Replaced,  // every pixel gets a value that does not depend on what was there
    Kept,      // the drawing reads the destination or leaves some of its pixels alone
};

// The surface of a DC for the length of one drawing call. On a DIB section
// whose bits are in another format than the surface (see bitmap_object.h)
// the drawing names the areas it works in: their bits are taken in first
// where it needs them, and written back after.
class DrawTarget {
public:
    explicit DrawTarget(DcState& dc);
    ~DrawTarget() { end(); }
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    Surface* surface() const { return m_surface; }
    // Device pixel (x, y) lives at this surface pixel.
    std::uint32_t* pixel(int x, int y) const { return m_surface->row(y + m_origin.y) + (x + m_origin.x); }
    // A monochrome bitmap holds only black and white.
    bool monochrome() const { return m_monochrome; }
    // Whether the drawing must name its areas: a DIB section kept in another format.
    bool converts() const { return m_converts; }

    // Before drawing into `areas` (surface pixels, disjoint): takes their
    // bits in where the drawing keeps some of the destination. end() (or the
    // target going away) writes them back.
    void begin(std::span<const RECT> areas, Destination destination);
    void end();
    // Before reading the surface pixels of `area` without drawing.
    void read(const RECT& area);

    // When converts(): one colour straight into the bits. A converted target
    // is a memory DC, whose device pixels are the bitmap's pixels.
    DibBitsFill bitsFill(std::uint32_t pixel) const { return DibBitsFill(*m_bitmap, pixel); }
    // When converts(): a mix applied pixel by pixel straight in the bits.
    DibBitsMix bitsMix(std::uint32_t keep, std::uint32_t set) const { return DibBitsMix(*m_bitmap, keep, set); }

    // Runs `draw` over the device box [x0, x1) x [y0, y1).
    template <class Draw>
    void drawBox(int x0, int y0, int x1, int y1, Destination destination, Draw&& draw) {
        if (!m_converts) {
            draw();
            return;
        }
        const RECT area{x0 + m_origin.x, y0 + m_origin.y, x1 + m_origin.x, y1 + m_origin.y};
        begin({&area, 1}, destination);
        draw();
        end();
    }

private:
    Surface* m_surface = nullptr;
    BitmapObject* m_bitmap = nullptr;
    POINT m_origin{0, 0};
    bool m_monochrome = false;
    bool m_converts = false;
    std::vector<RECT> m_areas;  // begun and not yet written back
    bool m_takenIn = false;     // their bits were decoded (Destination::Kept)
};

}  // namespace gdisuite::gdi
