/*
 * Pairs mouse presses into double-clicks by keeping one remembered press, which the next press
 * either completes or replaces.
 */
#include "user/input/double_click.h"

namespace gdisuite::user {
namespace {

// Within the SM_CXDOUBLECLK x SM_CYDOUBLECLK rectangle centred on the first press.
bool Near(POINT first, POINT second) {
    int halfWidth = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
    int halfHeight = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    RECT area{first.x - halfWidth, first.y - halfHeight, first.x + halfWidth, first.y + halfHeight};
    // PtInRect leaves out the right and bottom edges: with a metric of 4 the half is 2, so x may
    // run from first.x - 2 to first.x + 1.
    return PtInRect(&area, second) != FALSE;
}

}  // namespace

bool DoubleClickTracker::Press(HWND hwnd, Button button, POINT screen, DWORD time, bool classWantsDoubleClicks) {
    // The unsigned subtraction still gives the right interval when the tick count wraps to zero
    // between the presses.
    bool isDouble = classWantsDoubleClicks && m_armed && hwnd == m_hwnd && button == m_button &&
                    time - m_time <= GetDoubleClickTime() && Near(m_point, screen);
    if (isDouble) {
        m_armed = false;
        return true;
    }
    m_armed = true;
    m_hwnd = hwnd;
    m_button = button;
    m_point = screen;
    m_time = time;
    return false;
}

}  // namespace gdisuite::user
