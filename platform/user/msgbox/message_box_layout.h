// Where the parts of a message box go: the icon at the left, the text beside
// it, the row of buttons centred below, all in client pixels.
#pragma once

#include <windows.h>

#include <vector>

namespace gdisuite::user {

struct MessageBoxMetrics {
    int baseX = 6;  // dialog base units of the box's font
    int baseY = 13;
    int iconSize = 32;  // 0 without an icon
    int screenWidth = 1024;
};

struct MessageBoxLayout {
    SIZE client{};
    RECT icon{};
    RECT text{};
    std::vector<RECT> buttons;
};

// The widest a text may grow before it wraps.
int MessageBoxTextWidthLimit(const MessageBoxMetrics& m);

// text: the size DrawText gives for the wrapped text.
MessageBoxLayout LayoutMessageBox(SIZE text, int buttonCount, const MessageBoxMetrics& m);

}  // namespace gdisuite::user
