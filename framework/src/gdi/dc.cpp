// CDC: the framework's device context over an HDC.
#include <afxwin.h>

#include <memory>

#include "state/handle_map.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {
gdisuite::framework::HandleMap<HDC, CDC>& DcMap() {
    // One map, built on first use, links handles to their CDC objects. The function handed to it
    // clears both handles, which leaves that object's destructor nothing to detach.
    static gdisuite::framework::HandleMap<HDC, CDC> map([](CDC& dc) { dc.m_hDC = dc.m_hAttribDC = nullptr; });
    return map;
}

// Lets callers pass a null object, which reaches GDI as a null handle.
HGDIOBJ HandleOf(const CGdiObject* object) {
    return object ? object->m_hObject : nullptr;
}
}  // namespace

// Deletes a DC that this object created, but only lets go of one that was attached.
CDC::~CDC() {
    if (m_bOwnsDC) {
        DeleteDC();
    } else if (m_hDC != nullptr) {
        Detach();
    }
}

// Fills in the handles directly instead of calling Attach, which would enter the new wrapper as
// permanent.
CDC* PASCAL CDC::FromHandle(HDC hDC) {
    return DcMap().FromHandle(hDC, [](HDC h) {
        auto dc = std::make_unique<CDC>();
        dc->m_hDC = dc->m_hAttribDC = h;
        return dc;
    });
}

// Temporary wrappers handed out by FromHandle end here, so a pointer to one must not be kept for
// later use.
void PASCAL CDC::DeleteTempMap() {
    DcMap().DeleteTemporary();
}

// Refuses null and refuses to replace a DC already held. Ownership is not taken: m_bOwnsDC is left
// alone, and the Create functions set it themselves after success.
BOOL CDC::Attach(HDC hDC) {
    if (hDC == nullptr || m_hDC != nullptr) return FALSE;
    m_hDC = m_hAttribDC = hDC;
    DcMap().SetPermanent(hDC, this);
    return TRUE;
}

// Hands the DC to the caller, who must now release it: with m_bOwnsDC cleared, the destructor will
// not. The map entry goes while the handle is still known.
HDC CDC::Detach() {
    HDC hDC = m_hDC;
    if (hDC != nullptr) DcMap().RemoveHandle(hDC, this);
    m_hDC = m_hAttribDC = nullptr;
    m_bOwnsDC = FALSE;
    return hDC;
}

BOOL CDC::DeleteDC() {
    if (m_hDC == nullptr) return FALSE;
    // Detaching first takes the handle out of the map before the system can give the same value to
    // another DC.
    return ::DeleteDC(Detach());
}

// The object must not hold a DC yet. A null pDC asks for a memory DC compatible with the screen,
// and a failed creation gives a null handle, which Attach rejects.
BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (!Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr))) return FALSE;
    m_bOwnsDC = TRUE;
    return TRUE;
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData) {
    if (!Attach(::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData))) return FALSE;
    m_bOwnsDC = TRUE;
    return TRUE;
}

CWnd* CDC::GetWindow() const {
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}
// Returns a number for RestoreDC that identifies the saved state, or 0 on failure.
int CDC::SaveDC() {
    return ::SaveDC(m_hDC);
}
// A negative number counts back from the latest save, so -1 undoes the last SaveDC; states saved
// after the restored one are discarded.
BOOL CDC::RestoreDC(int nSavedDC) {
    return ::RestoreDC(m_hDC, nSavedDC);
}
// Most queries go to m_hAttribDC and drawing goes to m_hDC. Attach and FromHandle set both to the
// same handle.
int CDC::GetDeviceCaps(int nIndex) const {
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}

// Returns the object that was selected before, not the stock object. If the stock object is not
// available, nothing is selected and the result is null.
CGdiObject* CDC::SelectStockObject(int nIndex) {
    HGDIOBJ stock = ::GetStockObject(nIndex);
    return stock ? CGdiObject::FromHandle(::SelectObject(m_hDC, stock)) : nullptr;
}
// The returned pen is the one replaced. Callers keep it and select it again before they destroy
// the new pen, because a pen should not be deleted while a DC uses it. The brush, font and bitmap
// forms follow the same rule.
CPen* CDC::SelectObject(CPen* pPen) {
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, HandleOf(pPen))));
}
CBrush* CDC::SelectObject(CBrush* pBrush) {
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, HandleOf(pBrush))));
}
CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, HandleOf(pFont))));
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, HandleOf(pBitmap))));
}
int CDC::SelectObject(CRgn* pRgn) {
    // Selecting a region clips to it; the result is the region's type.
    return static_cast<int>(reinterpret_cast<INT_PTR>(::SelectObject(m_hDC, HandleOf(pRgn))));
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, HandleOf(pObject)));
}
// Works on raw handles, so no wrapper is looked up or created for the old object.
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
    return ::SelectObject(m_hDC, hObject);
}
CPen* CDC::GetCurrentPen() const {
    return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}
