// CDC and the window device contexts CPaintDC, CClientDC and CWindowDC.
#pragma once

#include <windows.h>

#include "afx.h"
#include "afx_gdiobject.h"

class CWnd;

// Wraps one GDI device context, and the drawing members work on the state held in it: selected
// objects, colours, mapping, clipping, current position and path. An object starts with null
// handles and gets a context from Attach, a Create call or a derived class's constructor. Who ends
// the context depends on how it was obtained, so the copy operations are deleted: two objects
// holding one handle would both try to end it.
class CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    CDC() = default;
    ~CDC() override;  // deletes a device context that CreateCompatibleDC or CreateDC made
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    operator HDC() const { return m_hDC; }
    // An object with no context returns null here. The member is read without a test of the object
    // pointer, so the pointer itself must be valid.
    HDC GetSafeHdc() const { return m_hDC; }
    // The permanent CDC of the handle, or a temporary one until the next idle time.
    static CDC* PASCAL FromHandle(HDC hDC);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL DeleteDC();
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData);
    CWnd* GetWindow() const;
    int SaveDC();
    // Takes a value that SaveDC returned, or a negative number counted back from the latest save,
    // -1 being the last. Restoring an older state drops the newer ones: after saves 1 and 2,
    // RestoreDC(1) leaves neither to restore.
    BOOL RestoreDC(int nSavedDC);
    int GetDeviceCaps(int nIndex) const;
    // A constant and not virtual, so code that tests it through a CDC takes its screen branch.
    BOOL IsPrinting() const { return FALSE; }

    // Objects
    CGdiObject* SelectStockObject(int nIndex);
    // The typed overloads give back the previous object as the same type, without a cast. Keep
    // that result and select it again before the new object is destroyed, because GDI objects must
    // not be deleted while a context holds them.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    // GDI accepts a bitmap only in a memory context, and in one context at a time.
    CBitmap* SelectObject(CBitmap* pBitmap);
    int SelectObject(CRgn* pRgn);  // the region type, as SelectClipRgn returns it
    CGdiObject* SelectObject(CGdiObject* pObject);
    // Takes raw handles. A bare nullptr matches this and the pointer overloads equally well, so
    // such a call does not compile.
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // Attributes
    COLORREF GetBkColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    int GetBkMode() const;
    int SetBkMode(int nBkMode);
    int GetPolyFillMode() const;
    int SetPolyFillMode(int nPolyFillMode);
    int GetROP2() const;
    int SetROP2(int nDrawMode);
    int GetStretchBltMode() const;
    int SetStretchBltMode(int nStretchMode);
    COLORREF GetTextColor() const;
    COLORREF SetTextColor(COLORREF crColor);
    UINT GetTextAlign() const;
    UINT SetTextAlign(UINT nFlags);
    CPoint GetBrushOrg() const;
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }

    // Mapping
    int GetMapMode() const;
    int SetMapMode(int nMapMode);
    CPoint GetViewportOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    // Moves the origin relative to where it is: from (10, 20), an offset of (5, -5) leads to (15,
    // 15).
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize GetViewportExt() const;
    // Extents take effect only in MM_ISOTROPIC and MM_ANISOTROPIC, and in MM_ISOTROPIC the window
    // extent must be set first. With both origins at 0, window extent 1000 and viewport extent
    // 200, logical 500 lands on device 100.
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize GetWindowExt() const;
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    // Converts in place. In a mapping mode whose y axis points up, top comes out greater than
    // bottom, so normalize the rectangle before testing points against it.
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;

    // Clipping
    int GetClipBox(LPRECT lpRect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    // The region is in device units, whereas the clip rectangle calls below take logical ones. GDI
    // clips with a copy, so the caller still owns pRgn.
    int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    BOOL SelectClipPath(int nMode);

    // Lines
    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // Starts at the current position, leaves out the end pixel and makes the end point the new
    // current position. Polyline neither uses nor moves that position; PolylineTo does both.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL PolylineTo(const POINT* lpPoints, int nCount);

    // Simple drawing
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }
    // Drawn by XOR, so a second call with the same rectangle erases the first.
    void DrawFocusRect(LPCRECT lpRect);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    // Takes a size, not a second corner: (10, 20, 30, 40) means the rectangle from (10, 20) to
    // (40, 60).
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);

    // Shapes
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    // lpPolyCounts has nCount entries and lpPoints holds their sum: counts {3, 4} with nCount 2
    // need 7 points.
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount);

    // Bitmaps
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
    // GDI also reports CLR_INVALID for a point outside the clipping region, so FALSE need not mean
    // that the context is unusable.
    BOOL SetPixelV(int x, int y, COLORREF crColor) { return SetPixel(x, y, crColor) != CLR_INVALID; }

    // Text
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString, UINT nCount, LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths);
    // Measures with the font selected at the time, so select the font before measuring.
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    // lpRect is not const because DT_CALCRECT makes the call write the measured size into it
    // instead of drawing.
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    int GetTextFace(int nCount, LPSTR lpszFacename) const;
    int GetTextFace(CString& rString) const;

    // Regions
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    BOOL InvertRgn(CRgn* pRgn);
    BOOL PaintRgn(CRgn* pRgn);

    // Paths
    BOOL BeginPath();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL CloseFigure();
    BOOL StrokePath();
    BOOL FillPath();
    // Filling or stroking uses up the path, so FillPath followed by StrokePath has nothing left to
    // outline; this call does both at once. The path must have been finished with EndPath.
    BOOL StrokeAndFillPath();

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;

protected:
    BOOL m_bOwnsDC = FALSE;  // made by CreateCompatibleDC / CreateDC: deleted by the destructor
};

// For use inside a WM_PAINT handler, normally as a local variable, so that leaving the scope ends
// the painting. BeginPaint validates the update region; without it Windows keeps sending WM_PAINT.
class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    // When this throws, the destructor of CPaintDC does not run, so no EndPaint follows a
    // BeginPaint that failed.
    explicit CPaintDC(CWnd* pWnd);  // BeginPaint; throws CResourceException when it fails
    ~CPaintDC() override;           // EndPaint

    // EndPaint needs the structure that BeginPaint filled, so it lives as long as the object. Its
    // rcPaint bounds the area to redraw.
    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

// Has its origin at the top left of the client area and can be used outside WM_PAINT. Keep it
// short-lived, since the context is held until the destructor runs.
class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);  // GetDC; throws CResourceException when it fails
    ~CClientDC() override;           // ReleaseDC

protected:
    HWND m_hWnd;
};

// Has its origin at the top left of the whole window, so the caption and borders can be drawn on
// too.
class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);  // GetWindowDC; throws CResourceException when it fails
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
