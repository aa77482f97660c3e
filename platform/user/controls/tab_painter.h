// Draws a tab control: the panel with its raised border and the tabs opening
// onto it (the selected one standing out), or for TCS_BUTTONS a row of push
// buttons (flat with TCS_FLATBUTTONS), the selected one pressed in.
#pragma once

#include <windows.h>

#include <vector>

#include "user/controls/tab_item.h"
#include "user/controls/tab_layout.h"

namespace gdisuite::user {

struct TabLook {
    const TabLayout& layout;
    const std::vector<TabItem>& items;
    DWORD style;
    int selected;
    int focus;
    bool focused;
    bool enabled;
    HFONT font;
    HIMAGELIST images;
};

void PaintTabs(HDC hdc, const RECT& client, HBRUSH background, const TabLook& look);

}  // namespace gdisuite::user
