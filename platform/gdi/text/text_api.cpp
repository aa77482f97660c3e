// Text output. The reference point and the alignment give the text cell:
// its width is the sum of the advances, its height the font's tmHeight. In
// OPAQUE mode the cell is filled with the background colour first; the ink
// is then written in the text colour. The mix mode does not act on text.
// The "A" calls take Windows-1252 bytes.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdi/last_error.h"
#include "gdi/paint.h"
#include "gdi/text/dc_font.h"
#include "gdi/text/ink_bitmap.h"
#include "kernel/strings/codepage_1252.h"

using namespace gdisuite::gdi;

namespace {

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    std::int64_t offset = 0;  // pen position from the start
};

struct Layout {
    std::vector<PlacedGlyph> glyphs;
    std::int64_t width = 0;
};

Layout LayOut(DcState& dc, RealizedFont& font, std::string_view text, const INT* dx) {
    Layout layout;
    layout.glyphs.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t code = gdisuite::kernel::Cp1252CharToUtf16(static_cast<unsigned char>(text[i]));
        const Glyph& g = font.glyph(code);
        layout.glyphs.push_back({&g, layout.width});
        layout.width += dx ? DeviceLengthX(dc, dx[i]) : g.advance;
    }
    return layout;
}

int Clamp32(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
}

bool IsEmpty(const DeviceRect& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

DeviceRect Unite(const DeviceRect& a, const DeviceRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b) {
    DeviceRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return IsEmpty(r) ? DeviceRect{} : r;
}

DeviceRect FromRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

RECT ToRect(const DeviceRect& r) {
    return {Clamp32(r.left), Clamp32(r.top), Clamp32(r.right), Clamp32(r.bottom)};
}

// The ink of every glyph and of the underline and strike-out bars, over
// whatever of them and of the cell lies within `limit`.
InkBitmap RasterizeInk(const Layout& layout, const LOGFONTA& log, const FontMetrics& m, std::int64_t startX,
                       std::int64_t baseline, const DeviceRect& cell, const DeviceRect& limit) {
    std::array<std::int64_t, 2> barTops{};
    std::size_t bars = 0;
    if (log.lfUnderline)
        barTops[bars++] = baseline + std::min(m.underlinePosition, std::max(1, m.descent - m.lineThickness));
    if (log.lfStrikeOut) barTops[bars++] = baseline - m.ascent / 3;

    DeviceRect reach = cell;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = *placed.glyph;
        const std::int64_t gx = startX + placed.offset + g.left;
        reach = Unite(reach, {gx, baseline - g.top, gx + g.width, baseline - g.top + g.rows});
    }
    for (std::size_t i = 0; i < bars; ++i)
        reach = Unite(reach, {startX, barTops[i], startX + layout.width, barTops[i] + m.lineThickness});

    InkBitmap ink(ToRect(Intersect(reach, limit)));
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = *placed.glyph;
        ink.addGlyph(g, startX + placed.offset + g.left, baseline - g.top);
    }
    for (std::size_t i = 0; i < bars; ++i)
        for (int t = 0; t < m.lineThickness; ++t) ink.addBar(barTops[i] + t, startX, startX + layout.width);
    return ink;
}

}  // namespace

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    if (!text && count > 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    DcFont font = RealizeDcFont(*dc);
    if (!font.font) return FailWith(ERROR_FILE_NOT_FOUND, FALSE);
    const FontMetrics& m = font.font->metrics();
    const DcAttributes& a = dc->attr;
    std::uint32_t back = PixelFromColorRef(a.bkColor);

    std::optional<DeviceRect> box;
    if (rect) {
        DeviceRect r = LogicalToDevice(*dc, *rect);
        box = DeviceRect{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                         std::max(r.top, r.bottom)};
    }
    if (box && (options & ETO_OPAQUE)) {
        const RECT b = ToRect(*box);
        PaintSolid(*dc, Region(b.left, b.top, b.right, b.bottom), back, R2_COPYPEN);
    }

    bool updateCp = (a.textAlign & TA_UPDATECP) != 0;
    POINT referenceLogical = updateCp ? a.currentPos : POINT{x, y};
    DevicePoint ref = LogicalToDevice(*dc, referenceLogical);
    Layout layout = LayOut(*dc, *font.font, std::string_view(text ? text : "", count), dx);

    std::int64_t startX = ref.x;
    switch (a.textAlign & TA_CENTER) {
        case TA_RIGHT:
            startX = ref.x - layout.width;
            break;
        case TA_CENTER:
            startX = ref.x - layout.width / 2;
            break;
        default:
            break;
    }
    std::int64_t top = ref.y;
    switch (a.textAlign & TA_BASELINE) {
        case TA_BASELINE:
            top = ref.y - m.ascent;
            break;
        case TA_BOTTOM:
            top = ref.y - m.height;
            break;
        default:
            break;
    }
    // The box is a rectangle: clipping the text to it is clipping its area.
    DeviceRect limit = FromRect(EffectiveClip(*dc).bounds());
    if (box && (options & ETO_CLIPPED)) limit = Intersect(limit, *box);
    DeviceRect cell;
    if (a.bkMode == OPAQUE && layout.width > 0)
        cell = Intersect(DeviceRect{startX, top, startX + layout.width, top + m.height}, limit);
    RasterizeInk(layout, font.object->log, m, startX, top + m.ascent, cell, limit)
        .paint(*dc, ToRect(cell), PixelFromColorRef(a.textColor), back);

    if (updateCp) {
        double advance = double(layout.width) / ScaleX(*dc);
        const UINT align = a.textAlign & TA_CENTER;
        double moved = align == TA_LEFT ? advance : align == TA_RIGHT ? -advance : 0;
        dc->attr.currentPos.x = RoundToLong(referenceLogical.x + moved);
    }
    return TRUE;
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) {
    if (count < 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    return ExtTextOutA(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    if (!size || count < 0 || (!text && count > 0)) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    DcFont font = RealizeDcFont(*dc);
    if (!font.font) return FailWith(ERROR_FILE_NOT_FOUND, FALSE);
    Layout layout =
        LayOut(*dc, *font.font, std::string_view(text ? text : "", static_cast<std::size_t>(count)), nullptr);
    size->cx = RoundToLong(double(layout.width) / std::fabs(ScaleX(*dc)));
    size->cy = RoundToLong(double(font.font->metrics().height) / std::fabs(ScaleY(*dc)));
    return TRUE;
}
