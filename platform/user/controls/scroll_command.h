// The WM_VSCROLL / WM_HSCROLL code that a press on a part of a scroll bar means.
#pragma once

#include <windows.h>

#include "user/controls/scroll_bar_geometry.h"

namespace gdisuite::user {

// SB_LINEUP, SB_PAGEUP, SB_PAGEDOWN or SB_LINEDOWN; SB_ENDSCROLL for the thumb or nothing.
int ScrollCodeOf(ScrollPart part);

}  // namespace gdisuite::user
