/*
 * Computes the geometry of a message box from plain numbers, without touching a window. The caller
 * first asks MessageBoxTextWidthLimit how wide the text may be, wraps and measures it, then hands
 * that size to LayoutMessageBox. Both must reserve the same margins and icon space, or the box
 * could outgrow the limit.
 */
#include "user/msgbox/message_box_layout.h"

#include <algorithm>

namespace gdisuite::user {
namespace {

int Dx(int units, const MessageBoxMetrics& m) {
    // MulDiv rounds to the nearest: 7 units at a base width of 6 are 10.5 and become 11 pixels.
    return MulDiv(units, m.baseX, 4);
}
int Dy(int units, const MessageBoxMetrics& m) {
    return MulDiv(units, m.baseY, 8);
}

// In dialog units, as the platform's boxes use them.
constexpr int kMargin = 7;
constexpr int kIconGap = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
constexpr int kRowGap = 7;

}  // namespace

int MessageBoxTextWidthLimit(const MessageBoxMetrics& m) {
    int iconPart = m.iconSize > 0 ? m.iconSize + Dx(kIconGap, m) : 0;
    // With the default metrics: 1024 * 5 / 8 = 640, less 2 * 11 for the margins and 32 + 11 for
    // the icon, leaves 575.
    return m.screenWidth * 5 / 8 - 2 * Dx(kMargin, m) - iconPart;
}

MessageBoxLayout LayoutMessageBox(SIZE text, int buttonCount, const MessageBoxMetrics& m) {
    MessageBoxLayout layout;
    int margin = Dx(kMargin, m);
    int top = Dy(kMargin, m);
    int iconPart = m.iconSize > 0 ? m.iconSize + Dx(kIconGap, m) : 0;
    int bodyHeight = std::max<int>(text.cy, m.iconSize);

    int buttonWidth = Dx(kButtonWidth, m);
    int buttonHeight = Dy(kButtonHeight, m);
    int gap = Dx(kButtonGap, m);
    int rowWidth = buttonCount * buttonWidth + std::max(buttonCount - 1, 0) * gap;

    // The wider of text and button row decides. With the default metrics, a 200 pixel text and two
    // buttons: 22 + 43 + 200 = 265 against 22 + 156 = 178, so 265.
    int width = std::max(2 * margin + iconPart + text.cx, 2 * margin + rowWidth);
    int rowTop = top + bodyHeight + Dy(kRowGap, m);
    layout.client = SIZE{width, rowTop + buttonHeight + Dy(kMargin, m)};

    if (m.iconSize > 0) {
        layout.icon = RECT{margin, top, margin + m.iconSize, top + m.iconSize};
    }
    // A text shorter than the icon stands beside its middle.
    int textTop = top + (bodyHeight - text.cy) / 2;
    layout.text = RECT{margin + iconPart, textTop, margin + iconPart + text.cx, textTop + text.cy};

    // The row is centred in the whole client width, not under the text: (265 - 156) / 2 = 54.
    int x = (width - rowWidth) / 2;
    for (int i = 0; i < buttonCount; ++i) {
        layout.buttons.push_back(RECT{x, rowTop, x + buttonWidth, rowTop + buttonHeight});
        x += buttonWidth + gap;
    }
    return layout;
}

}  // namespace gdisuite::user
