/*
 * Works out frames, captions, edges and bars from style bits and system metrics, and derives
 * rectangles from them. The surface is the window less frame and caption; the client area is that
 * less menu bar, client edge and scroll bars. AdjustWindowRectEx goes the other way, from client
 * to window, without scroll bars.
 */
#include "user/window/nonclient_geometry.h"

#include <algorithm>
#include <strings.h>

#include "user/menu/menu_bar.h"
#include "user/window/window_table.h"

namespace gdisuite::user {

// The first match wins, from sizing frame to plain border. WS_CAPTION contains both WS_DLGFRAME
// and WS_BORDER, so a captioned window without a sizing frame gets the fixed one.
int FrameThickness(DWORD style, DWORD exStyle) {
    if (style & WS_THICKFRAME) {
        return GetSystemMetrics(SM_CXSIZEFRAME);
    }
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        return GetSystemMetrics(SM_CXFIXEDFRAME);
    }
    if (style & WS_BORDER) {
        return GetSystemMetrics(SM_CXBORDER);
    }
    return 0;
}

int CaptionHeight(DWORD style, DWORD exStyle) {
    // WS_CAPTION is two bits, so the whole mask is compared; a window with just WS_BORDER has no
    // caption.
    if ((style & WS_CAPTION) != WS_CAPTION) {
        return 0;
    }
    return GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

int ClientEdgeWidth(DWORD exStyle) {
    if (exStyle & WS_EX_CLIENTEDGE) {
        return GetSystemMetrics(SM_CXEDGE);
    }
    if (exStyle & WS_EX_STATICEDGE) {
        return GetSystemMetrics(SM_CXBORDER);
    }
    return 0;
}

DWORD EffectiveExStyle(const Window& w) {
    DWORD ex = w.exStyle;
    // The low style bits mean different things to different classes, so DS_MODALFRAME counts only
    // for the dialog class.
    if ((w.style & DS_MODALFRAME) && w.windowClass && strcasecmp(w.windowClass->name.c_str(), "#32770") == 0) {
        ex |= WS_EX_DLGMODALFRAME;
    }
    return ex;
}

RECT SurfaceRectFor(DWORD style, DWORD exStyle, const RECT& windowRect) {
    int frame = FrameThickness(style, exStyle);
    // With frame 4 and caption 19, a window at (100, 100, 400, 300) has the surface (104, 123,
    // 396, 296). The clamps below keep a tiny window's surface at zero size.
    RECT r{windowRect.left + frame, windowRect.top + frame + CaptionHeight(style, exStyle), windowRect.right - frame,
           windowRect.bottom - frame};
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

RECT SurfaceRect(const Window& w) {
    return NeverActivates(w) ? w.windowRect : SurfaceRectFor(w.style, EffectiveExStyle(w), w.windowRect);
}

bool NeverActivates(const Window& w) {
    return (w.style & WS_POPUP) && (w.exStyle & WS_EX_NOACTIVATE);
}

RECT MenuBarRect(const Window& w) {
    if (w.IsChild() || !w.menu) {
        return RECT{};
    }
    RECT surface = SurfaceRect(w);
    int height = MenuBarHeight(w.handle);
    return RECT{surface.left, surface.top, surface.right, std::min(surface.top + height, surface.bottom)};
}

RECT ClientRectFor(const Window& w, const RECT& windowRect) {
    if (w.showState == ShowState::Minimized) {
        // A minimized window has an empty client area at its top left corner.
        return RECT{windowRect.left, windowRect.top, windowRect.left, windowRect.top};
    }
    DWORD ex = EffectiveExStyle(w);
    RECT r = SurfaceRectFor(w.style, ex, windowRect);
    if (!w.IsChild() && w.menu) {
        r.top += MenuBarHeight(w.handle);
    }
    int edge = ClientEdgeWidth(ex);
    r.left += edge;
    r.top += edge;
    r.right -= edge;
    r.bottom -= edge;
    if (w.style & WS_VSCROLL) {
        r.right -= GetSystemMetrics(SM_CXVSCROLL);
    }
    if (w.style & WS_HSCROLL) {
        r.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    }
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

}  // namespace gdisuite::user

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    using namespace gdisuite::user;
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // No window is at hand, so the menu counts as one row. With frame 4, caption 19 and no edge or
    // menu, (0, 0, 200, 100) becomes (-4, -23, 204, 104).
    int frame = FrameThickness(style, exStyle);
    int edge = ClientEdgeWidth(exStyle);
    rect->left -= frame + edge;
    rect->right += frame + edge;
    rect->top -= frame + edge + CaptionHeight(style, exStyle) + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
    rect->bottom += frame + edge;
    return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
    return AdjustWindowRectEx(rect, style, menu, 0);
}
