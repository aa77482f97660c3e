#include "user/controls/combo_list.h"

#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/control_table.h"

namespace gdisuite::user {
namespace {

struct ComboListState {
    HWND combo = nullptr;
    bool barPressed = false;  // the list's own scroll bar has the mouse
};

POINT PointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

bool Inside(HWND list, POINT point) {
    RECT client{};
    GetClientRect(list, &client);
    return PtInRect(&client, point) != FALSE;
}

// The part of the list its items fill: left of its scroll bar, when it shows one.
bool OnItems(HWND list, POINT point) {
    RECT item{};
    const LRESULT top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    if (SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(top), reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
        return Inside(list, point);
    }
    return Inside(list, point) && point.x < item.right;
}

int IndexAt(HWND list, POINT point) {
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    if (height <= 0 || !OnItems(list, point)) {
        return -1;
    }
    const int index = top + (point.y - OwnBorderWidth(list)) / height;
    return index < count ? index : -1;
}

void Highlight(HWND list, POINT point) {
    if (const int index = IndexAt(list, point); index >= 0) {
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

// The list holds the capture while it is dropped: a press anywhere but on it closes it.
LRESULT Press(HWND hwnd, ComboListState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    const POINT point = PointOf(lParam);
    if (!Inside(hwnd, point)) {
        ComboListDismissed(state.combo);
        return 0;
    }
    if (!OnItems(hwnd, point)) {
        state.barPressed = true;
        return ListBoxWindowProc(hwnd, msg, wParam, lParam);
    }
    Highlight(hwnd, point);
    return 0;
}

LRESULT Release(HWND hwnd, ComboListState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (state.barPressed) {
        // The list box gives up the capture when its bar lets go; the dropped list takes it back.
        ListBoxWindowProc(hwnd, msg, wParam, lParam);
        state.barPressed = false;
        if (IsWindowVisible(hwnd)) {
            SetCapture(hwnd);
        }
        return 0;
    }
    // A release elsewhere (on the field that dropped the list) leaves it open.
    if (const int index = IndexAt(hwnd, PointOf(lParam)); index >= 0) {
        ComboListChose(state.combo, index);
    }
    return 0;
}

LRESULT HandleMessage(HWND hwnd, ComboListState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_NCCREATE:
            state.combo = static_cast<HWND>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
            return ListBoxWindowProc(hwnd, msg, wParam, lParam);
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return Press(hwnd, state, msg, wParam, lParam);
        case WM_MOUSEMOVE:
            if (state.barPressed) {
                return ListBoxWindowProc(hwnd, msg, wParam, lParam);
            }
            Highlight(hwnd, PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            return Release(hwnd, state, msg, wParam, lParam);
        case WM_CAPTURECHANGED:
            ListBoxWindowProc(hwnd, msg, wParam, lParam);
            // Another window took the mouse: the list closes, as a click outside closes it.
            if (!state.barPressed && reinterpret_cast<HWND>(lParam) != hwnd && IsWindowVisible(hwnd)) {
                ComboListDismissed(state.combo);
            }
            return 0;
        default:
            return ListBoxWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK ComboListWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<ComboListState, HandleMessage>(hwnd, msg, wParam, lParam);
}

HWND ComboOfList(HWND list) {
    const ComboListState* state = TableOf<ComboListState>().find(list);
    return state ? state->combo : nullptr;
}

HWND CreateComboList(HWND combo, DWORD listStyle) {
    // Never activated, so the combo box keeps the focus and its window the activation.
    return CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, "ComboLBox", "", WS_POPUP | listStyle,
                           0, 0, 10, 10, combo, nullptr, nullptr, combo);
}

}  // namespace gdisuite::user
