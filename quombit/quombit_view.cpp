/*
 * Shows a bitmap and lets clicks draw on it. The picture is loaded when the window is created,
 * painted by OnDraw and deleted with the window. Clicks draw straight to the client area and are
 * not recorded, so a repaint loses the outlines.
 */
#include "quombit_view.h"

#include "dib_file.h"

SHELL_IMPLEMENT_VIEW(CQuombitView)

BEGIN_MESSAGE_MAP(CQuombitView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr int kPictureWidth = 500;
constexpr int kPictureHeight = 300;

struct Outline {
    int left, top, right, bottom;
};
// 40 pixels apart, so the 20-pixel bands never overlap.
constexpr Outline kOutlines[] = {{40, 40, 450, 270}, {80, 80, 410, 230}, {120, 120, 370, 190}};

}  // namespace

CQuombitView::CQuombitView() : m_pDibFile(nullptr) {}

int CQuombitView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    m_pDibFile = new CDibFile("backgrnd.bmp");
    // Any failed load ends here; creation still succeeds, and OnDraw then skips the picture.
    if (!m_pDibFile->IsValid()) {
        MessageBox("Couldn't find backgrnd.bmp.", "Tarquel Error", MB_OK | MB_ICONWARNING);
    }
    return 0;
}

void CQuombitView::OnDestroy() {
    CView::OnDestroy();
    delete m_pDibFile;
    m_pDibFile = nullptr;
}

void CQuombitView::OnDraw(CDC* pDC) {
    if (m_pDibFile && m_pDibFile->IsValid()) {
        ::StretchDIBits(pDC->m_hDC, 0, 0, kPictureWidth, kPictureHeight, 0, 0, kPictureWidth, kPictureHeight,
                        m_pDibFile->GetBits(), m_pDibFile->GetInfo(), DIB_RGB_COLORS, SRCCOPY);
    }
}

void CQuombitView::OnLButtonDown(UINT nFlags, CPoint point) {
    CClientDC dc(this);
    CPen pen(PS_SOLID, 20, RGB(0, 0, 255));
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    // The blue pen flips only the blue bits: white turns yellow, and a second click restores it.
    dc.SetROP2(R2_XORPEN);
    for (const Outline& r : kOutlines) {
        dc.Rectangle(r.left, r.top, r.right, r.bottom);
    }
    // The pen must leave the dc before its destructor runs.
    dc.SelectObject(pOldPen);
    CView::OnLButtonDown(nFlags, point);
}
