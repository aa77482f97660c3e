// Drawing of a scroll bar in the classic look: arrow buttons, track, thumb.
#pragma once

#include <windows.h>

#include "user/controls/scroll_bar_geometry.h"

namespace gdisuite::user {

struct ScrollBarLook {
    bool vertical = true;
    bool enabled = true;
    int position = 0;
    ScrollPart pressed = ScrollPart::None;
};

void PaintScrollBar(HDC hdc, const RECT& bar, const ScrollBarGeometry& geometry, const ScrollBarLook& look);

// A rectangle along the bar: from `start` for `length` pixels, across its whole breadth.
RECT ScrollBarSpan(const RECT& bar, bool vertical, int start, int length);

}  // namespace gdisuite::user
