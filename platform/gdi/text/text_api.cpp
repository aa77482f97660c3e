// Text output. The reference point and the alignment give the text cell:
// its width is the sum of the advances, its height the font's tmHeight. In
// OPAQUE mode the cell is filled with the background colour first; the ink
// is then written in the text colour. The mix mode does not act on text.
// The "A" calls take Windows-1252 bytes.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdi/last_error.h"
#include "gdi/paint.h"
#include "gdi/text/dc_font.h"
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

Region DeviceBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return Region(Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom));
}

// The ink of every glyph (and the underline and strike-out bars) as spans within `limit`.
std::vector<Span> InkSpans(const Layout& layout, const LOGFONTA& log, const FontMetrics& m, std::int64_t startX,
                           std::int64_t baseline, const RECT& limit) {
    std::vector<Span> spans;
    std::size_t runs = 0;
    for (const PlacedGlyph& placed : layout.glyphs) runs += placed.glyph->ink.size();
    spans.reserve(runs + 2 * static_cast<std::size_t>(m.lineThickness));
    auto push = [&](std::int64_t y, std::int64_t x0, std::int64_t x1) {
        if (y < limit.top || y >= limit.bottom) return;
        x0 = std::max<std::int64_t>(x0, limit.left);
        x1 = std::min<std::int64_t>(x1, limit.right);
        if (x1 > x0) spans.push_back({int(y), int(x0), int(x1)});
    };
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = *placed.glyph;
        const std::int64_t gx = startX + placed.offset + g.left;
        const std::int64_t gy = baseline - g.top;
        for (const GlyphRun& run : g.ink) push(gy + run.row, gx + run.x0, gx + run.x1);
    }
    auto bar = [&](std::int64_t top) {
        for (int t = 0; t < m.lineThickness; ++t) push(top + t, startX, startX + layout.width);
    };
    if (log.lfUnderline) bar(baseline + std::min(m.underlinePosition, std::max(1, m.descent - m.lineThickness)));
    if (log.lfStrikeOut) bar(baseline - m.ascent / 3);
    return spans;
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

    std::optional<Region> box;
    if (rect) {
        DeviceRect r = LogicalToDevice(*dc, *rect);
        box = DeviceBox(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                        std::max(r.top, r.bottom));
    }
    if (box && (options & ETO_OPAQUE)) PaintSolid(*dc, *box, back, R2_COPYPEN);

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
    const bool clippedToBox = box && (options & ETO_CLIPPED);
    if (a.bkMode == OPAQUE && layout.width > 0) {
        Region cell = DeviceBox(startX, top, startX + layout.width, top + m.height);
        PaintSolid(*dc, clippedToBox ? cell.intersected(*box) : cell, back, R2_COPYPEN);
    }
    // The box is a rectangle: clipping the ink to it is clipping its spans.
    RECT limit = EffectiveClip(*dc).bounds();
    if (clippedToBox) {
        const RECT b = box->bounds();
        limit = {std::max(limit.left, b.left), std::max(limit.top, b.top), std::min(limit.right, b.right),
                 std::min(limit.bottom, b.bottom)};
    }
    // Ink is copied, so glyphs that overlap may name a pixel twice.
    PaintSpans(*dc, InkSpans(layout, font.object->log, m, startX, top + m.ascent, limit),
               PixelFromColorRef(a.textColor), R2_COPYPEN);

    if (updateCp) {
        double advance = double(layout.width) / ScaleX(*dc);
        int align = a.textAlign & TA_CENTER;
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
