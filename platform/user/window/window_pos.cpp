// SetWindowPos, MoveWindow, GetWindowRect, GetClientRect and coordinate mapping.
#include "user/window/window_pos.h"

#include <algorithm>

#include "user/input/focus.h"
#include "user/paint/region.h"
#include "user/paint/update_region.h"
#include "user/platform_hooks.h"
#include "user/window/native_window.h"
#include "user/window/window_table.h"
#include "user/window/window_tree.h"

namespace gdisuite::user {
namespace {

// Child rectangles are kept in screen coordinates, so the whole subtree has to shift whenever an
// ancestor's client area moves. No messages are sent to the descendants.
void MoveDescendants(Window& w, int dx, int dy) {
    for (HWND child : w.children) {
        if (Window* c = PeekWindowObject(child)) {
            OffsetRect(&c->windowRect, dx, dy);
            OffsetRect(&c->clientRect, dx, dy);
            MoveDescendants(*c, dx, dy);
        }
    }
}

// Asks the window procedure for the client rectangle through WM_NCCALCSIZE. The three rectangles
// go out relative to the parent's client area: with its origin at (50,50), a window at screen
// (60,70) is sent as (10,20). The answer in rgrc[0] is shifted back to screen coordinates. Expects
// w.windowRect to hold the new bounds already.
RECT NewClientRect(Window& w, const RECT& oldWindow, const RECT& oldClient, WINDOWPOS& wp) {
    POINT origin = ParentClientOrigin(w);
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = w.windowRect;
    params.rgrc[1] = oldWindow;
    params.rgrc[2] = oldClient;
    for (RECT& r : params.rgrc) {
        OffsetRect(&r, -origin.x, -origin.y);
    }
    params.lppos = &wp;
    SendMessageA(w.handle, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    RECT client = params.rgrc[0];
    OffsetRect(&client, origin.x, origin.y);
    // A window smaller than its frame could yield right < left; this turns that into an empty
    // client area, so widths and heights stay at zero or above.
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

// Decides whether old pixels can be kept after a resize. They can't if the client area sits at a
// new offset inside the window, for instance after the frame grew, or if the class asks for a full
// redraw on the axis that changed.
bool RedrawsWhole(const Window& w, const RECT& oldWindow, const RECT& oldClient) {
    UINT classStyle = w.windowClass ? w.windowClass->info.style : 0;
    bool widthChanged =
        RectWidth(oldClient) != RectWidth(w.clientRect) || RectWidth(oldWindow) != RectWidth(w.windowRect);
    bool heightChanged =
        RectHeight(oldClient) != RectHeight(w.clientRect) || RectHeight(oldWindow) != RectHeight(w.windowRect);
    bool clientShifted = (oldClient.left - oldWindow.left) != (w.clientRect.left - w.windowRect.left) ||
                         (oldClient.top - oldWindow.top) != (w.clientRect.top - w.windowRect.top);
    return clientShifted || ((classStyle & CS_HREDRAW) && widthChanged) || ((classStyle & CS_VREDRAW) && heightChanged);
}

// What became visible of the client area when it grew.
void InvalidateGrowth(Window& w, const RECT& oldClient) {
    // Both rectangles start at (0,0) in client coordinates. Growing from 100x50 to 120x50 leaves
    // the strip from x = 100 to 120; shrinking leaves nothing, and no update is requested.
    Region grown(RECT{0, 0, RectWidth(w.clientRect), RectHeight(w.clientRect)});
    grown.Subtract(RECT{0, 0, RectWidth(oldClient), RectHeight(oldClient)});
    if (!grown.Empty()) {
        ChangeUpdateRegion(w, grown.get(), RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

// Picks the smallest repaint for a finished change, comparing the saved rectangles with the
// current ones. It must run after the rectangles and WS_VISIBLE have been updated.
void Invalidate(Window& w, const RECT& oldWindow, const RECT& oldClient, bool wasVisible, UINT flags) {
    bool visible = w.IsVisible();
    bool moved = oldWindow.left != w.windowRect.left || oldWindow.top != w.windowRect.top;
    bool sized = RectWidth(oldWindow) != RectWidth(w.windowRect) || RectHeight(oldWindow) != RectHeight(w.windowRect);
    Window* parent = PeekWindowObject(w.parent);
    // Here child means that the parent is a window other than the desktop, so there is a parent
    // surface that can be uncovered.
    bool child = parent && !IsDesktop(parent->handle);
    if (!visible) {
        // A hidden child exposes its whole old area of the parent, hence the empty new rectangle.
        if (wasVisible && child) {
            InvalidateUncovered(*parent, oldWindow, RECT{});
        }
        return;
    }
    if (!wasVisible) {
        InvalidateWholeWindow(w);
        return;
    }
    if (child && (moved || sized)) {
        InvalidateUncovered(*parent, oldWindow, w.windowRect);
    }
    // A moved child is repainted in full at its new place. A top-level window that merely moves
    // takes neither branch, as its pixels belong to its own surface.
    if (child && moved) {
        InvalidateWholeWindow(w);
    } else if (sized || (flags & SWP_FRAMECHANGED)) {
        if ((flags & SWP_FRAMECHANGED) || RedrawsWhole(w, oldWindow, oldClient)) {
            InvalidateWholeWindow(w);
        } else {
            InvalidateGrowth(w, oldClient);
            // The frame is drawn again along with the new strip, unless the window has no frame
            // because the client area fills it.
            w.frameInvalid = !EqualRect(&w.windowRect, &w.clientRect);
        }
    }
}

// Moves the window within its parent's children list, which is ordered topmost first, and keeps
// WS_EX_TOPMOST in step with the two topmost values.
void Restack(Window& w, HWND after) {
    Window* parent = PeekWindowObject(w.parent);
    if (!parent) {
        return;
    }
    auto& siblings = parent->children;
    // Removed before the search, so the insert position is right: in [A, B, C], placing A after C
    // gives [B, C], then [B, C, A].
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w.handle), siblings.end());
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        siblings.insert(siblings.begin(), w.handle);
    } else if (after == HWND_BOTTOM) {
        siblings.push_back(w.handle);
    } else {
        auto it = std::find(siblings.begin(), siblings.end(), after);
        // An after handle that isn't a sibling puts the window at the front.
        siblings.insert(it == siblings.end() ? siblings.begin() : it + 1, w.handle);
    }
    if (after == HWND_TOPMOST) {
        w.exStyle |= WS_EX_TOPMOST;
    } else if (after == HWND_NOTOPMOST) {
        w.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    }
}

// Brings the native window in line with the stored state; children are skipped. When the change
// came from the driver, the window isn't raised again, so the display's own action is not echoed
// back.
void SyncTopLevel(Window& w, bool boundsChanged, bool visibilityChanged, bool raised, bool fromDriver) {
    if (!IsTopLevel(w)) {
        return;
    }
    // A minimized window's bounds are not sent to the display. Bounds go before visibility, so a
    // window being shown appears at its new place.
    if (boundsChanged && w.showState != ShowState::Minimized) {
        SyncNativeBounds(w, !fromDriver);
    }
    if (visibilityChanged) {
        SyncNativeVisibility(w);
    }
    if (raised && !fromDriver && w.native && w.IsVisible()) {
        if (display::Driver* driver = CurrentDriver()) {
            driver->raise(w.native);
        }
    }
}

// Positions stay far from int overflow; a top-level window is never larger
// than the maximum tracking size, so its surface stays allocatable.
void KeepInRange(const Window& w, WINDOWPOS& wp) {
    // 1 << 24 is 16777216, so a position plus a size stays near 33 million, far below the int
    // limit. Negative sizes become 0.
    constexpr int kFar = 1 << 24;
    wp.x = std::clamp(wp.x, -kFar, kFar);
    wp.y = std::clamp(wp.y, -kFar, kFar);
    bool topLevel = IsTopLevel(w);
    wp.cx = std::clamp(wp.cx, 0, topLevel ? GetSystemMetrics(SM_CXMAXTRACK) : kFar);
    wp.cy = std::clamp(wp.cy, 0, topLevel ? GetSystemMetrics(SM_CYMAXTRACK) : kFar);
}

}  // namespace

WPARAM SizeType(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    if (!w) {
        return SIZE_RESTORED;
    }
    switch (w->showState) {
        case ShowState::Minimized:
            return SIZE_MINIMIZED;
        case ShowState::Maximized:
            return SIZE_MAXIMIZED;
        default:
            return SIZE_RESTORED;
    }
}

LPARAM ClientSizeParam(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    return w ? MAKELPARAM(RectWidth(w->clientRect), RectHeight(w->clientRect)) : 0;
}

LPARAM ClientPosParam(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    if (!w) {
        return 0;
    }
    POINT origin = ParentClientOrigin(*w);
    // Coordinates can be negative, left of or above the parent's origin. The low 16 bits are kept,
    // so -8 travels as 0xFFF8 and must be read back as signed.
    return MAKELPARAM(static_cast<SHORT>(w->clientRect.left - origin.x),
                      static_cast<SHORT>(w->clientRect.top - origin.y));
}

// The steps run in a fixed order: fill in WINDOWPOS, let the window edit it, update the
// rectangles, restack, change visibility, update the display, invalidate, then notify and
// activate. Coordinates are relative to the parent's client area, while the stored rectangles use
// screen coordinates. The desktop is refused.
BOOL ChangeWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags, bool fromDriver) {
    Window* w = FindWindowObject(hwnd);
    if (!w || IsDesktop(hwnd)) {
        return FALSE;
    }
    POINT origin = ParentClientOrigin(*w);
    WINDOWPOS wp{hwnd, after, x, y, cx, cy, flags};
    // The unused arguments are replaced with the current values, so the handler sees true numbers
    // and the code below needs no special case.
    if (flags & SWP_NOMOVE) {
        wp.x = w->windowRect.left - origin.x;
        wp.y = w->windowRect.top - origin.y;
    }
    if (flags & SWP_NOSIZE) {
        wp.cx = RectWidth(w->windowRect);
        wp.cy = RectHeight(w->windowRect);
    }
    // Showing a visible window or hiding a hidden one is dropped, so it doesn't cause the raising
    // and activation that SWP_SHOWWINDOW brings further down.
    if (((flags & SWP_SHOWWINDOW) && w->IsVisible()) || ((flags & SWP_HIDEWINDOW) && !w->IsVisible())) {
        wp.flags &= ~static_cast<UINT>(SWP_SHOWWINDOW | SWP_HIDEWINDOW);
    }
    // The handler may change the position, size, order or flags, so from here on wp counts and not
    // the arguments. It may also destroy the window or move its parent, hence the new lookup and
    // origin.
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!(w = FindWindowObject(hwnd))) {
            return FALSE;
        }
        origin = ParentClientOrigin(*w);
    }
    KeepInRange(*w, wp);
    // Saved before anything is changed; the later steps compare against these to find out what
    // moved, grew or changed visibility.
    const RECT oldWindow = w->windowRect;
    const RECT oldClient = w->clientRect;
    const bool wasVisible = w->IsVisible();

