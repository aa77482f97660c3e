/*
 * Each paint records three four-point figures into one device-context path, renders that path with
 * a red pen and a blue hatched brush, and prints the name of the operation used. A left click
 * draws nothing itself: it changes the mode and invalidates the window, and the next OnDraw reads
 * the mode.
 */
#include "ostrelan_view.h"

#include <array>
#include <cstring>

namespace {

using Figure = std::array<POINT, 4>;

constexpr std::array<Figure, 3> kFigures{{
    {{{20, 20}, {400, 100}, {500, 300}, {100, 200}}},
    {{{450, 50}, {550, 50}, {550, 150}, {450, 150}}},
    {{{50, 250}, {100, 250}, {100, 300}, {50, 300}}},
}};

// CloseFigure joins the last point to the first, so three LineTo calls give four sides and the
// next MoveTo starts a separate figure in the same path.
void RecordFigure(CDC* pDC, const Figure& figure) {
    pDC->MoveTo(figure[0].x, figure[0].y);
    for (std::size_t i = 1; i < figure.size(); ++i) pDC->LineTo(figure[i].x, figure[i].y);
    pDC->CloseFigure();
}

// Renders the recorded path as the mode says and returns the label naming it.
const char* RenderPath(CDC* pDC, int pathMode) {
    // Rendering uses up the recorded path, so exactly one of these calls may run per recording;
    // StrokePath followed by FillPath would find no path left to fill.
    switch (pathMode) {
        case 0:
            pDC->StrokePath();
            return "Stroked Path";
        case 1:
            pDC->FillPath();
            return "Filled Path";
        default:
            pDC->StrokeAndFillPath();
            return "Stroked and Filled Path";
    }
}

}  // namespace

SHELL_IMPLEMENT_VIEW(COstrelanView)

BEGIN_MESSAGE_MAP(COstrelanView, CView)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

COstrelanView::COstrelanView() : m_pathMode(0) {}

void COstrelanView::OnDraw(CDC* pDC) {
    pDC->BeginPath();
    for (const Figure& figure : kFigures) RecordFigure(pDC, figure);
    pDC->EndPath();

    // Declared pen first, brush second: the brush is destroyed first.
    CPen redPen(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* oldPen = pDC->SelectObject(&redPen);
    CBrush blueHatch(HS_DIAGCROSS, RGB(0, 0, 255));
    CBrush* oldBrush = pDC->SelectObject(&blueHatch);

    const char* label = RenderPath(pDC, m_pathMode);
    pDC->TextOut(200, 20, label, static_cast<int>(std::strlen(label)));

    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
}

void COstrelanView::OnLButtonDown(UINT nFlags, CPoint point) {
    if (++m_pathMode > 2) m_pathMode = 0;
    Invalidate(TRUE);
    CView::OnLButtonDown(nFlags, point);
}
