// The per-program part of the main frame: its outer size and whether its
// style is replaced by a fixed, non-sizeable one.
#pragma once

#include <afxwin.h>

namespace shell {

struct FrameLayout {
    int outerWidth = 0;  // 0: the size the system chooses
    int outerHeight = 0;
    bool fixedStyle = false;  // TRUE: the style word becomes WS_SYSMENU alone

    static constexpr FrameLayout SystemDefault() { return {}; }
    static constexpr FrameLayout Sizeable(int width, int height) { return {width, height, false}; }
    static constexpr FrameLayout Fixed(int width, int height) { return {width, height, true}; }
};

// Writes the layout into the frame's creation structure before the window exists.
void ApplyFrameLayout(const FrameLayout& layout, CREATESTRUCT& cs);

}  // namespace shell
