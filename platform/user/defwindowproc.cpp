// DefWindowProcA: the platform's default answer to every message.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "user/menu/menu_bar.h"
#include "user/paint/nonclient_paint.h"
#include "user/platform_hooks.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_icon.h"
#include "user/window/window_pos.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// The halves are read as signed 16-bit values, so points left of or above the primary screen keep
// their negative coordinates.
POINT PointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// A null text is stored as an empty one. The title goes on to the display driver only for a
// top-level window that already has a native counterpart; for others just the stored text changes.
LRESULT SetText(Window& w, LPCSTR text) {
    w.text = text ? text : "";
    if (IsTopLevel(w) && w.native) {
        if (display::Driver* driver = CurrentDriver()) {
            driver->set_title(w.native, w.text);
        }
    }
    return TRUE;
}

// The size counts the terminating zero and the result does not: "Hello" with size 4 copies "Hel",
// ends it and returns 3.
LRESULT GetText(const Window& w, WPARAM size, LPSTR buffer) {
    if (!buffer || size == 0) {
        return 0;
    }
    std::size_t n = std::min<std::size_t>(w.text.size(), size - 1);
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

// Where on a sizing frame the point lies (HTLEFT ... HTBOTTOMRIGHT), or
// HTNOWHERE. The corners reach along each side as far as a caption button.
LRESULT SizingBorderHit(const Window& w, POINT pt) {
    if (!(w.style & WS_THICKFRAME) || w.showState != ShowState::Normal) {
        return HTNOWHERE;
    }
    const RECT& r = w.windowRect;
    const int frame = FrameThickness(w.style, EffectiveExStyle(w));
    // With a frame of 4 and a caption button 18 wide, corner is 22. A point 2 below the top edge
    // is then HTTOPLEFT when it lies 15 from the left edge, and HTTOP when it lies 30 from it.
    const int corner = frame + GetSystemMetrics(SM_CXSIZE);
    const bool left = pt.x < r.left + frame;
    const bool right = pt.x >= r.right - frame;
    const bool top = pt.y < r.top + frame;
    const bool bottom = pt.y >= r.bottom - frame;
    if (!left && !right && !top && !bottom) {
        return HTNOWHERE;
    }
    const bool nearLeft = pt.x < r.left + corner;
    const bool nearRight = pt.x >= r.right - corner;
    const bool nearTop = pt.y < r.top + corner;
    const bool nearBottom = pt.y >= r.bottom - corner;
    // Corners are tested before sides, because a point in a corner also satisfies at least one of
    // the side tests below.
    if ((top || left) && nearTop && nearLeft) return HTTOPLEFT;
    if ((top || right) && nearTop && nearRight) return HTTOPRIGHT;
    if ((bottom || left) && nearBottom && nearLeft) return HTBOTTOMLEFT;
    if ((bottom || right) && nearBottom && nearRight) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    return top ? HTTOP : HTBOTTOM;
}

// The tests run from the inside out and the first match wins. A point that is in the window but
// matches no part ends up as HTBORDER.
LRESULT HitTest(const Window& w, POINT pt) {
    if (!PtInRect(&w.windowRect, pt)) {
        return HTNOWHERE;
    }
    if (PtInRect(&w.clientRect, pt)) {
        return HTCLIENT;
    }
    RECT bar = MenuBarRect(w);
    if (PtInRect(&bar, pt)) {
        return HTMENU;
    }
    if ((w.style & WS_VSCROLL) && pt.x >= w.clientRect.right && pt.y >= w.clientRect.top &&
        pt.y < w.clientRect.bottom) {
        return HTVSCROLL;
    }
    if ((w.style & WS_HSCROLL) && pt.y >= w.clientRect.bottom && pt.x >= w.clientRect.left &&
        pt.x < w.clientRect.right) {
        return HTHSCROLL;
    }
    // This comes before the caption test, which does not look at pt.x: the left and right frame
    // edges beside the caption would otherwise count as caption.
    if (LRESULT sizing = SizingBorderHit(w, pt); sizing != HTNOWHERE) {
        return sizing;
    }
    // The caption is the band between the top frame and the top of the surface rect. A child
    // window never gets HTCAPTION.
    RECT surface = SurfaceRect(w);
    if (!w.IsChild() && pt.y < surface.top && pt.y >= w.windowRect.top + FrameThickness(w.style, EffectiveExStyle(w))) {
        return HTCAPTION;
    }
    return HTBORDER;
}

LRESULT SysCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
    // The system uses the low four bits of the command itself, so they are masked off before
    // comparing: 0xF032, sent for a double click on the caption, is handled as SC_MAXIMIZE
    // (0xF030).
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            return SendMessageA(hwnd, WM_CLOSE, 0, 0);
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            return 0;
        case SC_MAXIMIZE:
            ShowWindow(hwnd, SW_MAXIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            return 0;
        case SC_KEYMENU:
            // A nonzero lParam is the character typed with Alt. It is replayed as a WM_SYSCHAR
            // with bit 29 set, the flag for Alt being down. Without a character the menu bar is
            // entered with -1 in place of an item index.
            if (lParam) {
                HandleMenuKey(hwnd, WM_SYSCHAR, static_cast<WPARAM>(lParam), 1 << 29);
            } else {
                TrackMenuBar(hwnd, -1, true);
            }
            return 0;
        default:
            return 0;
    }
}

