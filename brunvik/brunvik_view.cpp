/*
 * Both mouse handlers change a member and invalidate the window; OnDraw reads the two members when
 * it next runs. The left button steps the combine mode, the right one takes the polygon in or out.
 * The regions are built anew at each paint and none is kept.
 */
#include "brunvik_view.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct CombineMode {
    int mode;
    const char* name;
    int next;  // the names' alphabetical order, wrapping round
};

constexpr std::array<CombineMode, 5> kModes{{
    {RGN_AND, "RGN_AND", RGN_COPY},
    {RGN_COPY, "RGN_COPY", RGN_DIFF},
    {RGN_DIFF, "RGN_DIFF", RGN_OR},
    {RGN_OR, "RGN_OR", RGN_XOR},
    {RGN_XOR, "RGN_XOR", RGN_AND},
}};

// A mode missing from the table gives the last entry, RGN_XOR, so the reference is always valid.
const CombineMode& Lookup(int mode) {
    const auto* found =
        std::find_if(kModes.begin(), kModes.end(), [mode](const CombineMode& m) { return m.mode == mode; });
    return found != kModes.end() ? *found : kModes.back();
}

void WriteText(CDC* pDC, int x, int y, const char* text) {
    pDC->TextOut(x, y, text, static_cast<int>(std::strlen(text)));
}

}  // namespace

SHELL_IMPLEMENT_VIEW(CBrunvikView)

BEGIN_MESSAGE_MAP(CBrunvikView, CView)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CBrunvikView::CBrunvikView() : m_bTwoRegions(FALSE), m_nCombineMode(RGN_XOR) {}

void CBrunvikView::OnDraw(CDC* pDC) {
    WriteText(pDC, 400, 20, Lookup(m_nCombineMode).name);
    WriteText(pDC, 400, 40, m_bTwoRegions ? "Two Regions Combined" : "Three Regions Combined");

    CRgn rectangle;
    CRgn ellipse;
    CRgn polygon;
    rectangle.CreateRectRgn(40, 40, 300, 300);
    ellipse.CreateEllipticRgn(160, 160, 550, 300);
    POINT vertices[] = {{120, 20}, {420, 150}, {420, 180}, {130, 230}, {20, 20}};
    polygon.CreatePolygonRgn(vertices, 5, WINDING);

    // The rectangle is first source and destination at once, so the second call works on the first
    // one's result: RGN_DIFF cuts away the ellipse, then the polygon. RGN_COPY keeps the first
    // source, leaving the plain rectangle.
    rectangle.CombineRgn(&rectangle, &ellipse, m_nCombineMode);
    if (!m_bTwoRegions) rectangle.CombineRgn(&rectangle, &polygon, m_nCombineMode);
    {
        CBrush red(RGB(255, 0, 0));
        pDC->FillRgn(&rectangle, &red);
    }
    polygon.DeleteObject();
    ellipse.DeleteObject();
    rectangle.DeleteObject();
}

void CBrunvikView::OnLButtonDown(UINT nFlags, CPoint point) {
    // From RGN_XOR, the starting mode, a click leads to RGN_AND.
    m_nCombineMode = Lookup(m_nCombineMode).next;
    Invalidate(TRUE);
    CView::OnLButtonDown(nFlags, point);
}

void CBrunvikView::OnRButtonDown(UINT nFlags, CPoint point) {
    m_bTwoRegions = !m_bTwoRegions;
    Invalidate(TRUE);
    CView::OnRButtonDown(nFlags, point);
}