    w->windowRect = RECT{origin.x + wp.x, origin.y + wp.y, origin.x + wp.x + wp.cx, origin.y + wp.y + wp.cy};
    bool sized = RectWidth(oldWindow) != wp.cx || RectHeight(oldWindow) != wp.cy;
    bool moved = oldWindow.left != w->windowRect.left || oldWindow.top != w->windowRect.top;
    // The procedure is asked again only for a new size or a forced frame change. On a plain move
    // the client area keeps its offset in the window and shifts by the same distance.
    if (sized || (wp.flags & SWP_FRAMECHANGED)) {
        w->clientRect = NewClientRect(*w, oldWindow, oldClient, wp);
        if (!(w = FindWindowObject(hwnd))) {
            return FALSE;
        }
    } else {
        w->clientRect = oldClient;
        OffsetRect(&w->clientRect, w->windowRect.left - oldWindow.left, w->windowRect.top - oldWindow.top);
    }
    // Uses the shift of the client origin, not of the window: if a thicker frame pushes the client
    // area down 20 pixels, the children follow even though the window stayed put.
    MoveDescendants(*w, w->clientRect.left - oldClient.left, w->clientRect.top - oldClient.top);

    bool raised = false;
    if (!(wp.flags & SWP_NOZORDER)) {
        Restack(*w, wp.hwndInsertAfter);
        raised = wp.hwndInsertAfter == HWND_TOP || wp.hwndInsertAfter == HWND_TOPMOST;
    } else if ((wp.flags & SWP_SHOWWINDOW) && !(wp.flags & SWP_NOACTIVATE) && IsTopLevel(*w)) {
        // A top-level window shown with activation comes to the front.
        Restack(*w, HWND_TOP);
        raised = true;
    }
    // Set before the display update and the invalidation, because both read WS_VISIBLE.
    if (wp.flags & SWP_SHOWWINDOW) {
        w->style |= WS_VISIBLE;
    } else if (wp.flags & SWP_HIDEWINDOW) {
        w->style &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    SyncTopLevel(*w, moved || sized || (wp.flags & SWP_FRAMECHANGED), wasVisible != w->IsVisible(), raised, fromDriver);
    if (!(wp.flags & SWP_NOREDRAW)) {
        Invalidate(*w, oldWindow, oldClient, wasVisible, wp.flags);
    }

    // A plain move keeps the client size and sets just the first flag; growing at the right edge
    // sets just the second.
    if (RectWidth(oldClient) == RectWidth(w->clientRect) && RectHeight(oldClient) == RectHeight(w->clientRect)) {
        wp.flags |= kSwpNoClientSize;
    }
    if (oldClient.left == w->clientRect.left && oldClient.top == w->clientRect.top) {
        wp.flags |= kSwpNoClientMove;
    }
    if (wasVisible && !w->IsVisible()) {
        MoveFocusAwayFrom(hwnd);
    }
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    // The move is already done, so a window destroyed by its own handler still counts as success.
    if (!(w = FindWindowObject(hwnd))) {
        return TRUE;
    }
    // Comes last, after the window has heard of its new position. Activation needs a visible
    // top-level window that was shown or restacked, without SWP_NOACTIVATE.
    if (IsTopLevel(*w) && w->IsVisible() && !(wp.flags & SWP_NOACTIVATE) &&
        ((wp.flags & SWP_SHOWWINDOW) || !(wp.flags & SWP_NOZORDER))) {
        SetActiveWindow(hwnd);
    }
    return TRUE;
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

BOOL WINAPI SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    return ChangeWindowPos(hwnd, after, x, y, cx, cy, flags, false);
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    // The null after handle is ignored because of SWP_NOZORDER, and SWP_NOACTIVATE keeps a move
    // from activating the window. Without repaint, Invalidate is skipped.
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !rect) {
        return FALSE;
    }
    *rect = w->windowRect;
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !rect) {
        return FALSE;
    }
    *rect = RECT{0, 0, RectWidth(w->clientRect), RectHeight(w->clientRect)};
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !point) {
        return FALSE;
    }
    point->x += w->clientRect.left;
    point->y += w->clientRect.top;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !point) {
        return FALSE;
    }
    point->x -= w->clientRect.left;
    point->y -= w->clientRect.top;
    return TRUE;
}

// Shifts points by the distance between two client origins; a null window means the desktop. From
// a client area at (100,80) to one at (30,50) the shift is (70,30), so (5,5) becomes (75,35). The
// shift is returned with x in the low word and y in the high word, even when points is null.
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    Window* source = from ? FindWindowObject(from) : &Desktop();
    Window* target = to ? FindWindowObject(to) : &Desktop();
    if (!source || !target) {
        return 0;
    }
    int dx = source->clientRect.left - target->clientRect.left;
    int dy = source->clientRect.top - target->clientRect.top;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    if (count == 0) {
        SetLastError(0);
    }
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}
