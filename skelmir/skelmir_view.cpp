#include "skelmir_view.h"

#include <algorithm>
#include <climits>

#include "graph_line_dialog.h"

SHELL_IMPLEMENT_VIEW(CSkelmirView)

BEGIN_MESSAGE_MAP(CSkelmirView, CView)
ON_COMMAND(32771, &CSkelmirView::OnGraphLine)
END_MESSAGE_MAP()

namespace {

constexpr int kUnit = 100;     // logical units (0.1 mm) per graph unit: one tick
constexpr int kAxisEnd = 500;  // the axes run from -5 to +5 graph units
constexpr int kTickHalf = 10;  // ticks are 2 mm long, centred on their axis

// A graph-unit value in logical units. Values whose product leaves the int
// range keep the direction and stop at its limit.
int ToLogical(int graphUnits) {
    long long logical = static_cast<long long>(graphUnits) * kUnit;
    return static_cast<int>(std::clamp<long long>(logical, INT_MIN, INT_MAX));
}

}  // namespace

CSkelmirView::CSkelmirView() : m_x1(0), m_y1(0), m_x2(0), m_y2(0) {}

void CSkelmirView::OnDraw(CDC* pDC) {
    pDC->SetMapMode(MM_LOMETRIC);
    pDC->SetViewportOrg(250, 200);

    pDC->MoveTo(-kAxisEnd, 0);
    pDC->LineTo(kAxisEnd, 0);
    pDC->MoveTo(0, kAxisEnd);
    pDC->LineTo(0, -kAxisEnd);
    for (int x = -kAxisEnd; x <= kAxisEnd; x += kUnit) {
        pDC->MoveTo(x, kTickHalf);
        pDC->LineTo(x, -kTickHalf);
    }
    for (int y = kAxisEnd; y >= -kAxisEnd; y -= kUnit) {
        pDC->MoveTo(-kTickHalf, y);
        pDC->LineTo(kTickHalf, y);
    }

    CPen pen(PS_SOLID, 5, RGB(255, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(ToLogical(m_x1), ToLogical(m_y1));
    pDC->LineTo(ToLogical(m_x2), ToLogical(m_y2));

    char label[64];
    int length = wsprintfA(label, "(%d,%d)(%d,%d)", m_x1, m_y1, m_x2, m_y2);
    pDC->TextOut(-kAxisEnd, kAxisEnd, label, length);

    pDC->SelectObject(pOldPen);
    pen.DeleteObject();
}

void CSkelmirView::OnGraphLine() {
    CGraphLineDialog dialog;
    dialog.m_x1 = m_x1;
    dialog.m_x2 = m_x2;
    dialog.m_y1 = m_y1;
    dialog.m_y2 = m_y2;
    if (dialog.DoModal() == IDOK) {
        m_x1 = dialog.m_x1;
        m_x2 = dialog.m_x2;
        m_y1 = dialog.m_y1;
        m_y2 = dialog.m_y2;
        Invalidate(TRUE);
    }
}