CBrush* CDC::GetCurrentBrush() const {
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}
CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}
CBitmap* CDC::GetCurrentBitmap() const {
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

COLORREF CDC::GetBkColor() const {
    return ::GetBkColor(m_hAttribDC);
}
// Returns the previous colour, which a caller can use to restore it; the other attribute setters
// likewise return the old value.
COLORREF CDC::SetBkColor(COLORREF crColor) {
    return ::SetBkColor(m_hDC, crColor);
}
int CDC::GetBkMode() const {
    return ::GetBkMode(m_hAttribDC);
}
int CDC::SetBkMode(int nBkMode) {
    return ::SetBkMode(m_hDC, nBkMode);
}
int CDC::GetPolyFillMode() const {
    return ::GetPolyFillMode(m_hAttribDC);
}
int CDC::SetPolyFillMode(int nPolyFillMode) {
    return ::SetPolyFillMode(m_hDC, nPolyFillMode);
}
int CDC::GetROP2() const {
    return ::GetROP2(m_hAttribDC);
}
int CDC::SetROP2(int nDrawMode) {
    return ::SetROP2(m_hDC, nDrawMode);
}
int CDC::GetStretchBltMode() const {
    return ::GetStretchBltMode(m_hAttribDC);
}
int CDC::SetStretchBltMode(int nStretchMode) {
    return ::SetStretchBltMode(m_hDC, nStretchMode);
}
COLORREF CDC::GetTextColor() const {
    return ::GetTextColor(m_hAttribDC);
}
COLORREF CDC::SetTextColor(COLORREF crColor) {
    return ::SetTextColor(m_hDC, crColor);
}
UINT CDC::GetTextAlign() const {
    return ::GetTextAlign(m_hAttribDC);
}
UINT CDC::SetTextAlign(UINT nFlags) {
    return ::SetTextAlign(m_hDC, nFlags);
}
CPoint CDC::GetBrushOrg() const {
    CPoint point;
    ::GetBrushOrgEx(m_hDC, &point);
    return point;
}
// The system fills in the old origin, so the result can be passed back later to undo the change.
CPoint CDC::SetBrushOrg(int x, int y) {
    CPoint old;
    ::SetBrushOrgEx(m_hDC, x, y, &old);
    return old;
}

int CDC::GetMapMode() const {
    return ::GetMapMode(m_hAttribDC);
}
// Comes before the extents are set, since the fixed mapping modes ignore SetWindowExt and
// SetViewportExt.
int CDC::SetMapMode(int nMapMode) {
    return ::SetMapMode(m_hDC, nMapMode);
}
CPoint CDC::GetViewportOrg() const {
    CPoint point;
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return point;
}
CPoint CDC::SetViewportOrg(int x, int y) {
    CPoint old;
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return old;
}
// Moves relative to the present origin but returns the old absolute one, so SetViewportOrg, not a
// second offset, takes the returned point to undo it.
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
    CPoint old;
    ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &old);
    return old;
}
CSize CDC::GetViewportExt() const {
    CSize size;
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}
CSize CDC::SetViewportExt(int cx, int cy) {
    CSize old;
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    return old;
}
CPoint CDC::GetWindowOrg() const {
    CPoint point;
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return point;
}
CPoint CDC::SetWindowOrg(int x, int y) {
    CPoint old;
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return old;
}
// Relative in the same way as OffsetViewportOrg, but in logical units.
CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
    CPoint old;
    ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &old);
    return old;
}
CSize CDC::GetWindowExt() const {
    CSize size;
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}
CSize CDC::SetWindowExt(int cx, int cy) {
    CSize old;
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    return old;
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const {
    ::DPtoLP(m_hAttribDC, lpPoints, nCount);
}
// A RECT is laid out as two points, left-top and right-bottom, so it converts as an array of two.
// The result is not normalized: where the y axis points up, top can end up larger than bottom.
void CDC::DPtoLP(LPRECT lpRect) const {
    ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const {
    ::LPtoDP(m_hAttribDC, lpPoints, nCount);
}
void CDC::LPtoDP(LPRECT lpRect) const {
    ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2);
}

namespace {
// Sizes convert as the distance between two converted points.
void ConvertSize(HDC hDC, LPSIZE lpSize, BOOL(WINAPI* convert)(HDC, LPPOINT, int)) {
    // Subtracting the converted origin cancels any offset. In MM_TEXT with the viewport origin at
    // (10, 20), a device size of 100 by 50 gives the points (-10, -20) and (90, 30), and so 100 by
    // 50 again. A mode with the y axis up turns the sign of cy.
    POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    convert(hDC, points, 2);
    lpSize->cx = points[1].x - points[0].x;
    lpSize->cy = points[1].y - points[0].y;
}
}  // namespace

void CDC::DPtoLP(LPSIZE lpSize) const {
    ConvertSize(m_hAttribDC, lpSize, &::DPtoLP);
}
void CDC::LPtoDP(LPSIZE lpSize) const {
    ConvertSize(m_hAttribDC, lpSize, &::LPtoDP);
}

// The return value is the kind of region, as with the other clipping calls, not a success flag.
int CDC::GetClipBox(LPRECT lpRect) const {
    return ::GetClipBox(m_hDC, lpRect);
}
BOOL CDC::PtVisible(int x, int y) const {
    return ::PtVisible(m_hDC, x, y);
}
// Null removes the clip region. The DC works with a copy, so the caller still owns pRgn and may
// delete it afterwards.
int CDC::SelectClipRgn(CRgn* pRgn) {
    return ::SelectClipRgn(m_hDC, static_cast<HRGN>(HandleOf(pRgn)));
}
// Combines with the present clip region according to nMode; null is accepted only with RGN_COPY.
int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
    return ::ExtSelectClipRgn(m_hDC, static_cast<HRGN>(HandleOf(pRgn)), nMode);
}
int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
}
int CDC::ExcludeClipRect(LPCRECT r) {
    return ExcludeClipRect(r->left, r->top, r->right, r->bottom);
}
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
}
int CDC::IntersectClipRect(LPCRECT r) {
    return IntersectClipRect(r->left, r->top, r->right, r->bottom);
}
// Needs a path already finished with EndPath, and uses it up.
BOOL CDC::SelectClipPath(int nMode) {
    return ::SelectClipPath(m_hDC, nMode);
}

