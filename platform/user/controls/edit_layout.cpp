/*
 * Turns the bytes of a line into pixel positions, and a point back into a caret position. The
 * walks over the text step through charAt, which takes single-byte widths from a table and
 * measures each longer character once, keeping the result until setWidths replaces the widths. The
 * scroll rule at the end works on pixels alone.
 */
#include "user/controls/edit_layout.h"

#include <algorithm>

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::user {

void EditLayout::setWidths(const std::array<int, 256>& widths, MeasureFunction measure) {
    m_widths = widths;
    m_measure = std::move(measure);
    // Widths measured with the earlier function would misplace text under the new one.
    m_measured.clear();
}

std::pair<int, std::size_t> EditLayout::charAt(std::string_view text, std::size_t at) const {
    const kernel::AnsiChar c = kernel::DecodeAnsiChar(text, at);
    if (c.length == 1) return {widthOf(text[at]), 1};
    auto known = m_measured.find(c.code);
    if (known == m_measured.end()) {
        const int width = m_measure ? m_measure(text.substr(at, c.length)) : 0;
        known = m_measured.emplace(c.code, width).first;
    }
    return {known->second, c.length};
}

std::vector<int> EditLayout::positions(std::string_view text) const {
    std::vector<int> x(text.size() + 1, 0);
    for (std::size_t i = 0; i < text.size();) {
        const auto [width, length] = charAt(text, i);
        for (std::size_t k = 1; k < length; ++k) x[i + k] = x[i];
        x[i + length] = x[i] + width;
        i += length;
    }
    return x;
}

int EditLayout::textWidth(std::string_view text) const {
    return positions(text).back();
}

int EditLayout::positionAt(std::string_view text, int x) const {
    int left = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto [width, length] = charAt(text, i);
        // The left half of a character gives its start: with a width of 7 the half is 4, so x = 3
        // lands before it and x = 4 goes on.
        if (x < left + (width + 1) / 2) {
            return static_cast<int>(i);
        }
        left += width;
        i += length;
    }
    return static_cast<int>(text.size());
}

int KeepCaretVisible(int scroll, int caretX, int textWidth, int viewWidth) {
    int usable = std::max(1, viewWidth - 1);
    if (caretX < scroll) {
        scroll = caretX;
    } else if (caretX > scroll + usable) {
        // A view of 100 has 99 usable pixels, so a caret at 250 gives a scroll of 151.
        scroll = caretX - usable;
    }
    int most = std::max(0, textWidth - usable);
    return std::clamp(scroll, 0, std::max(most, 0));
}

}  // namespace gdisuite::user
