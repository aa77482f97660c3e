/*
 * Turns input into SB_ codes and codes into positions, without any state. A key goes through a
 * table and then through its message, which separates a step from the end of scrolling;
 * SteppedPosition applies a code to a range, for controls that move themselves.
 */
#include "user/controls/scroll_steps.h"

#include <algorithm>

namespace gdisuite::user {

namespace {

int ScrollCodeOfKey(WPARAM vk) {
    switch (vk) {
        case VK_LEFT:
        case VK_UP:
            return SB_LINEUP;
        case VK_RIGHT:
        case VK_DOWN:
            return SB_LINEDOWN;
        case VK_PRIOR:
            return SB_PAGEUP;
        case VK_NEXT:
            return SB_PAGEDOWN;
        case VK_HOME:
            return SB_TOP;
        case VK_END:
            return SB_BOTTOM;
        default:
            // SB_LINEUP is 0, so a negative number is needed to say that the key does not scroll.
            return -1;
    }
}

}  // namespace

int ScrollRequestOfKey(UINT msg, WPARAM vk) {
    const int code = ScrollCodeOfKey(vk);
    if (code < 0 || (msg != WM_KEYDOWN && msg != WM_KEYUP)) {
        return -1;
    }
    // Letting go of a navigation key ends the scroll, whichever step the key stood for.
    return msg == WM_KEYDOWN ? code : SB_ENDSCROLL;
}

int ScrollCodeOfPart(ScrollPart part) {
    switch (part) {
        case ScrollPart::LineUp:
            return SB_LINEUP;
        case ScrollPart::LineDown:
            return SB_LINEDOWN;
        case ScrollPart::PageUp:
            return SB_PAGEUP;
        case ScrollPart::PageDown:
            return SB_PAGEDOWN;
        default:
            return SB_ENDSCROLL;
    }
}

int SteppedPosition(int code, int position, const ScrollSteps& steps) {
    // Wide enough that a step from any position to past either end cannot overflow.
    long long target = position;
    switch (code) {
        case SB_LINEUP:
            target -= steps.line;
            break;
        case SB_LINEDOWN:
            target += steps.line;
            break;
        case SB_PAGEUP:
            target -= steps.page;
            break;
        case SB_PAGEDOWN:
            target += steps.page;
            break;
        case SB_TOP:
            target = steps.minimum;
            break;
        case SB_BOTTOM:
            target = steps.maximum;
            break;
        default:
            break;
    }
    // From 95 with page 10 and maximum 100, a page down aims at 105 and lands on 100. A reversed
    // range yields its minimum. Codes without a step pass through the clamp too.
    return static_cast<int>(std::clamp<long long>(target, steps.minimum, std::max(steps.minimum, steps.maximum)));
}

}  // namespace gdisuite::user
