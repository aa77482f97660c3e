// Where the characters of a single-line edit stand: pixel positions from the
// font's character widths, the horizontal scroll that keeps the caret in view,
// and the character under a point.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gdisuite::user {

// The text is UTF-8: a character of several bytes is one glyph, and the
// caret stands only before or after it.
class EditLayout {
public:
    // Measures one character (its UTF-8 bytes) in the control's font.
    using MeasureFunction = std::function<int(std::string_view)>;

    // Widths of the 256 single bytes (ASCII, and the Windows-1252 characters
    // that bytes outside UTF-8 stand for) and how to measure the others.
    void setWidths(const std::array<int, 256>& widths, MeasureFunction measure = {});
    int widthOf(char ch) const { return m_widths[static_cast<unsigned char>(ch)]; }

    // x of every byte position 0..size (x[0] = 0); a position inside a
    // character has the x of its start.
    std::vector<int> positions(std::string_view text) const;
    int textWidth(std::string_view text) const;

    // The caret position nearest to `x` (text coordinates, scroll removed).
    int positionAt(std::string_view text, int x) const;

    // The width of the character that starts at `at`, and its length in bytes.
    std::pair<int, std::size_t> charAt(std::string_view text, std::size_t at) const;

private:
    std::array<int, 256> m_widths{};
    MeasureFunction m_measure;
    mutable std::unordered_map<char32_t, int> m_measured;
};

// The scroll offset (pixels of text hidden at the left) after the caret moved to
// `caretX`: unchanged while the caret is in view, else the least change that shows
// it (one pixel is kept for the caret), and never more than the text needs.
int KeepCaretVisible(int scroll, int caretX, int textWidth, int viewWidth);

}  // namespace gdisuite::user
