// SetRect ... SubtractRect.
#include <windows.h>

#include <algorithm>

namespace {

// Right and bottom are exclusive, so equal edges already mean no pixels, and inverted edges count
// as empty too.
bool EmptyRect(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace

BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) {
        return FALSE;
    }
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT rect) {
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL WINAPI CopyRect(LPRECT dest, const RECT* src) {
    if (!dest || !src) {
        return FALSE;
    }
    *dest = *src;
    return TRUE;
}

// Each side moves, so the width changes by twice dx. Negative values shrink and may invert the
// rectangle: left 0 and right 10 with dx -6 become 6 and 4, which EmptyRect reports as empty.
BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) {
        return FALSE;
    }
    rect->left -= dx;
    rect->top -= dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) {
        return FALSE;
    }
    rect->left += dx;
    rect->top += dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* rect) {
    return (!rect || EmptyRect(*rect)) ? TRUE : FALSE;
}

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
    if (!a || !b) {
        return FALSE;
    }
    return (a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom) ? TRUE : FALSE;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not: {0, 0, 10, 10}
// holds (9, 9) but not (10, 10).
BOOL WINAPI PtInRect(const RECT* rect, POINT point) {
    if (!rect) {
        return FALSE;
    }
    return (point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom) ? TRUE
                                                                                                              : FALSE;
}

BOOL WINAPI IntersectRect(LPRECT dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) {
        return FALSE;
    }
    // Built in a local so that dest may be the same rectangle as a or b. Rectangles that only
    // touch do not intersect: spans 0 to 10 and 10 to 20 give left 10 and right 10, which is
    // empty.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (EmptyRect(r)) {
        *dest = RECT{};
        return FALSE;
    }
    *dest = r;
    return TRUE;
}

BOOL WINAPI UnionRect(LPRECT dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) {
        return FALSE;
    }
    if (EmptyRect(*a) && EmptyRect(*b)) {
        *dest = RECT{};
        return FALSE;
    }
    // An empty rectangle must not take part in the minimum and maximum: {0, 0, 0, 0} would
    // otherwise stretch {5, 5, 10, 10} back to the origin.
    if (EmptyRect(*a)) {
        *dest = *b;
    } else if (EmptyRect(*b)) {
        *dest = *a;
    } else {
        *dest = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                     std::max(a->bottom, b->bottom)};
    }
    return TRUE;
}

// The result is a less b only when b covers a whole side of a; otherwise a.
BOOL WINAPI SubtractRect(LPRECT dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) {
        return FALSE;
    }
    RECT r = *a;
    RECT overlap{};
    // The overlap, not b itself, is compared with a, so b may reach beyond a. With a {0, 0, 10,
    // 10} and b {-5, -5, 20, 4} the overlap is {0, 0, 10, 4}: full width at the top, so the result
    // is {0, 4, 10, 10}.
    if (IntersectRect(&overlap, a, b)) {
        bool fullWidth = overlap.left == a->left && overlap.right == a->right;
        bool fullHeight = overlap.top == a->top && overlap.bottom == a->bottom;
        if (fullWidth && fullHeight) {
            r = RECT{};
        } else if (fullWidth && overlap.top == a->top) {
            r.top = overlap.bottom;
        } else if (fullWidth && overlap.bottom == a->bottom) {
            r.bottom = overlap.top;
        } else if (fullHeight && overlap.left == a->left) {
            r.left = overlap.right;
        } else if (fullHeight && overlap.right == a->right) {
            r.right = overlap.left;
        }
    }
    *dest = r;
    return EmptyRect(r) ? FALSE : TRUE;
}