HWND Root(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    Window* root = w ? RootOf(*w) : nullptr;
    return root ? root->handle : nullptr;
}

// Menu keys act on the root window, whichever window in the tree had the focus. Alt+F4 goes out as
// a WM_SYSCOMMAND rather than a direct WM_CLOSE, so the root's procedure can still intercept the
// command.
LRESULT MenuKey(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND root = Root(hwnd);
    if (!root) {
        return 0;
    }
    if (msg == WM_SYSKEYDOWN && wParam == VK_F4 && (lParam & (1 << 29))) {
        SendMessageA(root, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    HandleMenuKey(root, msg, wParam, lParam);
    return 0;
}

LRESULT NonClientButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
    if (hit == HTMENU) {
        int index = MenuBarHitTest(hwnd, PointOf(lParam));
        if (index >= 0) {
            TrackMenuBar(hwnd, index, false);
        }
    } else if (hit == HTCLOSE) {
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
    }
    return 0;
}

// Prepares the DC's text and background colours and returns the brush that matches them. Edits and
// list boxes get the window colour, scroll bars their own, and the rest the button face. The brush
// belongs to the system, so callers must not delete it.
LRESULT ControlColor(UINT msg, HDC hdc) {
    bool field = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
    int background = field ? COLOR_WINDOW : COLOR_BTNFACE;
    if (msg == WM_CTLCOLORSCROLLBAR) {
        background = COLOR_SCROLLBAR;
    }
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

LRESULT MouseActivate(Window& w, WPARAM wParam, LPARAM lParam) {
    // A child asks its parent first, and a nonzero answer stands. Parents that use this default
    // ask their own parents in turn, so an ancestor can refuse activation for the windows below
    // it.
    if (w.IsChild()) {
        if (LRESULT answer = SendMessageA(w.parent, WM_MOUSEACTIVATE, wParam, lParam)) {
            return answer;
        }
    }
    return MA_ACTIVATE;
}

// The system cursor DefWindowProc shows over a non-client part.
LPCSTR NonClientCursor(int hit) {
    switch (hit) {
        case HTLEFT:
        case HTRIGHT:
            return IDC_SIZEWE;
        case HTTOP:
        case HTBOTTOM:
            return IDC_SIZENS;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
        case HTSIZE:
            return IDC_SIZENWSE;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            return IDC_SIZENESW;
        default:
            return IDC_ARROW;
    }
}

LRESULT SetCursorDefault(Window& w, WPARAM wParam, LPARAM lParam) {
    // The parent may set the cursor first; a nonzero answer means it did, and nothing more is done
    // here.
    if (w.IsChild() && SendMessageA(w.parent, WM_SETCURSOR, wParam, lParam)) {
        return TRUE;
    }
    // Over a child, the child's own cursor is its own to set.
    if (reinterpret_cast<HWND>(wParam) != w.handle) {
        return FALSE;
    }
    // The hit code is a signed 16-bit value. Without the cast HTERROR (-2) would arrive as 65534
    // and miss the comparison below.
    const int hit = static_cast<SHORT>(LOWORD(lParam));
    if (hit == HTCLIENT) {
        // Without a class cursor the window sets its own on each move.
        if (!w.windowClass || !w.windowClass->info.hCursor) {
            return FALSE;
        }
        SetCursor(w.windowClass->info.hCursor);
        return TRUE;
    }
    if (hit == HTERROR || hit == HTNOWHERE || hit == HTTRANSPARENT) {
        return FALSE;
    }
    SetCursor(LoadCursorA(nullptr, NonClientCursor(hit)));
    return TRUE;
}

void SendSizeAndMove(HWND hwnd, const WINDOWPOS& wp) {
    // In the order creation sends them.
    if (!(wp.flags & kSwpNoClientSize)) {
        SendMessageA(hwnd, WM_SIZE, SizeType(hwnd), ClientSizeParam(hwnd));
    }
    // The WM_SIZE handler may have destroyed the window, so it is checked again before WM_MOVE.
    if (!(wp.flags & kSwpNoClientMove) && IsWindow(hwnd)) {
        SendMessageA(hwnd, WM_MOVE, 0, ClientPosParam(hwnd));
    }
}

}  // namespace

}  // namespace gdisuite::user

