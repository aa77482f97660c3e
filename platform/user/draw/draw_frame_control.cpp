// DrawFrameControl: push, check and radio buttons, the menu check mark,
// scroll arrows and the caption's close button, in the classic look.
#include <windows.h>

#include <algorithm>

#include "user/draw/brush_fill.h"
#include "user/draw/glyphs.h"

using namespace gdisuite::user;

namespace {

COLORREF GlyphColor(UINT state) {
    return GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
}

// A raised (or, when pushed, sunken) face filled with the button colour.
RECT DrawButtonFace(HDC hdc, const RECT& rect, UINT state) {
    // BF_ADJUST makes DrawEdge return the area inside both borders, where the caller puts its
    // glyph. A 0,0,20,20 button gives 2,2,18,18; pushed, that moves to 3,3,19,19, so the glyph
    // shifts with the press.
    RECT face = rect;
    UINT edge = (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED;
    UINT flags =
        BF_RECT | BF_MIDDLE | BF_ADJUST | ((state & DFCS_FLAT) ? BF_FLAT : 0) | ((state & DFCS_MONO) ? BF_MONO : 0);
    DrawEdge(hdc, &face, edge, flags);
    if (state & DFCS_PUSHED) {
        OffsetRect(&face, 1, 1);
    }
    return face;
}

// The square box of a check box: sunken, white inside (button face when pushed or inactive).
void DrawCheckBox(HDC hdc, const RECT& rect, UINT state) {
    // The largest square that fits, at the left edge and centred vertically: a rectangle 13 wide
    // and 21 high gives a side of 13, starting 4 below the top.
    int side = std::min(rect.right - rect.left, rect.bottom - rect.top);
    RECT box{rect.left, rect.top + (rect.bottom - rect.top - side) / 2, 0, 0};
    box.right = box.left + side;
    box.bottom = box.top + side;
    // BF_ADJUST shrinks the box to its inside, so the fill and the check mark stay clear of the
    // border.
    DrawEdge(hdc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillWithSysColor(hdc, box, (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_3DFACE : COLOR_WINDOW);
    if (state & DFCS_CHECKED) {
        DrawCheckGlyph(hdc, box, GlyphColor(state));
    }
}

void DrawRadio(HDC hdc, const RECT& rect, UINT state) {
    int side = std::min(rect.right - rect.left, rect.bottom - rect.top);
    int x = rect.left;
    int y = rect.top + (rect.bottom - rect.top - side) / 2;
    // The old pen must be selected back before DeleteObject, since a pen still selected in a DC
    // cannot be deleted. The brush belongs to the system and is not deleted.
    auto ring = [hdc](int l, int t, int r, int b, int penColor, int fillColor) {
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(penColor));
        HGDIOBJ oldPen = SelectObject(hdc, pen);
        HGDIOBJ oldBrush = SelectObject(hdc, GetSysColorBrush(fillColor));
        Ellipse(hdc, l, t, r, b);
        SelectObject(hdc, oldBrush);
        SelectObject(hdc, oldPen);
        DeleteObject(pen);
    };
    int inside = (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_3DFACE : COLOR_WINDOW;
    // The order matters: the second ellipse, one pixel smaller on each side, paints over the
    // middle of the first and leaves its rim showing.
    ring(x, y, x + side, y + side, COLOR_3DSHADOW, COLOR_3DHILIGHT);
    ring(x + 1, y + 1, x + side - 1, y + side - 1, COLOR_3DDKSHADOW, inside);
    if (state & DFCS_CHECKED) {
        RECT dot{x, y, x + side, y + side};
        DrawBulletGlyph(hdc, dot, GlyphColor(state));
    }
}

BOOL DrawButton(HDC hdc, const RECT& rect, UINT state) {
    // DFCS_BUTTONCHECK is 0 and has no bit to test, so the check box has to be the last branch.
    if (state & DFCS_BUTTONPUSH) {
        DrawButtonFace(hdc, rect, state);
    } else if (state & DFCS_BUTTONRADIO) {
        DrawRadio(hdc, rect, state);
    } else {
        DrawCheckBox(hdc, rect, state);
    }
    return TRUE;
}

BOOL DrawMenuGlyph(HDC hdc, const RECT& rect, UINT state) {
    // Black on white, as a mask for the caller to combine.
    FillRect(hdc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The low byte holds the kind of glyph; flags such as DFCS_INACTIVE lie above it.
    // DFCS_MENUARROW is 0 and takes the default branch.
    switch (state & 0xFF) {
        case DFCS_MENUCHECK:
            DrawCheckGlyph(hdc, rect, RGB(0, 0, 0));
            break;
        case DFCS_MENUBULLET:
            DrawBulletGlyph(hdc, rect, RGB(0, 0, 0));
            break;
        default:
            DrawArrowGlyph(hdc, rect, ArrowDirection::Right, RGB(0, 0, 0));
            break;
    }
    return TRUE;
}

BOOL DrawScroll(HDC hdc, const RECT& rect, UINT state) {
    RECT face = DrawButtonFace(hdc, rect, state);
    // The order follows the DFCS_SCROLL values: up 0, down 1, left 2, right 3. DFCS_SCROLLCOMBOBOX
    // is 5, and 5 & 3 is 1, the down arrow.
    static constexpr ArrowDirection kDirections[] = {ArrowDirection::Up, ArrowDirection::Down, ArrowDirection::Left,
                                                     ArrowDirection::Right};
    DrawArrowGlyph(hdc, face, kDirections[state & 3], GlyphColor(state));
    return TRUE;
}

BOOL DrawCaption(HDC hdc, const RECT& rect, UINT state) {
    RECT face = DrawButtonFace(hdc, rect, state);
    DrawCloseGlyph(hdc, face, GlyphColor(state));
    return TRUE;
}

}  // namespace

// The rectangle is only read, so it comes back unchanged. An unknown type draws nothing and sets
// the last error.
BOOL WINAPI DrawFrameControl(HDC hdc, LPRECT rect, UINT type, UINT state) {
    if (!rect) {
        return FALSE;
    }
    switch (type) {
        case DFC_BUTTON:
            return DrawButton(hdc, *rect, state);
        case DFC_MENU:
            return DrawMenuGlyph(hdc, *rect, state);
        case DFC_SCROLL:
            return DrawScroll(hdc, *rect, state);
        case DFC_CAPTION:
            return DrawCaption(hdc, *rect, state);
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
    }
}
