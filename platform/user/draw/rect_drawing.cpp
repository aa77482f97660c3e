// FillRect, FrameRect, InvertRect and DrawFocusRect: rectangles drawn with
// PatBlt, so fills exclude the right and bottom edges as GDI's fills do.
#include <windows.h>

#include "user/draw/brush_fill.h"

using namespace gdisuite::user;

namespace {

bool IsEmpty(const RECT* rect) {
    return rect->right <= rect->left || rect->bottom <= rect->top;
}

}  // namespace

int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    if (!rect) {
        return 0;
    }
    if (IsEmpty(rect)) {
        return 1;
    }
    return PatBltWithBrush(hdc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, brush,
                           PATCOPY);
}

int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    if (!rect) {
        return 0;
    }
    if (IsEmpty(rect)) {
        return 1;
    }
    int w = rect->right - rect->left;
    int h = rect->bottom - rect->top;
    BOOL ok = PatBltWithBrush(hdc, rect->left, rect->top, w, 1, brush, PATCOPY);
    ok = ok && PatBltWithBrush(hdc, rect->left, rect->bottom - 1, w, 1, brush, PATCOPY);
    ok = ok && PatBltWithBrush(hdc, rect->left, rect->top, 1, h, brush, PATCOPY);
    ok = ok && PatBltWithBrush(hdc, rect->right - 1, rect->top, 1, h, brush, PATCOPY);
    return ok;
}

BOOL WINAPI InvertRect(HDC hdc, const RECT* rect) {
    if (!rect) {
        return FALSE;
    }
    return PatBlt(hdc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, DSTINVERT);
}

// Every other pixel of the outline inverted, on the checkerboard of device
// coordinates, so drawing the same rectangle twice removes it.
BOOL WINAPI DrawFocusRect(HDC hdc, const RECT* rect) {
    if (!rect) {
        return FALSE;
    }
    if (IsEmpty(rect)) {
        return TRUE;
    }
    auto dot = [hdc](int x, int y) {
        POINT p{x, y};
        LPtoDP(hdc, &p, 1);
        if (((p.x + p.y) & 1) == 0) {
            PatBlt(hdc, x, y, 1, 1, DSTINVERT);
        }
    };
    const RECT& r = *rect;
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top) {
            dot(x, r.bottom - 1);
        }
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) {
            dot(r.right - 1, y);
        }
    }
    return TRUE;
}
