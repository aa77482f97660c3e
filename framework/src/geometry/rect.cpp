// CRect's set operations, with the platform's rules: empty rectangles give an
// empty result.
#include <afx.h>

#include <algorithm>

// Normalizes rectangles and computes their intersection, union and difference. The set operations
// copy their inputs into locals and write the result to this object last, so an input may be this
// rectangle itself. Their return value tells whether the result has any area.
void CRect::NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

BOOL CRect::IntersectRect(const RECT* lpRect1, const RECT* lpRect2) {
    CRect a(lpRect1), b(lpRect2);
    // The larger of the near edges and the smaller of the far ones; for inputs that do not meet
    // they cross, and the result is emptied below.
    CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    if (a.IsRectEmpty() || b.IsRectEmpty() || r.IsRectEmpty()) r.SetRectEmpty();
    *this = r;
    return !r.IsRectEmpty();
}

BOOL CRect::UnionRect(const RECT* lpRect1, const RECT* lpRect2) {
    CRect a(lpRect1), b(lpRect2);
    if (a.IsRectEmpty()) {
        *this = b.IsRectEmpty() ? CRect() : b;
    } else if (b.IsRectEmpty()) {
        *this = a;
    } else {
        SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
    }
    return !IsRectEmpty();
}

BOOL CRect::SubtractRect(const RECT* lpRectSrc1, const RECT* lpRectSrc2) {
    CRect a(lpRectSrc1), cut;
    if (!cut.IntersectRect(&a, lpRectSrc2)) {
        *this = a;
        return !IsRectEmpty();
    }
    // Only a cut that spans a whole side shrinks the rectangle.
    if (cut.top == a.top && cut.bottom == a.bottom) {
        // For (0,0,10,10) minus (6,-5,20,20) the cut is (6,0,10,10), so right becomes 6. If the
        // cut covers everything, left moves to right and the result is empty.
        if (cut.left == a.left)
            a.left = cut.right;
        else if (cut.right == a.right)
            a.right = cut.left;
    } else if (cut.left == a.left && cut.right == a.right) {
        if (cut.top == a.top)
            a.top = cut.bottom;
        else if (cut.bottom == a.bottom)
            a.bottom = cut.top;
    }
    *this = a.IsRectEmpty() ? CRect() : a;
    return !IsRectEmpty();
}
