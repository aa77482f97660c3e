// BeginPaint and EndPaint: the update region becomes the DC's clip and is validated.
#include <windows.h>

#include "user/paint/region.h"
#include "user/paint/window_dc.h"
#include "user/window/window_table.h"

using namespace gdisuite::user;

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !ps) {
        return nullptr;
    }
    // The frame is painted first, and the flag is cleared before the send so that the same request
    // is not served twice. The handler may destroy the window, so it is looked up again before
    // use.
    if (w->frameInvalid) {
        w->frameInvalid = false;
        SendMessageA(hwnd, WM_NCPAINT, 1, 0);
        if (!(w = FindWindowObject(hwnd))) {
            return nullptr;
        }
    }
    // The region is copied and the window's own one deleted before WM_ERASEBKGND goes out, so
    // whatever a handler invalidates from then on starts a new update region.
    Region paint = w->update ? Region::CopyOf(w->update) : Region{};
    if (w->update) {
        DeleteObject(w->update);
        w->update = nullptr;
    }
    bool erase = w->erasePending;
    w->erasePending = false;
    w->internalPaint = false;
    paint.Intersect(RECT{0, 0, w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top});

    Region screen = Region::CopyOf(paint.get());
    // The update region is in client coordinates, the DC's clip in screen coordinates. rcPaint is
    // taken from the unmoved one.
    screen.Offset(w->clientRect.left, w->clientRect.top);
    HDC hdc = OpenWindowDC(*w, DCX_INTERSECTRGN, screen.get());
    *ps = PAINTSTRUCT{};
    ps->hdc = hdc;
    ps->rcPaint = paint.Box();
    if (hdc && erase) {
        // A handler that returns 0 has not erased, so fErase tells the painter to do it.
        ps->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    }
    return hdc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (!ps) {
        return FALSE;
    }
    // Only the DC is left to close: BeginPaint has already validated the window.
    return CloseWindowDC(ps->hdc) ? TRUE : FALSE;
}
