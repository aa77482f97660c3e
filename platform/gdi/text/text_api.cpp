// Text output. The reference point and the alignment give the text cell:
// its width is the sum of the advances, its height the font's tmHeight. In
// OPAQUE mode the cell is filled with the background colour first; the ink
// is then written in the text colour. The mix mode does not act on text.
// The "A" calls take UTF-8 (kernel/strings/ansi_code_page.h).
#include <windows.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdi/last_error.h"
#include "gdi/paint.h"
#include "gdi/text/dc_font.h"
#include "gdi/text/text_run.h"

using namespace gdisuite::gdi;

namespace {

std::vector<std::int64_t> DeviceAdvances(const DcState& dc, const INT* dx, std::size_t count) {
    std::vector<std::int64_t> advances;
    if (!dx) return advances;
    advances.reserve(count);
    for (std::size_t i = 0; i < count; ++i) advances.push_back(DeviceLengthX(dc, dx[i]));
    return advances;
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
        const RECT b = ToHalfRangeRect(*box);
        PaintSolid(*dc, Region(b.left, b.top, b.right, b.bottom), back, R2_COPYPEN);
    }

    bool updateCp = (a.textAlign & TA_UPDATECP) != 0;
    POINT referenceLogical = updateCp ? a.currentPos : POINT{x, y};
    DevicePoint ref = LogicalToDevice(*dc, referenceLogical);
    const std::string_view chars(text ? text : "", count);
    // Plain text is rasterized once and kept; text with explicit advances
    // only within the clip's reach, placed further below.
    const TextRun* run = dx ? nullptr : CachedTextRun(*font.font, chars, font.object->log);
    std::optional<GlyphLine> line;
    if (!run) line = PlaceGlyphs(*font.font, chars, DeviceAdvances(*dc, dx, count));
    const std::int64_t width = run ? run->width : line->width;

    std::int64_t startX = ref.x;
    switch (a.textAlign & TA_CENTER) {
        case TA_RIGHT:
            startX = ref.x - width;
            break;
        case TA_CENTER:
            startX = ref.x - width / 2;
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
    const Region clip = EffectiveClip(*dc);
    DeviceRect limit = FromRect(clip.bounds());
    // The box is a rectangle: clipping the text to it is clipping its area.
    const bool clippedToBox = box && (options & ETO_CLIPPED);
    if (clippedToBox) limit = Intersect(limit, *box);
    DeviceRect cell;
    if (a.bkMode == OPAQUE && width > 0)
        cell = Intersect(DeviceRect{startX, top, startX + width, top + m.height}, limit);
    std::optional<TextRun> made;
    if (!run) {
        const DeviceRect window{limit.left - startX, limit.top - top, limit.right - startX, limit.bottom - top};
        run = &made.emplace(MakeTextRun(*line, m, font.object->log, window));
    }
    std::optional<Region> boxed;
    if (clippedToBox) {
        const RECT l = ToHalfRangeRect(limit);
        boxed = clip.intersected(Region(l.left, l.top, l.right, l.bottom));
    }
    run->ink.paint(*dc, boxed ? *boxed : clip, {startX, top}, ToHalfRangeRect(cell), PixelFromColorRef(a.textColor),
                   back);

    if (updateCp) {
        double advance = double(width) / ScaleX(*dc);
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
    const GlyphLine line =
        PlaceGlyphs(*font.font, std::string_view(text ? text : "", static_cast<std::size_t>(count)), {});
    size->cx = RoundToLong(double(line.width) / std::fabs(ScaleX(*dc)));
    size->cy = RoundToLong(double(font.font->metrics().height) / std::fabs(ScaleY(*dc)));
    return TRUE;
}
