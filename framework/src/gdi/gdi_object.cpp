// CGdiObject and its kinds. Objects created through a member own their handle.
#include <afxwin.h>

#include <memory>

#include "state/handle_map.h"

// Wraps GDI handles in C++ objects and turns a raw handle back into its object. A create or load
// call passes the new platform handle through Take to Attach, which stores it and records the
// object in the shared map. Detach undoes both, and DeleteObject and the destructor use it before
// they free the handle. FromHandle of each kind goes through CGdiObject::FromHandle, which returns
// the recorded object or a temporary one from MakeTemporary that lasts until DeleteTempMap. An
// object must be empty before it can take a handle.
IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

gdisuite::framework::HandleMap<HGDIOBJ, CGdiObject>& GdiMap() {
    // Clearing m_hObject matters because the destructor calls DeleteObject: with a null handle it
    // does nothing, so dropping a temporary object does not destroy a GDI handle that belongs to
    // someone else.
    static gdisuite::framework::HandleMap<HGDIOBJ, CGdiObject> map([](CGdiObject& o) { o.m_hObject = nullptr; });
    return map;
}

// A temporary object of the handle's own kind, so the kind's FromHandle can return it as such.
std::unique_ptr<CGdiObject> MakeTemporary(HGDIOBJ h) {
    std::unique_ptr<CGdiObject> object;
    switch (::GetObjectType(h)) {
        case OBJ_PEN:
        case OBJ_EXTPEN:
            object = std::make_unique<CPen>();
            break;
        case OBJ_BRUSH:
            object = std::make_unique<CBrush>();
            break;
        case OBJ_FONT:
            object = std::make_unique<CFont>();
            break;
        case OBJ_BITMAP:
            object = std::make_unique<CBitmap>();
            break;
        case OBJ_REGION:
            object = std::make_unique<CRgn>();
            break;
        // Other types, such as palettes, get a plain CGdiObject, which the FromHandle of a derived
        // kind then turns into null.
        default:
            object = std::make_unique<CGdiObject>();
            break;
    }
    // Set directly and not through Attach, which would record the object as the permanent owner of
    // the handle.
    object->m_hObject = h;
    return object;
}

// Takes a handle just made; a failed creation leaves the object empty.
BOOL Take(CGdiObject& object, HGDIOBJ h) {
    // Attach refuses an object that already holds a handle, so the object must be emptied with
    // DeleteObject or Detach before it is created again.
    return h != nullptr && object.Attach(h);
}

}  // namespace

CGdiObject::~CGdiObject() {
    DeleteObject();
}

// The result may be a temporary object, so callers must not keep the pointer past the next
// DeleteTempMap. A null handle gives null.
CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
    return GdiMap().FromHandle(hObject, MakeTemporary);
}

void PASCAL CGdiObject::DeleteTempMap() {
    GdiMap().DeleteTemporary();
}

// Fails on a null handle and on an object that is already in use, so a held handle is never
// overwritten. From here on FromHandle returns this object, even if a temporary one was made for
// the same handle earlier, because the permanent map is searched first.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == nullptr || m_hObject != nullptr) return FALSE;
    m_hObject = hObject;
    GdiMap().SetPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    // The map drops the entry only if it still names this object. If two objects hold the same
    // stock handle, the later Attach owns the entry, and detaching the earlier one leaves it in
    // place.
    if (h != nullptr) GdiMap().RemoveHandle(h, this);
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) return FALSE;
    // Detach runs first, so the map entry is gone before the platform frees the handle and may
    // give its value to a new object. This object ends up empty even if the platform call fails.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const {
    return static_cast<UINT>(::GetObjectType(m_hObject));
}

// Stock handles are shared by the whole process. The destructor still passes them to the
// platform's DeleteObject, which does no harm to a stock object.
BOOL CGdiObject::CreateStockObject(int nIndex) {
    return Take(*this, ::GetStockObject(nIndex));
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    // A constructor has no result to return, so failure becomes an exception. To get FALSE
    // instead, start from an empty pen and call CreatePen.
    if (!CreatePen(nPenStyle, nWidth, crColor)) AfxThrowResourceException();
}
CPen* PASCAL CPen::FromHandle(HPEN hPen) {
    // The cast gives null when the handle is of another kind: a brush handle yields a CBrush,
    // which is not a CPen. It also gives null for a pen handle attached to a plain CGdiObject.
    return dynamic_cast<CPen*>(CGdiObject::FromHandle(hPen));
}
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    return Take(*this, ::CreatePen(nPenStyle, nWidth, crColor));
}
BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) {
    return Take(*this, ::CreatePenIndirect(lpLogPen));
}

CBrush::CBrush(COLORREF crColor) {
    if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}
CBrush::CBrush(int nIndex, COLORREF crColor) {
    if (!CreateHatchBrush(nIndex, crColor)) AfxThrowResourceException();
}
CBrush::CBrush(CBitmap* pBitmap) {
    if (!CreatePatternBrush(pBitmap)) AfxThrowResourceException();
}
CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) {
    return dynamic_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}
BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    return Take(*this, ::CreateSolidBrush(crColor));
}
BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
    return Take(*this, ::CreateHatchBrush(nIndex, crColor));
}
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
    return Take(*this, ::CreateBrushIndirect(lpLogBrush));
}
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    // The null test comes first because the bitmap's handle is read straight from the pointer.
    return pBitmap != nullptr && Take(*this, ::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->m_hObject)));
}
BOOL CBrush::CreateSysColorBrush(int nIndex) {
    // Makes an ordinary solid brush from the colour as it is now, so the object can own and delete
    // it. It does not follow a later change of the system colours.
    return Take(*this, ::CreateSolidBrush(::GetSysColor(nIndex)));
}

CFont* PASCAL CFont::FromHandle(HFONT hFont) {
    return dynamic_cast<CFont*>(CGdiObject::FromHandle(hFont));
}
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    return Take(*this, ::CreateFontIndirectA(lpLogFont));
}
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename) {
    return Take(*this,
                ::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                              nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}
// nPointSize is in tenths of a point, hence 720 for the 72 points of an inch. A size of 120 at 96
// dpi gives 120 * 96 / 720 = 16, stored as -16 because a negative height asks for character height
// without internal leading.
BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC) {
    HDC hDC = pDC ? pDC->m_hDC : ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(hDC, LOGPIXELSY);
    // Only the screen DC obtained here is released, after the resolution has been read; a DC
    // passed in stays with its caller.
    if (pDC == nullptr) ::ReleaseDC(nullptr, hDC);
    LOGFONT lf{};
    lf.lfHeight = -::MulDiv(nPointSize, dpi > 0 ? dpi : 96, 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Cuts a long face name to LF_FACESIZE - 1 characters and ends it with a null.
    lstrcpynA(lf.lfFaceName, lpszFaceName ? lpszFaceName : "", LF_FACESIZE);
    return CreateFontIndirect(&lf);
}

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap) {
    return dynamic_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}
BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName) {
    // The module that holds the resource is looked up first, by the same name and type that the
    // load then uses.
    return Take(*this, ::LoadBitmapA(AfxFindResourceHandle(lpszResourceName, RT_BITMAP), lpszResourceName));
}
BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}
BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    return Take(*this, ::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}
BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap) {
    return lpBitmap != nullptr && CreateBitmap(lpBitmap->bmWidth, lpBitmap->bmHeight, lpBitmap->bmPlanes,
                                               lpBitmap->bmBitsPixel, lpBitmap->bmBits);
}
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return pDC != nullptr && Take(*this, ::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}
DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
    return static_cast<DWORD>(::GetBitmapBits(static_cast<HBITMAP>(m_hObject), static_cast<LONG>(dwCount), lpBits));
}

CRgn* PASCAL CRgn::FromHandle(HRGN hRgn) {
    return dynamic_cast<CRgn*>(CGdiObject::FromHandle(hRgn));
}
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    return Take(*this, ::CreateRectRgn(x1, y1, x2, y2));
}
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) {
    return Take(*this, ::CreateRectRgnIndirect(lpRect));
}
BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    return Take(*this, ::CreateEllipticRgn(x1, y1, x2, y2));
}
BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) {
    return Take(*this, ::CreateEllipticRgnIndirect(lpRect));
}
BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) {
    return Take(*this, ::CreatePolygonRgn(lpPoints, nCount, nMode));
}
BOOL CRgn::CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount, int nPolyFillMode) {
    return Take(*this, ::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}
BOOL CRgn::CreateFromPath(CDC* pDC) {
    // The DC must hold a closed path, and the platform discards that path once it has become a
    // region.
    return pDC != nullptr && Take(*this, ::PathToRegion(pDC->m_hDC));
}
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
    ::SetRectRgn(*this, x1, y1, x2, y2);
}
void CRgn::SetRectRgn(LPCRECT lpRect) {
    SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
// This region must already have a handle, because the platform writes the result into an existing
// region. The return value is the kind of the result, or ERROR, and not a BOOL.
int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
    return ::CombineRgn(*this, pRgn1 ? static_cast<HRGN>(*pRgn1) : nullptr, pRgn2 ? static_cast<HRGN>(*pRgn2) : nullptr,
                        nCombineMode);
}
int CRgn::CopyRgn(const CRgn* pRgnSrc) {
    return ::CombineRgn(*this, pRgnSrc ? static_cast<HRGN>(*pRgnSrc) : nullptr, nullptr, RGN_COPY);
}
BOOL CRgn::EqualRgn(const CRgn* pRgn) const {
    // A null argument compares as unequal without reaching the platform.
    return pRgn != nullptr && ::EqualRgn(*this, static_cast<HRGN>(*pRgn));
}
int CRgn::OffsetRgn(int x, int y) {
    return ::OffsetRgn(*this, x, y);
}
int CRgn::GetRgnBox(LPRECT lpRect) const {
    return ::GetRgnBox(*this, lpRect);
}
BOOL CRgn::PtInRegion(int x, int y) const {
    return ::PtInRegion(*this, x, y);
}
BOOL CRgn::RectInRegion(LPCRECT lpRect) const {
    return ::RectInRegion(*this, lpRect);
}