CPoint CDC::GetCurrentPosition() const {
    CPoint point;
    ::GetCurrentPositionEx(m_hAttribDC, &point);
    return point;
}
// LineTo and PolylineTo start from this point and move it on to their end; the old position is
// returned.
CPoint CDC::MoveTo(int x, int y) {
    CPoint old;
    ::MoveToEx(m_hDC, x, y, &old);
    return old;
}
BOOL CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}
// Neither uses nor moves the current position, unlike PolylineTo.
BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    return ::Polyline(m_hDC, lpPoints, nCount);
}
BOOL CDC::PolylineTo(const POINT* lpPoints, int nCount) {
    // The count becomes unsigned, and -1 would turn into 4294967295, so negative counts fail here
    // first.
    return nCount >= 0 && ::PolylineTo(m_hDC, lpPoints, static_cast<DWORD>(nCount));
}

// The right and bottom edges are not painted, so rectangles that share an edge do not overlap.
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(HandleOf(pBrush)));
}
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(HandleOf(pBrush)));
}
// Inverting the same rectangle a second time restores the pixels.
void CDC::InvertRect(LPCRECT lpRect) {
    ::InvertRect(m_hDC, lpRect);
}
BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    return ::DrawIcon(m_hDC, x, y, hIcon);
}
// Drawn by XOR: the same call with the same rectangle removes the focus mark again.
void CDC::DrawFocusRect(LPCRECT lpRect) {
    ::DrawFocusRect(m_hDC, lpRect);
}
// The rectangle is not const because BF_ADJUST shrinks it to the area inside the edge.
BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
    return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}
// Needs no brush, and the background colour is put back for later text output.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    // Opaque text output of nothing fills exactly the rectangle with the colour, as the framework does it.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    // Turns a size into edges: x = 10 and cx = 5 give a right edge of 15, which itself stays
    // unpainted.
    CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

