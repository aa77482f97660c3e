// The "ScrollBar" class (SBS_HORZ, SBS_VERT): a range and a position, changed by
// the parent on the WM_HSCROLL / WM_VSCROLL requests the bar sends it for the
// mouse and, when it has the focus, for the arrows, Page Up and Down, Home and End.
#include "user/controls/control_procs.h"

#include <algorithm>

#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/scroll_bar_painter.h"
#include "user/controls/scroll_steps.h"

namespace gdisuite::user {
namespace {

// `position` is the settled value and changes through the SBM_ messages. `trackPosition` is where
// a dragged thumb stands and counts while `pressed` is Thumb; `thumbGrab` is the distance in
// pixels from the thumb's start to the point where it was caught. `pressed` is None when no press
// is in progress.
struct ScrollBarState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    ScrollPart pressed = ScrollPart::None;
    int thumbGrab = 0;
    int trackPosition = 0;
};

bool IsVertical(HWND hwnd) {
    return (GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT) != 0;
}

ScrollBarGeometry GeometryOf(HWND hwnd, const ScrollBarState& state) {
    RECT client{};
    GetClientRect(hwnd, &client);
    bool vertical = IsVertical(hwnd);
    // The geometry is rebuilt on each call, so a new window size or range needs no update step. A
    // vertical bar 16 wide and 200 high gives length 200 and breadth 16; a horizontal one swaps
    // the two. The page of 1 marks a bar without a proportional thumb.
    return ScrollBarGeometry::Make(vertical ? client.bottom : client.right, vertical ? client.right : client.bottom,
                                   state.minimum, state.maximum, 1);
}

int OffsetOf(HWND hwnd, LPARAM lParam) {
    return IsVertical(hwnd) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
}

void Request(HWND hwnd, int code, int position) {
    HWND parent = GetParent(hwnd);
    if (parent) {
        // The position travels in the high word of wParam, so the message carries 16 bits of it:
        // 70000 would arrive as 4464. The call returns after the parent has answered, and the
        // parent may have sent SBM_SETPOS to this bar in the meantime.
        SendMessageA(parent, IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position),
                     reinterpret_cast<LPARAM>(hwnd));
    }
}

void Paint(HWND hwnd, const ScrollBarState& state) {
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        return;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    ScrollBarLook look;
    look.vertical = IsVertical(hwnd);
    look.enabled = IsWindowEnabled(hwnd) != FALSE;
    // During a drag the thumb is drawn where the mouse has taken it, even if the parent does not
    // move the bar on SB_THUMBTRACK.
    look.position = state.pressed == ScrollPart::Thumb ? state.trackPosition : state.position;
    look.pressed = state.pressed;
    PaintScrollBar(hdc, client, GeometryOf(hwnd, state), look);
    EndPaint(hwnd, &ps);
}

void Press(HWND hwnd, ScrollBarState& state, LPARAM lParam) {
    ScrollBarGeometry geometry = GeometryOf(hwnd, state);
    int offset = OffsetOf(hwnd, lParam);
    state.pressed = geometry.hit(offset, state.position);
    if (state.pressed == ScrollPart::None) {
        return;
    }
    // With the capture, moves and the button's release reach this window even when the mouse has
    // left the bar.
    SetCapture(hwnd);
    if (state.pressed == ScrollPart::Thumb) {
        // A thumb that starts at 40 and is caught at 46 stores 6. When the mouse reaches 60, the
        // wanted start is 54, so the thumb does not jump to the pointer. Catching the thumb sends
        // no request yet.
        state.thumbGrab = offset - geometry.thumbStart(state.position);
        state.trackPosition = state.position;
    } else {
        Request(hwnd, ScrollCodeOfPart(state.pressed), 0);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

void Release(HWND hwnd, ScrollBarState& state) {
    if (state.pressed == ScrollPart::None) {
        return;
    }
    // Remembered before `pressed` is cleared, which in turn must happen before the capture goes:
    // losing it brings WM_CAPTURECHANGED back into this function, and the None state makes that
    // nested call return at once. Otherwise the parent would hear the end of the scroll twice.
    bool thumb = state.pressed == ScrollPart::Thumb;
    state.pressed = ScrollPart::None;
    ReleaseOwnCapture(hwnd);
    if (thumb) {
        // `position` is not changed here. The parent has to answer with SBM_SETPOS, or the next
        // paint shows the thumb back at its old place. A drag cut short by a loss of capture also
        // ends with this request.
        Request(hwnd, SB_THUMBPOSITION, state.trackPosition);
    }
    Request(hwnd, SB_ENDSCROLL, 0);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void SetPosition(HWND hwnd, ScrollBarState& state, int position, bool redraw) {
    // std::clamp needs an upper bound no lower than the lower one. For a reversed range such as 10
    // to 5 the inner max makes both bounds 10, and the position is 10.
    state.position = std::clamp(position, state.minimum, std::max(state.minimum, state.maximum));
    if (redraw) {
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

LRESULT HandleMessage(HWND hwnd, ScrollBarState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            Paint(hwnd, state);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            Press(hwnd, state, lParam);
            return 0;
        case WM_MOUSEMOVE:
            if (state.pressed == ScrollPart::Thumb) {
                int along = OffsetOf(hwnd, lParam) - state.thumbGrab;
                int position = GeometryOf(hwnd, state).positionForThumb(along);
                // Several pixels can stand for one position, so the parent hears SB_THUMBTRACK
                // when the position changes and not on every mouse move.
                if (position != state.trackPosition) {
                    state.trackPosition = position;
                    Request(hwnd, SB_THUMBTRACK, position);
                    InvalidateRect(hwnd, nullptr, FALSE);
                }
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            Release(hwnd, state);
            return 0;
        case WM_GETDLGCODE:
            // Without this answer a dialog would use the arrow keys to move the focus between
            // controls.
            return DLGC_WANTARROWS;
        case WM_KEYDOWN:
        case WM_KEYUP:
            // The parent moves the bar on each request.
            return HandleScrollKey(hwnd, msg, wParam, lParam, [&](int code) { Request(hwnd, code, 0); });
        case SBM_SETPOS: {
            int old = state.position;
            SetPosition(hwnd, state, static_cast<int>(wParam), lParam != 0);
            return old;
        }
        case SBM_GETPOS:
            return state.position;
        case SBM_SETRANGE:
        case SBM_SETRANGEREDRAW:
            state.minimum = static_cast<int>(wParam);
            state.maximum = static_cast<int>(lParam);
            // The old position is clamped again to the new range: 80 becomes 50 when the range
            // shrinks to 0 to 50. The result returned is the position after that clamp.
            SetPosition(hwnd, state, state.position, msg == SBM_SETRANGEREDRAW);
            return state.position;
        case SBM_GETRANGE:
            // Either pointer may be null when the caller wants one end of the range.
            if (auto* out = reinterpret_cast<LPINT>(wParam)) {
                *out = state.minimum;
            }
            if (auto* out = reinterpret_cast<LPINT>(lParam)) {
                *out = state.maximum;
            }
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK ScrollBarWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<ScrollBarState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
