/*
 * Draws fixed axes and labels in logical coordinates, shifted by two origin pairs the view keeps.
 * Each menu command edits one pair in a modal dialog and, on OK, invalidates the view. The next
 * paint applies both pairs before drawing and prints their values.
 */
#include "vastrel_view.h"

#include "origin_dialogs.h"

SHELL_IMPLEMENT_VIEW(CVastrelView)

BEGIN_MESSAGE_MAP(CVastrelView, CView)
ON_COMMAND(32771, &CVastrelView::OnSetViewportOrigin)
ON_COMMAND(32772, &CVastrelView::OnSetWindowOrigin)
END_MESSAGE_MAP()

namespace {

struct Label {
    int x, y;
    const char* text;
};
constexpr Label kAxisLabels[] = {
    {5, 5, "0,0"}, {190, 5, "+X"}, {5, 160, "+Y"}, {380, 5, "400,0"}, {5, 290, "0,300"},
};
constexpr Label kNote[] = {{100, 160, "Values marked on the lines"}, {100, 180, "represent logical coordinates."}};

void WriteText(CDC* pDC, int x, int y, const char* text) {
    pDC->TextOut(x, y, text, lstrlenA(text));
}

// Shows `Dialog` with the pair; on OK stores the edited pair and returns true.
template <class Dialog>
bool EditPair(int& x, int& y) {
    Dialog dialog;
    // Set before DoModal, since the dialog fills its edits from these members as it opens.
    dialog.m_xCoord = x;
    dialog.m_yCoord = y;
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    x = dialog.m_xCoord;
    y = dialog.m_yCoord;
    return true;
}

}  // namespace

CVastrelView::CVastrelView() : m_xViewportOrg(0), m_yViewportOrg(0), m_xWindowOrg(0), m_yWindowOrg(0) {}

void CVastrelView::OnDraw(CDC* pDC) {
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // In the default mapping mode, device = logical - window origin + viewport origin: viewport
    // 50,20 with window 10,10 puts logical 0,0 at pixel 40,10.
    pDC->SetViewportOrg(m_xViewportOrg, m_yViewportOrg);
    pDC->SetWindowOrg(m_xWindowOrg, m_yWindowOrg);

    pDC->MoveTo(0, 0);
    pDC->LineTo(400, 0);
    pDC->MoveTo(0, 0);
    pDC->LineTo(0, 300);

    for (const Label& label : kAxisLabels) {
        WriteText(pDC, label.x, label.y, label.text);
    }
    // wsprintfA does not check the size; the longest text, with two 11-character numbers, takes 42
    // bytes with its terminator.
    char buffer[64];
    wsprintfA(buffer, "Viewport Origin = %d,%d", m_xViewportOrg, m_yViewportOrg);
    WriteText(pDC, 100, 100, buffer);
    wsprintfA(buffer, "Window Origin = %d,%d", m_xWindowOrg, m_yWindowOrg);
    WriteText(pDC, 100, 120, buffer);
    for (const Label& line : kNote) {
        WriteText(pDC, line.x, line.y, line.text);
    }

    // GDI does not delete a pen still selected into a device context, so the old one goes back
    // first.
    pDC->SelectObject(pOldPen);
    pen.DeleteObject();
}

void CVastrelView::OnSetViewportOrigin() {
    if (EditPair<CViewportOriginDialog>(m_xViewportOrg, m_yViewportOrg)) {
        Invalidate(TRUE);
    }
}

void CVastrelView::OnSetWindowOrigin() {
    if (EditPair<CWindowOriginDialog>(m_xWindowOrg, m_yWindowOrg)) {
        Invalidate(TRUE);
    }
}
