// The double-click rule: a second press of the same button on the same window,
// soon enough and close enough to the first, when the class asks for double-clicks.
#pragma once

#include <windows.h>

#include <cstdint>

namespace gdisuite::user {

class DoubleClickTracker {
public:
    enum class Button { Left, Right, Middle };

    // Decides whether this press completes a double-click. A press that does
    // is not the first of another one: a third press starts anew.
    bool Press(HWND hwnd, Button button, POINT screen, DWORD time, bool classWantsDoubleClicks);
    void Reset() { m_armed = false; }

private:
    bool m_armed = false;
    HWND m_hwnd = nullptr;
    Button m_button = Button::Left;
    POINT m_point{};
    DWORD m_time = 0;
};

}  // namespace gdisuite::user
