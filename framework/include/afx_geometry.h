// CPoint, CSize and CRect: the platform's POINT, SIZE and RECT with operators.
#pragma once

#include <windows.h>

// Gives the plain POINT, SIZE and RECT arithmetic and comparison without adding data members, so
// the objects can stand wherever the platform's structures are expected. Operand types choose the
// meaning: adding a point or size to a rectangle moves it, adding a RECT pointer widens it by four
// margins, and subtracting two points gives a size. Right and bottom edges lie just outside a
// rectangle. Pointers given to the inline members must not be null. Some CPoint operators are
// defined further down because they need CSize or CRect complete.
class CSize;
class CRect;

class CPoint : public tagPOINT {
public:
    CPoint() : tagPOINT{0, 0} {}
    CPoint(int initX, int initY) : tagPOINT{initX, initY} {}
    CPoint(POINT initPt) : tagPOINT(initPt) {}
    CPoint(SIZE initSize) : tagPOINT{initSize.cx, initSize.cy} {}
    // Unpacks mouse message coordinates as signed 16-bit halves, so positions left of or above the
    // origin stay negative: a low word of 0xFFFB gives x = -5.
    explicit CPoint(LPARAM dwPoint) : tagPOINT{GET_X_LPARAM(dwPoint), GET_Y_LPARAM(dwPoint)} {}

    void Offset(int xOffset, int yOffset) { x += xOffset, y += yOffset; }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }
    void SetPoint(int X, int Y) { x = X, y = Y; }
    void operator+=(SIZE size) { Offset(size); }
    void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) { Offset(point); }
    void operator-=(POINT point) { Offset(-point.x, -point.y); }
    CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator-() const { return CPoint(-x, -y); }
    CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
    // The distance between two points is a size: (10, 8) - (4, 3) gives cx = 6, cy = 5.
    CSize operator-(POINT point) const;
    CRect operator+(const RECT* lpRect) const;
    CRect operator-(const RECT* lpRect) const;
};

class CSize : public tagSIZE {
public:
    CSize() : tagSIZE{0, 0} {}
    CSize(int initCX, int initCY) : tagSIZE{initCX, initCY} {}
    CSize(SIZE initSize) : tagSIZE(initSize) {}
    CSize(POINT initPt) : tagSIZE{initPt.x, initPt.y} {}
    // The SHORT casts keep the sign of each half: 0xFFFF0005 gives cx = 5 and cy = -1, not 65535.
    explicit CSize(DWORD dwSize) : tagSIZE{static_cast<SHORT>(LOWORD(dwSize)), static_cast<SHORT>(HIWORD(dwSize))} {}

    void SetSize(int CX, int CY) { cx = CX, cy = CY; }
    void operator+=(SIZE size) { cx += size.cx, cy += size.cy; }
    void operator-=(SIZE size) { cx -= size.cx, cy -= size.cy; }
    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
    CPoint operator+(POINT point) const { return CPoint(cx + point.x, cy + point.y); }
    CPoint operator-(POINT point) const { return CPoint(cx - point.x, cy - point.y); }
};

inline CSize CPoint::operator-(POINT point) const {
    return CSize(x - point.x, y - point.y);
}

