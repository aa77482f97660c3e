// The lines of an edit control's text: hard breaks at "\r\n", word wrap at a
// width, tabs expanded to their stops, and the pixel x of every caret position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "user/controls/edit_layout.h"

namespace gdisuite::user {

struct EditLine {
    int start = 0;  // the first byte
    int end = 0;    // after the last character shown (before a "\r\n")
    int next = 0;   // where the next line starts: `end` after a wrap, past the "\r\n" after a hard break
    int width = 0;  // pixels from the line's start to `end`

    int length() const { return end - start; }
    bool wrapped() const { return next == end; }
};

// Tab stops in pixels: the listed ones, then one every `every` pixels.
struct TabStops {
    std::vector<int> stops;
    int every = 0;

    // The stop a tab at `x` moves to: the first one beyond `x`.
    int after(int x) const;
};

class EditLines {
public:
    // Lays `text` out. Without `multiLine` the whole text is one line. A
    // `wrapWidth` above 0 wraps at blanks, and a word longer than the width
    // breaks at the edge; blanks at the end of a line never wrap.
    void layout(std::string_view text, const EditLayout& glyphs, const TabStops& tabs, bool multiLine, int wrapWidth);

    int count() const { return static_cast<int>(m_lines.size()); }
    const EditLine& line(int index) const { return m_lines[static_cast<std::size_t>(index)]; }
    int widest() const;

    // The line a caret position stands on; a position where a line wraps
    // belongs to the line after.
    int lineOf(int position) const;
    // x of `position` on `line`, pixels from the line's start.
    int xOf(int line, int position) const;
    // The caret position on `line` nearest to `x`.
    int positionAt(int line, int x) const;

    // The text with "\r\r\n" at every wrap (EM_FMTLINES).
    std::string withSoftBreaks() const;

private:
    std::string m_text;
    std::vector<EditLine> m_lines;
    std::vector<int> m_x;  // x of each byte position on its line
};

}  // namespace gdisuite::user
