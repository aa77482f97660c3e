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

}  // namespace gdisuite::user
