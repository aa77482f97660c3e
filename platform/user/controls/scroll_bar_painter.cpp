/*
 * Paints a bar in layers from a geometry and a look: the track, both arrow buttons, then a pressed
 * page area and the thumb over it. ScrollBarSpan turns offsets along the bar into rectangles, so
 * one layout serves both directions. The position comes in with the look, which lets a caller show
 * a drag that is not settled yet.
 */
#include "user/controls/scroll_bar_painter.h"

#include <array>

namespace gdisuite::user {
namespace {

void PaintButtonFace(HDC hdc, RECT rect, bool pressed) {
    FillRect(hdc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    if (pressed) {
        FrameRect(hdc, &rect, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        DrawEdge(hdc, &rect, EDGE_RAISED, BF_RECT);
    }
}

// A small filled triangle pointing up, down, left or right, centred in `rect`.
void PaintArrowGlyph(HDC hdc, RECT rect, bool vertical, bool towardsStart, bool enabled, bool pressed) {
    // A pressed button's arrow moves one pixel right and down, as if pushed in.
    int cx = (rect.left + rect.right) / 2 + (pressed ? 1 : 0);
    int cy = (rect.top + rect.bottom) / 2 + (pressed ? 1 : 0);
    constexpr int kHalf = 3;
    std::array<POINT, 3> points{};
    if (vertical) {
        // The triangle is four rows deep and seven wide. Pointing up, its tip is at cy - 2 and its
        // base at cy + 1; pointing down, the two change places.
        int tip = towardsStart ? cy - 2 : cy + 1;
        int base = towardsStart ? cy + 1 : cy - 2;
        points = {POINT{cx, tip}, POINT{cx - kHalf, base}, POINT{cx + kHalf, base}};
    } else {
        int tip = towardsStart ? cx - 2 : cx + 1;
        int base = towardsStart ? cx + 1 : cx - 2;
        points = {POINT{tip, cy}, POINT{base, cy - kHalf}, POINT{base, cy + kHalf}};
    }
    int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(color));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, GetSysColorBrush(color));
    Polygon(hdc, points.data(), static_cast<int>(points.size()));
    // Both old objects go back before the pen is deleted, since a pen must not be deleted while
    // selected. The brush belongs to the system and is not deleted.
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
}

}  // namespace

RECT ScrollBarSpan(const RECT& bar, bool vertical, int start, int length) {
    if (vertical) {
        return {bar.left, bar.top + start, bar.right, bar.top + start + length};
    }
    return {bar.left + start, bar.top, bar.left + start + length, bar.bottom};
}

void PaintScrollBar(HDC hdc, const RECT& bar, const ScrollBarGeometry& geometry, const ScrollBarLook& look) {
    bool vertical = look.vertical;
    FillRect(hdc, &bar, GetSysColorBrush(COLOR_SCROLLBAR));
    RECT first = ScrollBarSpan(bar, vertical, 0, geometry.arrow);
    RECT last = ScrollBarSpan(bar, vertical, geometry.length - geometry.arrow, geometry.arrow);
    // A bar that is disabled, or has no thumb for want of room or positions, shows grey arrows and
    // a bare track.
    bool active = look.enabled && geometry.thumbLength() > 0;
    PaintButtonFace(hdc, first, look.pressed == ScrollPart::LineUp);
    PaintArrowGlyph(hdc, first, vertical, true, active, look.pressed == ScrollPart::LineUp);
    PaintButtonFace(hdc, last, look.pressed == ScrollPart::LineDown);
    PaintArrowGlyph(hdc, last, vertical, false, active, look.pressed == ScrollPart::LineDown);
    if (!active) {
        return;
    }
    int start = geometry.thumbStart(look.position);
    int thumb = geometry.thumbLength();
    if (look.pressed == ScrollPart::PageUp || look.pressed == ScrollPart::PageDown) {
        bool up = look.pressed == ScrollPart::PageUp;
        // With length 200, arrows of 16 and a 16 pixel thumb at 92, the upper area runs from 16
        // for 76 pixels and the lower from 108 for 76.
        RECT page = up ? ScrollBarSpan(bar, vertical, geometry.arrow, start - geometry.arrow)
                       : ScrollBarSpan(bar, vertical, start + thumb, geometry.length - geometry.arrow - start - thumb);
        FillRect(hdc, &page, GetSysColorBrush(COLOR_3DDKSHADOW));
    }
    // The thumb keeps its raised look while it is dragged.
    PaintButtonFace(hdc, ScrollBarSpan(bar, vertical, start, thumb), false);
}

}  // namespace gdisuite::user