class CRect : public tagRECT {
public:
    CRect() : tagRECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : tagRECT{l, t, r, b} {}
    CRect(const RECT& srcRect) : tagRECT(srcRect) {}
    // Copies the structure, so the pointer need not stay valid afterwards.
    CRect(const RECT* lpSrcRect) : tagRECT(*lpSrcRect) {}
    // The size is added to the corner: point (10, 20) with size (30, 40) gives left 10, top 20,
    // right 40, bottom 60.
    CRect(POINT point, SIZE size) : tagRECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) : tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Negative when right is less than left; NormalizeRect is not applied here.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // Views left and top as a point, which relies on RECT storing them side by side in the order
    // of x and y. The reference is into this rectangle, so writing to it moves the corner, and it
    // must not outlive the rectangle.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
    // Integer division drops the fraction toward zero: edges 0 and 5 give 2, and edges -5 and 0
    // give -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // True for any rectangle without area, also an inverted one, whereas IsRectNull wants four
    // zeros: {5, 5, 5, 9} is empty but not null.
    BOOL IsRectEmpty() const { return left >= right || top >= bottom; }
    BOOL IsRectNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    BOOL PtInRect(POINT point) const {
        // Left and top edges count as inside, right and bottom do not, so rectangles that share an
        // edge never both claim a point. With left 0 and right 10, x = 9 is inside and x = 10 is
        // not. An inverted rectangle contains nothing.
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    void SetRect(int x1, int y1, int x2, int y2) { left = x1, top = y1, right = x2, bottom = y2; }
    void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // The cast selects RECT's own assignment; assigning through CRect's operator= for RECT would
    // come straight back here.
    void CopyRect(const RECT* lpSrcRect) { *static_cast<RECT*>(this) = *lpSrcRect; }
    BOOL EqualRect(const RECT* lpRect) const {
        return left == lpRect->left && top == lpRect->top && right == lpRect->right && bottom == lpRect->bottom;
    }
    // Each side moves outward, so the width grows by 2x and the height by 2y: {10, 10, 20, 20}
    // inflated by (2, 3) becomes {8, 7, 22, 23}.
    void InflateRect(int x, int y) { left -= x, top -= y, right += x, bottom += y; }
    void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    // The four fields are margins for the matching sides, not coordinates of a rectangle.
    void InflateRect(const RECT* lpRect) {
        left -= lpRect->left, top -= lpRect->top, right += lpRect->right, bottom += lpRect->bottom;
    }
    void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
    // Nothing stops the sides from crossing: a width of 10 deflated by 6 leaves left 6 and right 4
    // if it began at 0, which IsRectEmpty reports as empty.
    void DeflateRect(int x, int y) { InflateRect(-x, -y); }
    void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void OffsetRect(int x, int y) { left += x, top += y, right += x, bottom += y; }
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    // The right edge must be moved first, while left still has its old value. With left 10 and
    // right 30, MoveToX(100) adds 90 to right, giving 120, and the width stays 20.
    void MoveToX(int x) { right += x - left, left = x; }
    void MoveToY(int y) { bottom += y - top, top = y; }
    void MoveToXY(int x, int y) { MoveToX(x), MoveToY(y); }
    void MoveToXY(POINT point) { MoveToXY(point.x, point.y); }
    void NormalizeRect();
    BOOL IntersectRect(const RECT* lpRect1, const RECT* lpRect2);
    BOOL UnionRect(const RECT* lpRect1, const RECT* lpRect2);
    BOOL SubtractRect(const RECT* lpRectSrc1, const RECT* lpRectSrc2);

    // Serves plain RECT sources and returns nothing, so it cannot be chained; one CRect assigned
    // to another uses the implicit copy assignment.
    void operator=(const RECT& srcRect) { CopyRect(&srcRect); }
    void operator+=(POINT point) { OffsetRect(point); }
    void operator+=(SIZE size) { OffsetRect(size); }
    void operator+=(const RECT* lpRect) { InflateRect(lpRect); }
    void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
    void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
    void operator-=(const RECT* lpRect) { InflateRect(-lpRect->left, -lpRect->top, -lpRect->right, -lpRect->bottom); }
    // This rectangle is both a source and the destination, so IntersectRect has to allow that
    // overlap.
    void operator&=(const RECT& rect) { IntersectRect(this, &rect); }
    void operator|=(const RECT& rect) { UnionRect(this, &rect); }
    CRect operator+(POINT point) const {
        CRect r(*this);
        r.OffsetRect(point);
        return r;
    }
    CRect operator-(POINT point) const {
        CRect r(*this);
        r.OffsetRect(-point.x, -point.y);
        return r;
    }
    CRect operator+(SIZE size) const {
        CRect r(*this);
        r.OffsetRect(size);
        return r;
    }
    CRect operator-(SIZE size) const {
        CRect r(*this);
        r.OffsetRect(-size.cx, -size.cy);
        return r;
    }
    CRect operator+(const RECT* lpRect) const {
        CRect r(*this);
        r.InflateRect(lpRect);
        return r;
    }
    CRect operator-(const RECT* lpRect) const {
        CRect r(*this);
        r -= lpRect;
        return r;
    }
    CRect operator&(const RECT& rect2) const {
        CRect r;
        r.IntersectRect(this, &rect2);
        return r;
    }
    CRect operator|(const RECT& rect2) const {
        CRect r;
        r.UnionRect(this, &rect2);
        return r;
    }
};

// Equality (and with it !=) of the value types, also against the platform's plain structures.
inline bool operator==(const CPoint& a, const CPoint& b) {
    // Two CPoints need this exact match: with only the POINT overload below, its C++20 reversed
    // form would fit equally well and the comparison would be ambiguous.
    return a.x == b.x && a.y == b.y;
}
inline bool operator==(const CPoint& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}
inline bool operator==(const CSize& a, const CSize& b) {
    return a.cx == b.cx && a.cy == b.cy;
}
inline bool operator==(const CSize& a, const SIZE& b) {
    return a.cx == b.cx && a.cy == b.cy;
}
inline bool operator==(const CRect& a, const CRect& b) {
    // Compares the four edges as stored, so two different empty rectangles are not equal.
    return a.EqualRect(&b) != FALSE;
}
inline bool operator==(const CRect& a, const RECT& b) {
    return a.EqualRect(&b) != FALSE;
}

inline CRect CPoint::operator+(const RECT* lpRect) const {
    return CRect(lpRect) + *this;
}
inline CRect CPoint::operator-(const RECT* lpRect) const {
    // Despite the operand order, this moves the rectangle back by the point: (10, 5) minus {12, 8,
    // 20, 16} gives {2, 3, 10, 11}.
    return CRect(lpRect) - *this;
}
