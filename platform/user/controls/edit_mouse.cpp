/*
 * Turns mouse messages into selections and scrolling. A press goes first to the scroll bars and,
 * if none takes it, to the text; the pressed part or the selecting flag it leaves in the state
 * decides what later moves do, until the button is released. The mouse is captured in between, so
 * a drag goes on outside the control. Double clicks and the wheel act at once and leave no drag
 * behind.
 */
#include "user/controls/edit_mouse.h"

#include "user/controls/control_support.h"
#include "user/controls/edit_actions.h"
#include "user/controls/edit_view.h"
#include "user/controls/scroll_steps.h"

namespace gdisuite::user {
namespace {

constexpr int kWheelLines = 3;

int OffsetAlong(const RECT& bar, bool vertical, POINT point) {
    return vertical ? point.y - bar.top : point.x - bar.left;
}

bool PressScrollBar(HWND hwnd, EditState& state, POINT point) {
    const EditStyle style = EditStyle::Of(hwnd);
    for (bool vertical : {true, false}) {
        const RECT bar = ScrollBarRect(hwnd, vertical);
        // A bar's rectangle counts only when the window's style has that bar.
        if (!(vertical ? style.vScrollBar : style.hScrollBar) || !PtInRect(&bar, point)) continue;
        const ScrollBarGeometry geometry = ScrollBarGeometryOf(hwnd, state, vertical);
        const int offset = OffsetAlong(bar, vertical, point);
        const int position = ScrollBarPosition(state, vertical);
        state.pressedVertical = vertical;
        state.pressedPart = geometry.hit(offset, position);
        if (state.pressedPart == ScrollPart::Thumb) {
            // The thumb remembers where it was gripped, so it does not jump under the pointer:
            // pressed at 46 with its start at 40, it keeps 6, and a drag to 66 asks for a start of
            // 60. The other parts scroll one step on the press itself.
            state.thumbGrab = offset - geometry.thumbStart(position);
        } else {
            ScrollBy(hwnd, state, vertical, ScrollCodeOfPart(state.pressedPart), 0);
            UpdateCaret(hwnd, state);
        }
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        return true;
    }
    return false;
}

void DragThumb(HWND hwnd, EditState& state, POINT point) {
    const bool vertical = state.pressedVertical;
    const RECT bar = ScrollBarRect(hwnd, vertical);
    const ScrollBarGeometry geometry = ScrollBarGeometryOf(hwnd, state, vertical);
    // The geometry is worked out anew on each move, and the grip is taken off to get the thumb's
    // start, which is then turned into a scroll position.
    const int position = geometry.positionForThumb(OffsetAlong(bar, vertical, point) - state.thumbGrab);
    ScrollBy(hwnd, state, vertical, SB_THUMBTRACK, position);
    UpdateCaret(hwnd, state);
}

void SelectTo(HWND hwnd, EditState& state, POINT point, bool extend) {
    bool atLineEnd = false;
    const int position = PositionAtPoint(hwnd, state, point, &atLineEnd);
    // The line-end mark goes along with the position, because the end of a wrapped line and the
    // start of the next share one number.
    MoveCaret(hwnd, state, position, extend, false, atLineEnd);
}

}  // namespace

void HandleEditMouse(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
        case WM_LBUTTONDOWN:
            if (GetFocus() != hwnd) {
                SetFocus(hwnd);
            }
            // The bars are asked before the text, or a press on one would also move the caret.
            if (PressScrollBar(hwnd, state, point)) {
                break;
            }
            SelectTo(hwnd, state, point, KeyDown(VK_SHIFT));
            SetCapture(hwnd);
            state.mouseSelecting = true;
            break;
        case WM_MOUSEMOVE:
            if (state.pressedPart == ScrollPart::Thumb) {
                DragThumb(hwnd, state, point);
            } else if (state.mouseSelecting) {
                SelectTo(hwnd, state, point, true);
            }
            break;
        case WM_LBUTTONUP:
            // Both kinds of drag end here, and a release that follows neither is ignored. The
            // redraw shows the scroll bar part as no longer pressed.
            if (state.mouseSelecting || state.pressedPart != ScrollPart::None) {
                state.mouseSelecting = false;
                state.pressedPart = ScrollPart::None;
                ReleaseCapture();
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            break;
        case WM_LBUTTONDBLCLK: {
            const int position = PositionAtPoint(hwnd, state, point);
            // The selecting flag stays off, so moving the mouse after a double click leaves the
            // word selected.
            state.buffer.setSelection(state.buffer.wordStart(position), state.buffer.wordEnd(position));
            state.goalX.reset();
            Refresh(hwnd, state);
            break;
        }
        case WM_MOUSEWHEEL:
            if (EditStyle::Of(hwnd).multiLine) {
                // A positive delta moves towards the start of the text: 240 is two notches, so the
                // top line goes down by 6.
                ScrollToLine(hwnd, state, state.topLine - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelLines);
                UpdateCaret(hwnd, state);
            }
            break;
        default:
            break;
    }
}

}  // namespace gdisuite::user