using namespace gdisuite::user;

// Answers by message, mostly through the helpers above. A handle without a window object and a
// message not listed both give 0. Several cases send further messages to the same window, so its
// procedure can be entered again before this call returns.
LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return 0;
    }
    switch (msg) {
        case WM_NCCREATE: {
            auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            // The name may be a resource ordinal instead of a string pointer; reading it as text
            // would then follow an invalid address.
            if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
                SetText(*w, cs->lpszName);
            }
            return TRUE;
        }
        case WM_NCCALCSIZE: {
            // The rect comes in as the window rect and leaves as the client rect.
            // NCCALCSIZE_PARAMS begins with that same rect, so one cast serves both forms of the
            // message.
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (r) {
                *r = ClientRectFor(*w, *r);
            }
            return 0;
        }
        case WM_NCHITTEST:
            return HitTest(*w, PointOf(lParam));
        case WM_NCPAINT:
            PaintNonClientArea(hwnd);
            return 0;
        case WM_NCACTIVATE:
            return TRUE;
        case WM_PAINT: {
            // Nothing is drawn, but the BeginPaint and EndPaint pair validates the update region.
            // Without it WM_PAINT would keep coming back.
            PAINTSTRUCT ps;
            if (BeginPaint(hwnd, &ps)) {
                EndPaint(hwnd, &ps);
            }
            return 0;
        }
        case WM_ERASEBKGND:
            return EraseWithClassBrush(hwnd, reinterpret_cast<HDC>(wParam));
        case WM_SETTEXT:
            return SetText(*w, reinterpret_cast<LPCSTR>(lParam));
        case WM_GETTEXT:
            return GetText(*w, wParam, reinterpret_cast<LPSTR>(lParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            return SysCommand(hwnd, wParam, lParam);
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
            return MenuKey(hwnd, msg, wParam, lParam);
        case WM_NCLBUTTONDOWN:
            return NonClientButtonDown(hwnd, wParam, lParam);
        case WM_MOUSEACTIVATE:
            return MouseActivate(*w, wParam, lParam);
        case WM_SETCURSOR:
            return SetCursorDefault(*w, wParam, lParam);
        case WM_ACTIVATE:
            // Low word only: the high word of wParam carries the minimized state.
            if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hwnd)) {
                SetFocus(hwnd);
            }
            return 0;
        case WM_WINDOWPOSCHANGED: {
            if (auto* wp = reinterpret_cast<const WINDOWPOS*>(lParam)) {
                SendSizeAndMove(hwnd, *wp);
            }
            return 0;
        }
        case WM_RBUTTONUP: {
            // WM_RBUTTONUP carries client coordinates while WM_CONTEXTMENU expects screen
            // coordinates, hence the conversion.
            POINT pt = PointOf(lParam);
            ClientToScreen(hwnd, &pt);
            SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(pt.x, pt.y));
            return 0;
        }
        case WM_CONTEXTMENU:
            // The request climbs from child to parent with wParam unchanged, so an ancestor that
            // handles it can still tell which window was clicked. It stops at the first window
            // that is not a child.
            if (w->IsChild()) {
                SendMessageA(w->parent, WM_CONTEXTMENU, wParam, lParam);
            }
            return 0;
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            return ControlColor(msg, reinterpret_cast<HDC>(wParam));
        case WM_SETICON: {
            // The previous icon is read before the slot is overwritten and is returned, not
            // destroyed, so the sender can dispose of it. Any wParam other than ICON_BIG selects
            // the small icon.
            HICON old = wParam == ICON_BIG ? w->bigIcon : w->smallIcon;
            (wParam == ICON_BIG ? w->bigIcon : w->smallIcon) = reinterpret_cast<HICON>(lParam);
            if (IsTopLevel(*w)) {
                ShowWindowIcon(*w);
            }
            return reinterpret_cast<LRESULT>(old);
        }
        case WM_GETICON:
            return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? w->bigIcon : w->smallIcon);
        case WM_QUERYDRAGICON:
            return reinterpret_cast<LRESULT>(w->bigIcon);
        case WM_SETREDRAW:
            // Redrawing off: the window counts as hidden for painting, but nothing moves or is shown.
            if (wParam) {
                w->style |= WS_VISIBLE;
            } else {
                w->style &= ~static_cast<DWORD>(WS_VISIBLE);
            }
            return 0;
        case WM_CANCELMODE:
            if (GetCapture() == hwnd) {
                ReleaseCapture();
            }
            return 0;
        default:
            return 0;
    }
}
