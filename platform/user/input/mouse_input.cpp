/*
 * Carries a mouse event to a queued message in fixed steps: record the pointer and buttons, choose
 * the target, send WM_SETCURSOR, offer activation on a press, then post. Client messages carry
 * client coordinates and key flags; non-client ones carry screen coordinates and the hit code. The
 * sent messages run program code at once, which may destroy the target in between.
 */
#include "user/input/mouse_input.h"

#include "user/input/double_click.h"
#include "user/input/focus.h"
#include "user/input/key_state.h"
#include "user/message/message_queue.h"
#include "user/system/cursor_clip.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

using Kind = display::Event::Kind;
using Button = DoubleClickTracker::Button;

// One tracker serves the whole program, so a press in another window replaces the remembered one.
DoubleClickTracker& DoubleClicks() {
    static DoubleClickTracker tracker;
    return tracker;
}

struct Target {
    HWND hwnd = nullptr;
    LRESULT hit = HTNOWHERE;
};

// The deepest visible window under the point whose WM_NCHITTEST does not say
// HTTRANSPARENT; a disabled window stops the search with HTERROR.
Target HitTestTree(Window& w, POINT pt) {
    if (!w.IsEnabled()) {
        return Target{w.handle, HTERROR};
    }
    // Children are tried only when the point is in the client area, so a child never takes a hit
    // on its parent's frame.
    if (PtInRect(&w.clientRect, pt)) {
        // The loop runs over a copy, because WM_NCHITTEST handlers called inside it may create,
        // destroy or reorder children. For the same reason each handle is looked up afresh.
        for (HWND child : std::vector<HWND>(w.children)) {
            Window* c = PeekWindowObject(child);
            if (c && c->IsVisible() && PtInRect(&c->windowRect, pt)) {
                Target t = HitTestTree(*c, pt);
                // An empty target means the child answered HTTRANSPARENT, so the search goes on
                // with its siblings and ends at w itself. A disabled child does return its handle,
                // which stops the search.
                if (t.hwnd) {
                    return t;
                }
            }
        }
    }
    LRESULT hit = SendMessageA(w.handle, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    if (hit == HTTRANSPARENT) {
        return Target{};
    }
    return Target{w.handle, hit};
}

// The result indexes the four tables below, so their order must stay left, right, middle. Any
// other button value counts as left.
UINT ButtonIndex(display::MouseButton b) {
    switch (b) {
        case display::MouseButton::Right:
            return 1;
        case display::MouseButton::Middle:
            return 2;
        default:
            return 0;
    }
}

constexpr UINT kButtonVk[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
constexpr UINT kDownMessage[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr UINT kNcDownMessage[] = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
constexpr Button kButtons[] = {Button::Left, Button::Right, Button::Middle};

WPARAM MouseKeyFlags() {
    WPARAM flags = 0;
    if (IsKeyDown(VK_LBUTTON)) {
        flags |= MK_LBUTTON;
    }
    if (IsKeyDown(VK_RBUTTON)) {
        flags |= MK_RBUTTON;
    }
    if (IsKeyDown(VK_MBUTTON)) {
        flags |= MK_MBUTTON;
    }
    if (IsKeyDown(VK_SHIFT)) {
        flags |= MK_SHIFT;
    }
    if (IsKeyDown(VK_CONTROL)) {
        flags |= MK_CONTROL;
    }
    return flags;
}

bool WantsDoubleClicks(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    // A window that is gone, or has no class, counts as not wanting double-clicks.
    return w && w->windowClass && (w->windowClass->info.style & CS_DBLCLKS);
}

// WM_MOUSEACTIVATE and activation on a press in an inactive top-level window; true when the press is eaten.
bool ActivateOnPress(Window& root, HWND target, LRESULT hit, UINT message) {
    // A window that is already active is not asked, and the press goes through.
    if (GetActiveWindow() == root.handle) {
        return false;
    }
    LRESULT answer = SendMessageA(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root.handle),
                                  MAKELPARAM(static_cast<WORD>(hit), message));
    if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) {
        if (PeekWindowObject(root.handle)) {
            ActivateByClick(root.handle);
        }
    }
    // Eating the press is independent of activation: MA_NOACTIVATEANDEAT drops it without
    // activating, MA_ACTIVATEANDEAT does both.
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD time, POINT screen) {
    PostInputToQueue(MSG{hwnd, message, wParam, lParam, time, screen});
}

LPARAM ClientPoint(HWND hwnd, POINT screen) {
    POINT p = screen;
    ScreenToClient(hwnd, &p);
    // During capture the pointer may lie left of or above the client area. With a client area
    // starting at x = 110, a pointer at x = 100 gives -10, stored as the word 0xFFF6, which the
    // receiver has to read as signed.
    return MAKELPARAM(static_cast<SHORT>(p.x), static_cast<SHORT>(p.y));
}

}  // namespace

