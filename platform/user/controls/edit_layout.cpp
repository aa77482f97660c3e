#include "user/controls/edit_layout.h"

#include <algorithm>

namespace gdisuite::user {

std::vector<int> EditLayout::positions(std::string_view text) const {
    std::vector<int> x(text.size() + 1, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        x[i + 1] = x[i] + widthOf(text[i]);
    }
    return x;
}

int EditLayout::textWidth(std::string_view text) const {
    int width = 0;
    for (char ch : text) {
        width += widthOf(ch);
    }
    return width;
}

int EditLayout::positionAt(std::string_view text, int x) const {
    int left = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int width = widthOf(text[i]);
        if (x < left + (width + 1) / 2) {
            return static_cast<int>(i);
        }
        left += width;
    }
    return static_cast<int>(text.size());
}

int KeepCaretVisible(int scroll, int caretX, int textWidth, int viewWidth) {
    int usable = std::max(1, viewWidth - 1);
    if (caretX < scroll) {
        scroll = caretX;
    } else if (caretX > scroll + usable) {
        scroll = caretX - usable;
    }
    int most = std::max(0, textWidth - usable);
    return std::clamp(scroll, 0, std::max(most, 0));
}

}  // namespace gdisuite::user
