/*
 * Maps a pressed part to its scroll code with a plain switch that keeps no state; parts that ask
 * for no step take the default.
 */
#include "user/controls/scroll_command.h"

namespace gdisuite::user {

int ScrollCodeOf(ScrollPart part) {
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

}  // namespace gdisuite::user