void RouteMouseEvent(Window& root, const display::Event& event) {
    SetModifierState(event.modifiers);
    RECT surface = SurfaceRect(root);
    // Within ClipCursor's rectangle the program sees the pointer stop at its edge.
    const POINT screen = ClipToCursorRect(POINT{surface.left + event.x, surface.top + event.y});
    SetCurrentCursorPos(screen);
    DWORD time = event.time_ms ? event.time_ms : CurrentTime();
    UINT button = ButtonIndex(event.button);
    // The button is recorded before MouseKeyFlags runs, so a left press in the client area carries
    // MK_LBUTTON itself and its release does not.
    if (event.kind == Kind::MouseDown) {
        SetKeyDown(kButtonVk[button], true);
    } else if (event.kind == Kind::MouseUp) {
        SetKeyDown(kButtonVk[button], false);
    }

    Target target;
    // The capturing window gets the event wherever the pointer is, without a hit test, and always
    // as a client message.
    if (HWND capture = GetCapture()) {
        target = Target{capture, HTCLIENT};
    } else {
        target = HitTestTree(root, screen);
    }
    Window* w = PeekWindowObject(target.hwnd);
    // An event dropped here has already updated the pointer position and the button state, so both
    // stay correct for later events.
    if (!w || target.hit == HTERROR || target.hit == HTNOWHERE || !IsReallyEnabled(*w)) {
        return;
    }
    bool client = target.hit == HTCLIENT;
    SendMessageA(
        target.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(target.hwnd),
        MAKELPARAM(static_cast<WORD>(target.hit), event.kind == Kind::MouseMove ? WM_MOUSEMOVE : kDownMessage[button]));
    // The WM_SETCURSOR handler may have destroyed the target.
    if (!PeekWindowObject(target.hwnd)) {
        return;
    }
    LPARAM where = client ? ClientPoint(target.hwnd, screen) : MAKELPARAM(screen.x, screen.y);
    WPARAM wParam = client ? MouseKeyFlags() : static_cast<WPARAM>(target.hit);
    switch (event.kind) {
        case Kind::MouseMove:
            Post(target.hwnd, client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE, wParam, where, time, screen);
            break;
        case Kind::MouseDown: {
            // Comes before the double-click test, so an eaten press is neither posted nor
            // remembered as the first of a pair.
            if (ActivateOnPress(root, target.hwnd, target.hit, kDownMessage[button])) {
                return;
            }
            bool isDouble =
                DoubleClicks().Press(target.hwnd, kButtons[button], screen, time, WantsDoubleClicks(target.hwnd));
            UINT message = client ? kDownMessage[button] : kNcDownMessage[button];
            if (isDouble) {
                // WM_LBUTTONDOWN is 0x0201 and its double-click 0x0203; the non-client pair,
                // 0x00A1 and 0x00A3, has the same distance.
                message += 2;  // WM_xBUTTONDBLCLK follows WM_xBUTTONUP
            }
            Post(target.hwnd, message, wParam, where, time, screen);
            break;
        }
        case Kind::MouseUp: {
            // Each release message is one above its press message: 0x0201 gives 0x0202, and 0x00A1
            // gives 0x00A2.
            UINT message = (client ? kDownMessage[button] : kNcDownMessage[button]) + 1;
            Post(target.hwnd, message, wParam, where, time, screen);
            break;
        }
        default:
            break;
    }
}

}  // namespace gdisuite::user
