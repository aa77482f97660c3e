// The steps that keys and clicks ask of anything that scrolls along a range:
// a scroll bar, a list box's bar, a track bar (whose TB_ codes are the same
// numbers as the SB_ codes).
#pragma once

#include <windows.h>

#include "user/controls/scroll_bar_geometry.h"

namespace gdisuite::user {

struct ScrollSteps {
    int minimum = 0;
    int maximum = 0;
    int line = 1;
    int page = 1;
};

// The request of WM_KEYDOWN or WM_KEYUP (`msg`) of a navigation key (arrows, Page Up
// and Down, Home, End): its step going down, SB_ENDSCROLL going up; -1 for another key.
int ScrollRequestOfKey(UINT msg, WPARAM vk);

// WM_KEYDOWN and WM_KEYUP of a control that scrolls by keys: `request(code)` for a
// navigation key, DefWindowProc for another.
template <typename Request>
LRESULT HandleScrollKey(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, Request&& request) {
    if (const int code = ScrollRequestOfKey(msg, wParam); code >= 0) {
        request(code);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The request of a press on an arrow or a page area; SB_ENDSCROLL for the thumb or nothing.
int ScrollCodeOfPart(ScrollPart part);

// Where a line, page, top or bottom request moves `position`, kept within the range;
// the position unchanged for any other code.
int SteppedPosition(int code, int position, const ScrollSteps& steps);

}  // namespace gdisuite::user
