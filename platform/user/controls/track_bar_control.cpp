// The track bar ("msctls_trackbar32"): a thumb on a channel over a range of
// positions. Keys and the mouse move it and tell the parent with WM_HSCROLL
// (WM_VSCROLL for TBS_VERT) and a TB_ code; TBM_SETPOS moves it silently.
#include <commctrl.h>

#include <algorithm>

#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/scroll_steps.h"
#include "user/controls/track_bar_extras.h"
#include "user/controls/track_bar_geometry.h"
#include "user/controls/track_bar_painter.h"

namespace gdisuite::user {
namespace {

// Everything HandleMessage knows about the bar between messages. SetRange and SetPosition keep
// minimum <= position <= maximum, so new code should change those three through them; lineSize and
// pageSize stay at 1 or more.
struct TrackBarState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int lineSize = 1;
    int pageSize = 20;  // a fifth of the range until the program sets one
    // Set by TBM_SETPAGESIZE and not cleared again: from then on SetRange leaves pageSize alone.
    bool pageSizeSet = false;
    bool focused = false;
    bool dragging = false;
    int grab = 0;  // where in the thumb the mouse took it
    TrackBarExtras extras;
};

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

// Built afresh from the client size, the style and the state whenever it is needed, so a resize or
// a style change needs no bookkeeping here.
TrackBarGeometry GeometryOf(HWND hwnd, const TrackBarState& state) {
    RECT client{};
    GetClientRect(hwnd, &client);
    TrackBarGeometry g;
    g.ApplyStyle(StyleOf(hwnd));
    g.thumbLength = state.extras.thumbLength;
    g.length = g.vertical ? client.bottom : client.right;
    g.breadth = g.vertical ? client.right : client.bottom;
    g.minimum = state.minimum;
    g.maximum = state.maximum;
    return g;
}

// The position travels in the high word, 16 bits wide: 70000 arrives as 4464, so a parent with a
// wide range has to ask with TBM_GETPOS. Codes that carry no position leave it 0.
void Notify(HWND hwnd, int code, int position = 0) {
    if (HWND parent = GetParent(hwnd)) {
        const UINT msg = (StyleOf(hwnd) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        SendMessageA(parent, msg, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(hwnd));
    }
}

// Tells the parent nothing; callers acting for the user follow it with Notify. An unchanged
// position causes no repaint.
void SetPosition(HWND hwnd, TrackBarState& state, int position, bool redraw) {
    position = std::clamp(position, state.minimum, std::max(state.minimum, state.maximum));
    if (position != state.position) {
        state.position = position;
        if (redraw) {
            InvalidateRect(hwnd, nullptr, FALSE);
        }
    }
}

// A maximum below the minimum is raised to it, so 50 and 30 give the range 50..50 and the clamp in
// SetPosition gets ordered bounds.
void SetRange(HWND hwnd, TrackBarState& state, int minimum, int maximum, bool redraw) {
    state.minimum = minimum;
    state.maximum = std::max(minimum, maximum);
    if (!state.pageSizeSet) {
        // Widened because the difference of two ints can overflow an int. A range of 0..100 gives
        // 20; 0..3 gives 0, which is raised to 1 so that paging still moves.
        state.pageSize =
            static_cast<int>(std::max<long long>(1, (static_cast<long long>(state.maximum) - state.minimum) / 5));
    }
    // Pulls the old position into the new range, so it has to follow the two stores above. It asks
    // for no repaint since the range change itself needs one, whether or not the position moved.
    SetPosition(hwnd, state, state.position, false);
    if (redraw) {
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

// Moves the thumb as a key or a click asks and tells the parent.
void MoveBy(HWND hwnd, TrackBarState& state, int code) {
    const ScrollSteps steps{state.minimum, state.maximum, state.lineSize, state.pageSize};
    // Stored before the parent hears of it, so that a TBM_GETPOS sent from the parent's handler
    // reads the new position. The parent is told even when the thumb already stood at the end and
    // did not move.
    SetPosition(hwnd, state, SteppedPosition(code, state.position, steps), true);
    Notify(hwnd, code);
}

void Paint(HWND hwnd, const TrackBarState& state, HDC hdc, const RECT& client) {
    const TrackBarGeometry g = GeometryOf(hwnd, state);
    PaintTrackBar(hdc, client, ControlBrush(hwnd, hdc, WM_CTLCOLORSTATIC),
                  TrackBarLook{g, state.extras, StyleOf(hwnd), state.position, state.focused});
}

// The coordinates are signed: with the mouse captured, a drag past the left or top edge gives a
// negative value, which PositionAt holds at the minimum.
int Along(const TrackBarGeometry& g, LPARAM lParam) {
    return g.vertical ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
}

// Either takes hold of the thumb or moves a page towards the click. Just the coordinate along the
// channel is compared, so a press above or below a horizontal bar's thumb takes it too.
void Press(HWND hwnd, TrackBarState& state, LPARAM lParam) {
    SetFocus(hwnd);
    const TrackBarGeometry g = GeometryOf(hwnd, state);
    const RECT thumb = g.Thumb(state.position);
    const int along = Along(g, lParam);
    const int thumbStart = g.vertical ? thumb.top : thumb.left;
    const int thumbEnd = g.vertical ? thumb.bottom : thumb.right;
    if (along >= thumbStart && along < thumbEnd) {
        state.dragging = true;
        // Measured from the thumb's centre, -5 to 5, because PositionAt expects a centre. A thumb
        // starting at 40 and taken at 43 gives 43 - 45 = -2; Drag subtracts that and gets 45, the
        // centre, so the thumb does not jump to the pointer.
        state.grab = along - (thumbStart + TrackBarGeometry::kThumbBreadth / 2);
        SetCapture(hwnd);
        return;
    }
    MoveBy(hwnd, state, along < thumbStart ? TB_PAGEUP : TB_PAGEDOWN);
    // A page step is complete at the press. Since dragging stays false, Release finds nothing to
    // do when the button comes up, and the parent gets a single TB_ENDTRACK.
    Notify(hwnd, TB_ENDTRACK);
}

void Drag(HWND hwnd, TrackBarState& state, LPARAM lParam) {
    const TrackBarGeometry g = GeometryOf(hwnd, state);
    const int position = g.PositionAt(Along(g, lParam) - state.grab);
    // Mouse moves that stay within the same position are not reported.
    if (position != state.position) {
        SetPosition(hwnd, state, position, true);
        Notify(hwnd, TB_THUMBTRACK, position);
    }
}

// Ends a drag where the thumb stands, whether the button came up or another window took the
// capture.
void Release(HWND hwnd, TrackBarState& state) {
    if (!state.dragging) {
        return;
    }
    // Cleared before the capture is let go: that sends WM_CAPTURECHANGED, which leads back here,
    // and with the flag still set the parent would get the final codes twice.
    state.dragging = false;
    ReleaseOwnCapture(hwnd);
    Notify(hwnd, TB_THUMBPOSITION, state.position);
    Notify(hwnd, TB_ENDTRACK);
}

LRESULT HandleMessage(HWND hwnd, TrackBarState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            PaintControl(hwnd, [&](HDC hdc, const RECT& client) { Paint(hwnd, state, hdc, client); });
            return 0;
        case WM_GETDLGCODE:
            // Without this a dialog would use the arrow keys to move the focus to another control.
            return DLGC_WANTARROWS;
        case WM_KEYDOWN:
        case WM_KEYUP:
            // The release's TB_ENDTRACK moves nothing. TBS_DOWNISLEFT makes Down the
            // key towards the minimum and Up the one towards the maximum.
            if ((StyleOf(hwnd) & TBS_DOWNISLEFT) && (wParam == VK_UP || wParam == VK_DOWN)) {
                wParam = wParam == VK_UP ? VK_DOWN : VK_UP;
            }
            return HandleScrollKey(hwnd, msg, wParam, lParam, [&](int code) { MoveBy(hwnd, state, code); });
        case WM_LBUTTONDOWN:
        // The second of two quick clicks can arrive as a double click; handled as a press, it
        // pages again instead of being lost.
        case WM_LBUTTONDBLCLK:
            Press(hwnd, state, lParam);
            return 0;
        case WM_MOUSEMOVE:
            if (state.dragging) {
                Drag(hwnd, state, lParam);
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            Release(hwnd, state);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            FollowFocus(hwnd, msg, state.focused);
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case TBM_GETPOS:
            return state.position;
        case TBM_SETPOS:
            SetPosition(hwnd, state, static_cast<int>(lParam), wParam != 0);
            return 0;
        case TBM_GETRANGEMIN:
            return state.minimum;
        case TBM_GETRANGEMAX:
            return state.maximum;
        case TBM_SETRANGE:
            // Both ends are signed 16-bit halves, so a low word of 0xFFF6 means -10. Ranges beyond
            // -32768..32767 need the two messages below.
            SetRange(hwnd, state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), wParam != 0);
            return 0;
        case TBM_SETRANGEMIN:
            // A minimum above the maximum takes the maximum up with it. Setting the minimum first
            // and then the maximum reaches any ordered range; going from 100..200 to 0..50 with
            // the maximum first ends at 0..100.
            SetRange(hwnd, state, static_cast<int>(lParam), state.maximum, wParam != 0);
            return 0;
        case TBM_SETRANGEMAX:
            SetRange(hwnd, state, state.minimum, static_cast<int>(lParam), wParam != 0);
            return 0;
        case TBM_GETPAGESIZE:
            return state.pageSize;
        case TBM_SETPAGESIZE: {
            const int old = state.pageSize;
            state.pageSize = std::max(1, static_cast<int>(lParam));
            state.pageSizeSet = true;
            return old;
        }
        case TBM_GETLINESIZE:
            return state.lineSize;
        case TBM_SETLINESIZE: {
            const int old = state.lineSize;
            state.lineSize = std::max(1, static_cast<int>(lParam));
            return old;
        }
        case TBM_GETTHUMBRECT:
        case TBM_GETCHANNELRECT:
            if (auto* out = reinterpret_cast<RECT*>(lParam)) {
                const TrackBarGeometry g = GeometryOf(hwnd, state);
                *out = msg == TBM_GETTHUMBRECT ? g.Thumb(state.position) : g.Channel();
            }
            return 0;
        default:
            // An empty optional means "not mine", which a plain 0 could not say, as 0 is a valid
            // answer, for instance for a selection that starts at 0.
            if (const auto answer =
                    HandleTrackBarExtra(hwnd, state.extras, GeometryOf(hwnd, state), msg, wParam, lParam)) {
                return *answer;
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK TrackBarWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<TrackBarState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
