// DrawEdge: up to two one-pixel borders, outer then inner, each with a
// top-left and a bottom-right colour, in the classic 3-D scheme.
#include <windows.h>

#include "user/draw/brush_fill.h"

using namespace gdisuite::user;

namespace {

struct BorderColors {
    int topLeft;
    int bottomRight;
};

// One border: which colours its raised or sunken form takes.
BorderColors OuterColors(UINT edge, UINT flags) {
    // BF_MONO overrides BF_FLAT, and both override the raised or sunken choice. BF_SOFT only
    // changes the shades of the 3-D forms.
    if (flags & BF_MONO) {
        return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    }
    if (flags & BF_FLAT) {
        return {COLOR_3DSHADOW, COLOR_3DSHADOW};
    }
    // The raised bit wins when the sunken one is set too.
    if (edge & BDR_RAISEDOUTER) {
        return {(flags & BF_SOFT) ? COLOR_3DHILIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    }
    return {COLOR_3DSHADOW, COLOR_3DHILIGHT};
}

BorderColors InnerColors(UINT edge, UINT flags) {
    if (flags & BF_MONO) {
        return {COLOR_WINDOW, COLOR_WINDOW};
    }
    if (flags & BF_FLAT) {
        return {COLOR_3DFACE, COLOR_3DFACE};
    }
    if (edge & BDR_RAISEDINNER) {
        return {(flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_3DHILIGHT, COLOR_3DSHADOW};
    }
    return {(flags & BF_SOFT) ? COLOR_3DSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

// Top and left first, then bottom and right over the far corners.
void DrawBorder(HDC hdc, RECT& r, BorderColors colors, UINT sides) {
    // Shrinks `r` by one pixel on each side drawn, so the next border lands just inside. For
    // 0,0,10,10 with all sides, the right column is x = 9 and `r` becomes 1,1,9,9. The top-right
    // and bottom-left corners end in the bottom-right colour because those strips are painted
    // last.
    HBRUSH tl = GetSysColorBrush(colors.topLeft);
    HBRUSH br = GetSysColorBrush(colors.bottomRight);
    int w = r.right - r.left;
    int h = r.bottom - r.top;
    if (w <= 0 || h <= 0) {
        return;
    }
    if (sides & BF_LEFT) {
        PatBltWithBrush(hdc, r.left, r.top, 1, h, tl, PATCOPY);
    }
    if (sides & BF_TOP) {
        PatBltWithBrush(hdc, r.left, r.top, w, 1, tl, PATCOPY);
    }
    if (sides & BF_RIGHT) {
        PatBltWithBrush(hdc, r.right - 1, r.top, 1, h, br, PATCOPY);
    }
    if (sides & BF_BOTTOM) {
        PatBltWithBrush(hdc, r.left, r.bottom - 1, w, 1, br, PATCOPY);
    }
    r.left += (sides & BF_LEFT) ? 1 : 0;
    r.top += (sides & BF_TOP) ? 1 : 0;
    r.right -= (sides & BF_RIGHT) ? 1 : 0;
    r.bottom -= (sides & BF_BOTTOM) ? 1 : 0;
}

}  // namespace

BOOL WINAPI DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags) {
    if (!rect) {
        return FALSE;
    }
    // Borders shrink this copy; the caller's rectangle changes only with BF_ADJUST.
    RECT r = *rect;
    UINT sides = flags & BF_RECT;
    // Each border needs one of its own two bits. EDGE_ETCHED, for example, is a sunken outer and a
    // raised inner border, which together look like a groove.
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        DrawBorder(hdc, r, OuterColors(edge, flags), sides);
    }
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
        DrawBorder(hdc, r, InnerColors(edge, flags), sides);
    }
    // `r` is now what the borders left over, so the fill cannot cover them.
    if (flags & BF_MIDDLE) {
        FillWithSysColor(hdc, r, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE);
    }
    if (flags & BF_ADJUST) {
        *rect = r;
    }
    return TRUE;
}