// Outlines with the selected pen and fills with the selected brush, as the other closed shapes do.
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    return ::Rectangle(m_hDC, x1, y1, x2, y2);
}
BOOL CDC::Rectangle(LPCRECT r) {
    return Rectangle(r->left, r->top, r->right, r->bottom);
}
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    return ::Ellipse(m_hDC, x1, y1, x2, y2);
}
BOOL CDC::Ellipse(LPCRECT r) {
    return Ellipse(r->left, r->top, r->right, r->bottom);
}
// x3 and y3 are the width and height of the ellipse that rounds the corners, not a third point.
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}
BOOL CDC::Polygon(const POINT* lpPoints, int nCount) {
    return ::Polygon(m_hDC, lpPoints, nCount);
}
// lpPoints holds the polygons one after another, and lpPolyCounts says how many points belong to
// each: counts 3 and 4 use seven points.
BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount) {
    return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    // A null source suits raster operations that read no source, such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}
// When source and target sizes differ, the mode set with SetStretchBltMode on this DC decides how
// pixels are merged or repeated.
BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop) {
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}
// A point outside the clipping region gives CLR_INVALID instead of a colour.
COLORREF CDC::GetPixel(int x, int y) const {
    return ::GetPixel(m_hDC, x, y);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    return ::SetPixel(m_hDC, x, y, crColor);
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount) {
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}
BOOL CDC::TextOut(int x, int y, const CString& str) {
    // The length comes from the string object, so no terminating null is searched for.
    return TextOut(x, y, str, str.GetLength());
}
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString, UINT nCount, LPINT lpDxWidths) {
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths) {
    return ExtTextOut(x, y, nOptions, lpRect, str, static_cast<UINT>(str.GetLength()), lpDxWidths);
}
// Measures with the font selected at that moment, in logical units, so the font must be selected
// before the call.
CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    CSize size;
    ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
    return size;
}
CSize CDC::GetTextExtent(const CString& str) const {
    return GetTextExtent(str, str.GetLength());
}
// With DT_CALCRECT nothing is drawn and lpRect is changed to fit the text. A count of -1 means the
// text ends at its null.
int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}
int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    return ::GetTextMetricsA(m_hAttribDC, lpMetrics);
}
int CDC::GetTextFace(int nCount, LPSTR lpszFacename) const {
    return ::GetTextFaceA(m_hAttribDC, nCount, lpszFacename);
}
int CDC::GetTextFace(CString& rString) const {
    // The buffer has room for the longest face name of LF_FACESIZE characters, terminator
    // included. ReleaseBuffer then sets the string's length from that terminator.
    int length = GetTextFace(LF_FACESIZE, rString.GetBuffer(LF_FACESIZE));
    rString.ReleaseBuffer();
    return length;
}

// The region is read in logical units. A null region or brush is passed on as a null handle.
BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    return ::FillRgn(m_hDC, static_cast<HRGN>(HandleOf(pRgn)), static_cast<HBRUSH>(HandleOf(pBrush)));
}
BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
    return ::FrameRgn(m_hDC, static_cast<HRGN>(HandleOf(pRgn)), static_cast<HBRUSH>(HandleOf(pBrush)), nWidth, nHeight);
}
BOOL CDC::InvertRgn(CRgn* pRgn) {
    return ::InvertRgn(m_hDC, static_cast<HRGN>(HandleOf(pRgn)));
}
BOOL CDC::PaintRgn(CRgn* pRgn) {
    return ::PaintRgn(m_hDC, static_cast<HRGN>(HandleOf(pRgn)));
}

// From here to EndPath, drawing calls are recorded as a path instead of appearing on the device.
// An earlier path in this DC is discarded.
BOOL CDC::BeginPath() {
    return ::BeginPath(m_hDC);
}
BOOL CDC::EndPath() {
    return ::EndPath(m_hDC);
}
// Drops the path, whether it is still being recorded or already finished.
BOOL CDC::AbortPath() {
    return ::AbortPath(m_hDC);
}
// Joins the end of the figure to its start with a proper corner, which a LineTo back to the start
// would not give. It works only while the path is being recorded.
BOOL CDC::CloseFigure() {
    return ::CloseFigure(m_hDC);
}
// Uses up the finished path, as FillPath does.
BOOL CDC::StrokePath() {
    return ::StrokePath(m_hDC);
}
BOOL CDC::FillPath() {
    return ::FillPath(m_hDC);
}
// Does both in one call because StrokePath followed by FillPath would find the path already gone.
BOOL CDC::StrokeAndFillPath() {
    return ::StrokeAndFillPath(m_hDC);
}
