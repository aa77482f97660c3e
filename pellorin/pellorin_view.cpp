/*
 * A paint runs in layers: khaki ground, optional red bars, then sixteen labelled blue lines, each
 * drawn with its own pen mix mode. The modes combine the pen with the pixels already there, so the
 * lines must come last. A left click flips the bar flag and invalidates the window, and OnDraw
 * then rebuilds every layer.
 */
#include "pellorin_view.h"

#include <array>
#include <cstring>

namespace {

constexpr COLORREF kKhaki = RGB(176, 150, 33);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct MixModeRow {
    const char* label;
    int mode;
};

// Drawing order, top to bottom; not the numeric order of the modes.
constexpr std::array<MixModeRow, 16> kRows{{
    {"R2_BLACK", R2_BLACK},
    {"R2_WHITE", R2_WHITE},
    {"R2_NOP", R2_NOP},
    {"R2_NOT", R2_NOT},
    {"R2_COPYPEN", R2_COPYPEN},
    {"R2_NOTCOPYPEN", R2_NOTCOPYPEN},
    {"R2_MERGEPENNOT", R2_MERGEPENNOT},
    {"R2_MASKPENNOT", R2_MASKPENNOT},
    {"R2_MERGENOTPEN", R2_MERGENOTPEN},
    {"R2_MASKNOTPEN", R2_MASKNOTPEN},
    {"R2_MERGEPEN", R2_MERGEPEN},
    {"R2_NOTMERGEPEN", R2_NOTMERGEPEN},
    {"R2_MASKPEN", R2_MASKPEN},
    {"R2_NOTMASKPEN", R2_NOTMASKPEN},
    {"R2_XORPEN", R2_XORPEN},
    {"R2_NOTXORPEN", R2_NOTXORPEN},
}};

// Six bars, at x = 190, 240 and so on to 440, cross the row lines, which run from 170 to 480. Each
// row so passes over both khaki and red.
void DrawBars(CDC* pDC) {
    CPen redPen(PS_SOLID, 16, kRed);
    CPen* oldPen = pDC->SelectObject(&redPen);
    for (int x = 190; x < 490; x += 50) {
        pDC->MoveTo(x, 10);
        pDC->LineTo(x, 380);
    }
    pDC->SelectObject(oldPen);
}

void DrawRows(CDC* pDC) {
    CPen bluePen(PS_SOLID, 8, kBlue);
    CPen* oldPen = pDC->SelectObject(&bluePen);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // Rows are 20 apart: the last, i = 15, has its text at y = 310 and its line at 320.
        const int top = 10 + 20 * static_cast<int>(i);
        const MixModeRow& row = kRows[i];
        pDC->TextOut(20, top, row.label, static_cast<int>(std::strlen(row.label)));
        // The mode acts on the line below, not on the label. With R2_XORPEN, blue over khaki (176,
        // 150, 33) gives (176, 150, 222), and over a red bar (255, 0, 255).
        pDC->SetROP2(row.mode);
        pDC->MoveTo(170, top + 10);
        pDC->LineTo(480, top + 10);
    }
    // The mix mode stays as the last row left it; the next paint starts afresh.
    pDC->SelectObject(oldPen);
}

}  // namespace

SHELL_IMPLEMENT_VIEW(CPellorinView)

BEGIN_MESSAGE_MAP(CPellorinView, CView)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CPellorinView::CPellorinView() : m_bShowBars(FALSE) {}

void CPellorinView::OnDraw(CDC* pDC) {
    {
        // FillRect takes the brush as an argument, so nothing has to be selected back before the
        // block destroys it.
        CBrush background(kKhaki);
        CRect figure(0, 0, 500, 380);
        pDC->FillRect(&figure, &background);
    }
    if (m_bShowBars) DrawBars(pDC);
    DrawRows(pDC);
}

void CPellorinView::OnLButtonDown(UINT nFlags, CPoint point) {
    m_bShowBars = !m_bShowBars;
    Invalidate(TRUE);
    CView::OnLButtonDown(nFlags, point);
}
