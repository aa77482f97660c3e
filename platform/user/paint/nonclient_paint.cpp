/*
 * Draws a window's frame and background straight onto its surface. PaintNonClientArea opens a DC
 * for the whole window with the client area cut out, and PaintFrameParts draws into it in window
 * coordinates, from the border inwards. EraseWithClassBrush fills the client area through a DC the
 * caller supplies. The brushes used are stock, system or class brushes, so they are selected and
 * put back but not deleted here.
 */
#include "user/paint/nonclient_paint.h"

#include "user/menu/menu_bar.h"
#include "user/paint/region.h"
#include "user/paint/window_dc.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

void FillSolid(HDC hdc, int left, int top, int width, int height, int sysColor) {
    // PatBlt takes negative sizes and draws the other way, so an edge around a tiny rectangle must
    // be stopped here.
    if (width <= 0 || height <= 0) {
        return;
    }
    HGDIOBJ old = SelectObject(hdc, GetSysColorBrush(sysColor));
    PatBlt(hdc, left, top, width, height, PATCOPY);
    SelectObject(hdc, old);
}

// One ring of a 3D edge: top and left lines in one colour, bottom and right
// in the other; the bottom-right colour owns the top-right and bottom-left corners.
void EdgeRing(HDC hdc, const RECT& r, int topLeft, int bottomRight) {
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    // For a rectangle of 10 by 6 the top line covers x 0 to 8 and the left line y 0 to 4; the
    // bottom and right lines then run the full 10 and 6.
    FillSolid(hdc, r.left, r.top, width - 1, 1, topLeft);
    FillSolid(hdc, r.left, r.top, 1, height - 1, topLeft);
    FillSolid(hdc, r.left, r.bottom - 1, width, 1, bottomRight);
    FillSolid(hdc, r.right - 1, r.top, 1, height, bottomRight);
}

// Window coordinates of a screen rectangle.
RECT ToWindow(const Window& w, RECT r) {
    OffsetRect(&r, -w.windowRect.left, -w.windowRect.top);
    return r;
}

void PaintFrameParts(Window& w, HDC hdc) {
    DWORD ex = EffectiveExStyle(w);
    RECT inner = ToWindow(w, SurfaceRect(w));
    // The plain 1-pixel border. WS_CAPTION contains WS_DLGFRAME, so a window with a caption does
    // not get it.
    if ((w.IsChild() || NeverActivates(w)) && (w.style & WS_BORDER) && !(w.style & (WS_DLGFRAME | WS_THICKFRAME))) {
        RECT whole = ToWindow(w, w.windowRect);
        HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        HGDIOBJ old = SelectObject(hdc, black);
        PatBlt(hdc, whole.left, whole.top, whole.right - whole.left, 1, PATCOPY);
        PatBlt(hdc, whole.left, whole.bottom - 1, whole.right - whole.left, 1, PATCOPY);
        PatBlt(hdc, whole.left, whole.top, 1, whole.bottom - whole.top, PATCOPY);
        PatBlt(hdc, whole.right - 1, whole.top, 1, whole.bottom - whole.top, PATCOPY);
        SelectObject(hdc, old);
    }
    if (!w.IsChild() && w.menu) {
        RECT bar = ToWindow(w, MenuBarRect(w));
        if (bar.bottom > bar.top) {
            PaintMenuBar(w.handle, hdc, bar);
        }
        // The client edge starts below the menu bar, so the bar must be handled before the rings.
        inner.top = bar.bottom;
    }
    // Two rings, the second one pixel further in. The static edge has a single ring and is drawn
    // only without a client edge.
    if (ex & WS_EX_CLIENTEDGE) {
        EdgeRing(hdc, inner, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        RECT second = inner;
        InflateRect(&second, -1, -1);
        EdgeRing(hdc, second, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    } else if (ex & WS_EX_STATICEDGE) {
        EdgeRing(hdc, inner, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    }
    // With both scroll bars, neither covers the square where they meet. It begins at the client
    // area's bottom right corner.
    if ((w.style & WS_VSCROLL) && (w.style & WS_HSCROLL)) {
        RECT client = ToWindow(w, w.clientRect);
        FillSolid(hdc, client.right, client.bottom, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL),
                  COLOR_BTNFACE);
    }
}

}  // namespace

void PaintNonClientArea(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    // Equal rectangles mean that the window has no frame at all.
    if (!w || EqualRect(&w->windowRect, &w->clientRect)) {
        return;
    }
    // The client rectangle is cut out in screen coordinates, so painting the frame leaves the
    // window's content alone.
    Region clientArea(w->clientRect);
    HDC hdc = OpenWindowDC(*w, DCX_WINDOW | DCX_EXCLUDERGN, clientArea.get());
    if (!hdc) {
        return;
    }
    PaintFrameParts(*w, hdc);
    CloseWindowDC(hdc);
}

BOOL EraseWithClassBrush(HWND hwnd, HDC hdc) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !w->windowClass || !hdc) {
        return FALSE;
    }
    HBRUSH brush = w->windowClass->info.hbrBackground;
    auto value = reinterpret_cast<ULONG_PTR>(brush);
    // A class may give a system colour index plus 1 in place of a brush: COLOR_WINDOW + 1 is 6 and
    // selects colour 5. The 1 is added so that colour 0 differs from no brush.
    if (value > 0 && value <= COLOR_MENUBAR + 1) {
        brush = GetSysColorBrush(static_cast<int>(value - 1));
    }
    if (!brush) {
        return FALSE;
    }
    RECT client{0, 0, w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top};
    HGDIOBJ old = SelectObject(hdc, brush);
    // PatBlt wants a width and a height; right and bottom serve as such because the rectangle
    // starts at 0, 0.
    PatBlt(hdc, client.left, client.top, client.right, client.bottom, PATCOPY);
    SelectObject(hdc, old);
    return TRUE;
}

}  // namespace gdisuite::user
