/*
 * Paints the khaki, then the optional lines, then the tiles; the order matters because many of the
 * raster operations combine with the pixels already there. Each mouse handler flips one flag and
 * invalidates the window, and OnDraw reads both flags when it next runs. The drawing objects live
 * for one paint only.
 */
#include "dorvane_view.h"

#include <array>
#include <optional>

namespace {

constexpr COLORREF kKhaki = RGB(176, 150, 33);
constexpr int kTileSize = 80;

struct Tile {
    int x, y;
    DWORD rop;
};

// The fifteen named codes in alphabetical order, three rows of five.
constexpr std::array<Tile, 15> kTiles{{
    {10, 10, BLACKNESS},
    {100, 10, DSTINVERT},
    {190, 10, MERGECOPY},
    {280, 10, MERGEPAINT},
    {370, 10, NOTSRCCOPY},
    {10, 100, NOTSRCERASE},
    {100, 100, PATCOPY},
    {190, 100, PATINVERT},
    {280, 100, PATPAINT},
    {370, 100, SRCAND},
    {10, 190, SRCCOPY},
    {100, 190, SRCERASE},
    {190, 190, SRCINVERT},
    {280, 190, SRCPAINT},
    {370, 190, WHITENESS},
}};

void DrawLines(CDC* pDC) {
    CPen redPen(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* oldPen = pDC->SelectObject(&redPen);
    // Ten lines, at y = 0, 35 and so on to 315; 350 ends the loop.
    for (int y = 0; y < 350; y += 35) {
        pDC->MoveTo(0, y);
        pDC->LineTo(500, y);
    }
    pDC->SelectObject(oldPen);
}

}  // namespace

SHELL_IMPLEMENT_VIEW(CDorvaneView)

BEGIN_MESSAGE_MAP(CDorvaneView, CView)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CDorvaneView::CDorvaneView() : m_bShowLines(FALSE), m_bUseHatchBrush(FALSE) {}

void CDorvaneView::OnDraw(CDC* pDC) {
    {
        CBrush background(kKhaki);
        CRect area(0, 0, 500, 350);
        pDC->FillRect(&area, &background);
    }
    if (m_bShowLines) DrawLines(pDC);

    CDC memoryDC;
    memoryDC.CreateCompatibleDC(pDC);
    CBitmap bitmap;
    bitmap.LoadBitmap(IDB_DORVANE_TILE);
    CBitmap* oldBitmap = memoryDC.SelectObject(&bitmap);

    // Without the hatch the pattern is the paint context's default white brush.
    std::optional<CBrush> hatch;
    CBrush* oldBrush = nullptr;
    // The brush affects only the codes that use a pattern, such as PATCOPY. MERGECOPY is source
    // AND pattern, so with the white default it shows the plain source.
    if (m_bUseHatchBrush) {
        hatch.emplace(HS_CROSS, RGB(0, 0, 0));
        oldBrush = pDC->SelectObject(&*hatch);
    }
    for (const Tile& tile : kTiles) pDC->BitBlt(tile.x, tile.y, kTileSize, kTileSize, &memoryDC, 0, 0, tile.rop);
    // The old brush goes back first, since a brush must not be deleted while selected.
    if (hatch) {
        pDC->SelectObject(oldBrush);
        hatch.reset();
    }

    // Likewise, the bitmap must leave the memory context before it can be deleted.
    memoryDC.SelectObject(oldBitmap);
    bitmap.DeleteObject();
    memoryDC.DeleteDC();
}

void CDorvaneView::OnLButtonDown(UINT nFlags, CPoint point) {
    m_bUseHatchBrush = !m_bUseHatchBrush;
    Invalidate(TRUE);
    CView::OnLButtonDown(nFlags, point);
}

void CDorvaneView::OnRButtonDown(UINT nFlags, CPoint point) {
    m_bShowLines = !m_bShowLines;
    Invalidate(TRUE);
    CView::OnRButtonDown(nFlags, point);
}
