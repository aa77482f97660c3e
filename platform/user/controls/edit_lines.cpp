/*
 * Splits a text into lines and keeps, for each byte, its x on the line it belongs to. The layout
 * runs first and stores its own copy of the text; the queries then read that copy, the line table
 * and the x table together, so they hold until the next layout. Even an empty text gets one line,
 * which lets the queries count on a line being there.
 */
#include "user/controls/edit_lines.h"

#include <algorithm>

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::user {
namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

bool HardBreakAt(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n';
}

}  // namespace

int TabStops::after(int x) const {
    // The search needs ascending stops and finds one strictly beyond x, so a tab standing on a
    // stop moves to the next.
    auto stop = std::upper_bound(stops.begin(), stops.end(), x);
    if (stop != stops.end()) return *stop;
    if (every <= 0) return x + 1;
    // With a stop every 32 pixels, x = 32 and x = 33 both move to 64.
    return (x / every + 1) * every;
}

void EditLines::layout(std::string_view text, const EditLayout& glyphs, const TabStops& tabs, bool multiLine,
                       int wrapWidth) {
    m_text.assign(text);
    m_lines.clear();
    m_x.assign(text.size() + 1, 0);
    std::size_t at = 0;
    while (true) {
        EditLine line;
        line.start = static_cast<int>(at);
        int x = 0;
        std::size_t wrapAt = 0;  // after the last blank, where a wrap may fall
        while (true) {
            m_x[at] = x;
            if (at >= text.size()) {
                line.end = line.next = static_cast<int>(at);
                break;
            }
            if (multiLine && HardBreakAt(text, at)) {
                m_x[at + 1] = x;
                line.end = static_cast<int>(at);
                line.next = static_cast<int>(at + 2);
                break;
            }
            const char ch = text[at];
            auto [width, length] =
                ch == '\t' && multiLine ? std::pair<int, std::size_t>{tabs.after(x) - x, 1} : glyphs.charAt(text, at);
            // The test against the line's start lets at least one character onto each line,
            // however narrow the width; without it the outer loop would not advance.
            if (wrapWidth > 0 && !IsBlank(ch) && x + width > wrapWidth && static_cast<int>(at) > line.start) {
                const std::size_t breakAt = wrapAt > static_cast<std::size_t>(line.start) ? wrapAt : at;
                line.end = line.next = static_cast<int>(breakAt);
                // The word after the last blank moves down, so the width falls back to the x at
                // the break. The next line then sets that same entry to 0.
                x = m_x[breakAt];
                break;
            }
            for (std::size_t k = 1; k < length; ++k) m_x[at + k] = x;
            x += width;
            at += length;
            if (IsBlank(ch)) wrapAt = at;
        }
        line.width = x;
        m_lines.push_back(line);
        // A text that ends in a hard break does not stop here, as its line ends before the break;
        // one more empty line follows.
        if (line.end == static_cast<int>(text.size())) break;
        at = static_cast<std::size_t>(line.next);
    }
}

int EditLines::widest() const {
    int widest = 0;
    for (const EditLine& line : m_lines) widest = std::max(widest, line.width);
    return widest;
}

int EditLines::lineOf(int position) const {
    auto after = std::upper_bound(m_lines.begin(), m_lines.end(), position,
                                  [](int pos, const EditLine& line) { return pos < line.start; });
    return std::max(0, static_cast<int>(after - m_lines.begin()) - 1);
}

int EditLines::xOf(int line, int position) const {
    const EditLine& l = this->line(line);
    // The end must be tested before the table is read: after a wrap, the entry for that position
    // holds the x on the next line.
    if (position >= l.end) return l.width;
    if (position <= l.start) return 0;
    return m_x[static_cast<std::size_t>(position)];
}

int EditLines::positionAt(int line, int x) const {
    const EditLine& l = this->line(line);
    for (int at = l.start; at < l.end;) {
        const int length = static_cast<int>(kernel::DecodeAnsiChar(m_text, static_cast<std::size_t>(at)).length);
        // The step is at least one byte, so the loop ends, and it does not pass the line's end.
        const int next = std::min(l.end, at + std::max(1, length));
        const int left = xOf(line, at);
        if (x < left + (xOf(line, next) - left + 1) / 2) return at;
        at = next;
    }
    return l.end;
}

std::string EditLines::withSoftBreaks() const {
    std::string out;
    out.reserve(m_text.size() + m_lines.size() * 3);
    for (const EditLine& line : m_lines) {
        out.append(m_text, static_cast<std::size_t>(line.start), static_cast<std::size_t>(line.next - line.start));
        // The last line also counts as wrapped, since its end and next are equal; the second test
        // keeps a break from being added after it.
        if (line.wrapped() && line.next < static_cast<int>(m_text.size())) out += "\r\r\n";
    }
    return out;
}

}  // namespace gdisuite::user
