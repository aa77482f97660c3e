#include "user/controls/combo_list.h"

#include "user/controls/control_procs.h"
#include "user/controls/control_table.h"

namespace gdisuite::user {
namespace {

struct ComboListState {
    HWND combo = nullptr;
};

int IndexAt(HWND list, LPARAM lParam) {
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    const int y = GET_Y_LPARAM(lParam);
    if (height <= 0 || y < 0) {
        return -1;
    }
    const int index = top + y / height;
    return index < count ? index : -1;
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
        case WM_MOUSEMOVE:
            if (int index = IndexAt(hwnd, lParam); index >= 0) {
                SendMessageA(hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
            }
            return 0;
        case WM_LBUTTONUP:
            if (int index = IndexAt(hwnd, lParam); index >= 0) {
                ComboListChose(state.combo, index);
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
    return CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ComboLBox", "", WS_POPUP | listStyle, 0, 0, 10, 10, combo,
                           nullptr, nullptr, combo);
}

}  // namespace gdisuite::user
