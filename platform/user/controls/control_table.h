// The per-window state of the standard controls: one table per control kind,
// keyed by window handle, an entry living from WM_NCCREATE to WM_NCDESTROY.
#pragma once

#include <windows.h>

#include <memory>
#include <unordered_map>

namespace gdisuite::user {

template <typename State>
class ControlTable {
public:
    State* find(HWND hwnd) {
        auto it = m_states.find(hwnd);
        return it == m_states.end() ? nullptr : it->second.get();
    }
    State& create(HWND hwnd) {
        auto& slot = m_states[hwnd];
        slot = std::make_unique<State>();
        return *slot;
    }
    void erase(HWND hwnd) { m_states.erase(hwnd); }

private:
    std::unordered_map<HWND, std::unique_ptr<State>> m_states;
};

// The table of one control kind (a function-local static: the platform's own table).
template <typename State>
ControlTable<State>& TableOf() {
    static ControlTable<State> table;
    return table;
}

// The state of a control for one message: made at WM_NCCREATE, nullptr before it.
template <typename State>
State* StateForMessage(HWND hwnd, UINT msg) {
    auto& table = TableOf<State>();
    State* state = table.find(hwnd);
    return state || msg != WM_NCCREATE ? state : &table.create(hwnd);
}

// The window procedure of a control kind: finds the state (made at WM_NCCREATE),
// lets `Handle` answer, paints the background only in WM_PAINT, and drops the
// state after WM_NCDESTROY.
template <typename State, LRESULT (*Handle)(HWND, State&, UINT, WPARAM, LPARAM)>
LRESULT ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    State* state = StateForMessage<State>(hwnd, msg);
    if (!state) {
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    if (msg == WM_ERASEBKGND) {
        return 1;
    }
    LRESULT result = Handle(hwnd, *state, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        TableOf<State>().erase(hwnd);
    }
    return result;
}

}  // namespace gdisuite::user
