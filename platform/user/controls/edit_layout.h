// Where the characters of a single-line edit stand: pixel positions from the
// font's character widths, the horizontal scroll that keeps the caret in view,
// and the character under a point.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace gdisuite::user {

class EditLayout {
public:
    // Widths of the 256 Windows-1252 characters in the control's font.
    void setWidths(const std::array<int, 256>& widths) { m_widths = widths; }
    int widthOf(char ch) const { return m_widths[static_cast<unsigned char>(ch)]; }

    // x of every caret position 0..size (x[0] = 0).
    std::vector<int> positions(std::string_view text) const;
    int textWidth(std::string_view text) const;

    // The caret position nearest to `x` (text coordinates, scroll removed).
    int positionAt(std::string_view text, int x) const;

private:
    std::array<int, 256> m_widths{};
};

// The scroll offset (pixels of text hidden at the left) after the caret moved to
// `caretX`: unchanged while the caret is in view, else the least change that shows
// it (one pixel is kept for the caret), and never more than the text needs.
int KeepCaretVisible(int scroll, int caretX, int textWidth, int viewWidth);

}  // namespace gdisuite::user
