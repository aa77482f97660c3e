// GetSystemMetrics: the classic metrics in one table; the screen from the driver.
#include <windows.h>

#include <array>
#include <utility>

#include "user/platform_hooks.h"

namespace {

// These three feed both the table and the sizes computed in GetSystemMetrics, so the two stay in
// step.
constexpr int kCaption = 19;
constexpr int kFixedFrame = 3;
constexpr int kSizingFrame = 4;

// Holds only metrics that do not depend on the screen. The array size is written out and has to
// grow with each added pair, or the initializer does not compile.
constexpr std::array<std::pair<int, int>, 34> kMetrics{{
    {SM_CXVSCROLL, 16},
    {SM_CYHSCROLL, 16},
    {SM_CYCAPTION, kCaption},
    {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, kFixedFrame},
    {SM_CYDLGFRAME, kFixedFrame},
    {SM_CYVTHUMB, 16},
    {SM_CXHTHUMB, 16},
    {SM_CXICON, 32},
    {SM_CYICON, 32},
    {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32},
    {SM_CYMENU, 19},
    {SM_CYVSCROLL, 16},
    {SM_CXHSCROLL, 16},
    {SM_CXMIN, 112},
    {SM_CYMIN, 27},
    {SM_CXSIZE, 18},
    {SM_CYSIZE, 18},
    {SM_CXFRAME, kSizingFrame},
    {SM_CYFRAME, kSizingFrame},
    {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},
    {SM_CXEDGE, 2},
    {SM_CYEDGE, 2},
    {SM_CXSMICON, 16},
    {SM_CYSMICON, 16},
    {SM_CYSMCAPTION, 15},
    {SM_CXMENUCHECK, 13},
    {SM_CYMENUCHECK, 13},
    {SM_CMOUSEBUTTONS, 3},
    {SM_CXMINIMIZED, 160},
    {SM_CYMINIMIZED, 24},
}};

constexpr std::array<std::pair<int, int>, 10> kMoreMetrics{{
    {SM_MOUSEPRESENT, 1},
    {SM_SWAPBUTTON, 0},
    {SM_CXMINTRACK, 112},
    {SM_CYMINTRACK, 27},
    {SM_CXSMSIZE, 15},
    {SM_CYSMSIZE, 15},
    {SM_CXMENUSIZE, 19},
    {SM_CYMENUSIZE, 19},
    {SM_CXDRAG, 4},
    {SM_CYDRAG, 4},
}};

// Asked afresh on each call, so a driver that starts later or changes its size is noticed. Without
// a driver the screen counts as 1024 x 768.
std::pair<int, int> ScreenSize() {
    if (auto* driver = gdisuite::user::CurrentDriver()) {
        return {driver->screen_width(), driver->screen_height()};
    }
    return {1024, 768};
}

}  // namespace

int WINAPI GetSystemMetrics(int index) {
    auto [width, height] = ScreenSize();
    switch (index) {
        case SM_CXSCREEN:
            return width;
        case SM_CYSCREEN:
            return height;
        case SM_CXFULLSCREEN:
            return width;
        case SM_CYFULLSCREEN:
            // The full-screen client area loses only the caption: 768 - 19 = 749.
            return height - kCaption;
        case SM_CXMAXIMIZED:
            // A maximized window's sizing frame hangs over the screen on both sides: 1024 + 2 * 4
            // = 1032.
            return width + 2 * kSizingFrame;
        case SM_CYMAXIMIZED:
            return height + 2 * kSizingFrame;
        case SM_CXMAXTRACK:
            // The largest tracking size is 2 pixels more than the maximized one, 1034 for a width
            // of 1024.
            return width + 2 * kSizingFrame + 2;
        case SM_CYMAXTRACK:
            return height + 2 * kSizingFrame + 2;
        default:
            break;
    }
    // Spans give the two arrays, which differ in length and so in type, one type to loop over.
    for (const auto& table :
         {std::span<const std::pair<int, int>>(kMetrics), std::span<const std::pair<int, int>>(kMoreMetrics)}) {
        for (const auto& [key, value] : table) {
            if (key == index) {
                return value;
            }
        }
    }
    // An unknown index gives 0 without an error, which a caller cannot tell from a metric whose
    // value is 0, such as SM_SWAPBUTTON.
    return 0;
}

UINT WINAPI GetDoubleClickTime(void) {
    // In milliseconds.
    return 500;
}
