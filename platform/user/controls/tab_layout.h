// Where a tab control's tabs lie: one row, or with TCS_MULTILINE as many rows
// as the tabs need (stretched to the full width unless TCS_RAGGEDRIGHT), the
// row of the selected tab next to the panel; tabs above the panel, or below
// it with TCS_BOTTOM; buttons with TCS_BUTTONS. A single row of tabs wider
// than the control scrolls behind two arrow buttons at its right end.
#pragma once

#include <windows.h>

#include <vector>

namespace gdisuite::user {

struct TabLayoutInput {
    DWORD style = 0;
    int width = 0;   // of the client area
    int height = 0;  // of the client area
    std::vector<int> textWidths;
    int textHeight = 0;
    std::vector<bool> hasIcon;  // per item: it shows an image of the control's image list
    SIZE icon{};                // the image list's image size
    SIZE padding{6, 3};         // around a tab's label: left and right, above and below
    SIZE itemSize{};            // TCM_SETITEMSIZE: the width of fixed-width tabs and every tab's height, 0 = unset
    int selected = -1;
    int firstVisible = 0;  // of a single row that scrolls: the tab at its left end
};

struct TabLayout {
    static constexpr int kPanelInset = 2;  // the panel's raised border, and the selected tab's pop-out
    static constexpr int kButtonGap = 3;   // between buttons, across and along
    static constexpr int kIconGap = 3;     // between a tab's image and its text
    static constexpr int kArrowSize = 16;  // each of the scroll arrows, square

    std::vector<RECT> tabs;    // per item, in client coordinates
    std::vector<int> rowOf;    // per item: its row in item order (0 holds the first item)
    std::vector<RECT> icons;   // per item: its image, empty for none
    std::vector<RECT> labels;  // per item: its text; image and text together centred in the tab
    int rows = 0;
    RECT panel{};    // the page's area with its border; empty for buttons
    RECT display{};  // where the page's windows go
    RECT arrows{};   // a scrolling row's two arrow buttons, left then right; empty when all fits
    int firstVisible = 0;
    bool moreRight = false;  // a tab still ends beyond the arrows
};

TabLayout LayOutTabs(const TabLayoutInput& in);

// The tab height for a font of `textHeight` pixels, as LayOutTabs uses it.
int TabHeight(const TabLayoutInput& in);
// The width a fixed-width tab has when the program sets none: the widest label with its padding.
int DefaultFixedWidth(const TabLayoutInput& in);

}  // namespace gdisuite::user
