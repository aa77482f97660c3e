#include "wendlow_view.h"

SHELL_IMPLEMENT_VIEW(CWendlowView)

BEGIN_MESSAGE_MAP(CWendlowView, CView)
ON_COMMAND(ID_MODE_ANISOTROPIC, &CWendlowView::OnModeAnisotropic)
ON_COMMAND(ID_MODE_ISOTROPIC, &CWendlowView::OnModeIsotropic)
ON_WM_SIZE()
ON_UPDATE_COMMAND_UI(ID_MODE_ANISOTROPIC, &CWendlowView::OnUpdateModeAnisotropic)
ON_UPDATE_COMMAND_UI(ID_MODE_ISOTROPIC, &CWendlowView::OnUpdateModeIsotropic)
END_MESSAGE_MAP()

CWendlowView::CWendlowView() : m_nMappingMode(MM_ISOTROPIC) {}

void CWendlowView::OnDraw(CDC* pDC) {
    // A client area without width or height has no pixel to map the figure
    // onto, and the platform refuses a zero viewport extent.
    if (m_cxClient <= 0 || m_cyClient <= 0) return;

    CPen redPen(PS_SOLID, 30, RGB(255, 0, 0));
    CPen* oldPen = pDC->SelectObject(&redPen);
    pDC->SetMapMode(m_nMappingMode);
    // Window extent first: the isotropic fit happens when the viewport extent is set.
    pDC->SetWindowExt(1000, 1000);
    pDC->SetViewportExt(m_cxClient, m_cyClient);
    pDC->Rectangle(50, 50, 950, 950);
    pDC->MoveTo(55, 55);
    pDC->LineTo(945, 945);
    pDC->MoveTo(945, 55);
    pDC->LineTo(55, 945);
    pDC->SelectObject(oldPen);
}

void CWendlowView::OnModeAnisotropic() {
    m_nMappingMode = MM_ANISOTROPIC;
    Invalidate(TRUE);
}

void CWendlowView::OnModeIsotropic() {
    m_nMappingMode = MM_ISOTROPIC;
    Invalidate(TRUE);
}

// No invalidation: the view's class repaints the whole view on every change of size.
void CWendlowView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    m_cxClient = cx;
    m_cyClient = cy;
}

void CWendlowView::OnUpdateModeAnisotropic(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nMappingMode == MM_ANISOTROPIC ? 1 : 0);
}

void CWendlowView::OnUpdateModeIsotropic(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nMappingMode == MM_ISOTROPIC ? 1 : 0);
}
