// The lines of an edit's text: hard breaks, word wrap, tab stops and the x of
// each caret position, with every character 10 pixels wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "user/controls/edit_lines.h"

namespace gdisuite::user {
namespace {

// A line as offsets into the text. A hard break leaves two characters between end and next; at a
// wrap, and on the last line, they are equal.
struct Span {
    int start;
    int end;
    int next;
    bool operator==(const Span&) const = default;
};

// Lets a failed comparison print the offsets instead of raw bytes.
void PrintTo(const Span& s, std::ostream* out) {
    *out << "[" << s.start << "," << s.end << "," << s.next << "]";
}

// Fills the table for single bytes and answers 10 for longer pieces too, so a two-byte letter is
// as wide as any other. Dividing x by 10 then counts the characters.
EditLayout TenPixelGlyphs() {
    std::array<int, 256> widths{};
    widths.fill(10);
    EditLayout layout;
    layout.setWidths(widths, [](std::string_view) { return 10; });
    return layout;
}

// The default tab stops are an empty list with a stop each 40 pixels after it. A wrapWidth of 0
// turns wrapping off.
EditLines LayOut(const std::string& text, int wrapWidth, bool multiLine = true, const TabStops& tabs = {{}, 40}) {
    EditLines lines;
    lines.layout(text, TenPixelGlyphs(), tabs, multiLine, wrapWidth);
    return lines;
}

// Copies just the offsets, so whole layouts can be compared with a literal list.
std::vector<Span> Spans(const EditLines& lines) {
    std::vector<Span> spans;
    spans.reserve(static_cast<std::size_t>(lines.count()));
    for (int i = 0; i < lines.count(); ++i)
        spans.push_back({lines.line(i).start, lines.line(i).end, lines.line(i).next});
    return spans;
}

TEST(EditLinesTest, BreaksAndWraps) {
    struct Case {
        const char* what;
        std::string text;
        int wrapWidth;
        std::vector<Span> lines;
    };
    // At width 60 "one two" would need 70, so the line ends after "one ". Blanks at a line's end
    // do not count against the width: "ab" and its six blanks stay together at 30, although they
    // measure 80. Two accented letters fill 20 pixels but take four bytes.
    const Case cases[] = {
        {"empty text is one line", "", 0, {{0, 0, 0}}},
        {"hard breaks, last line empty", "ab\r\ncd\r\n", 0, {{0, 2, 4}, {4, 6, 8}, {8, 8, 8}}},
        {"a lone line feed is no break", "ab\ncd", 0, {{0, 5, 5}}},
        {"no wrap without a width", "one two three", 0, {{0, 13, 13}}},
        {"wrap after the blank", "one two three", 60, {{0, 4, 4}, {4, 8, 8}, {8, 13, 13}}},
        {"blanks at a line's end hang", "ab      cd", 30, {{0, 8, 8}, {8, 10, 10}}},
        {"a long word breaks at the edge", "abcdefghij", 40, {{0, 4, 4}, {4, 8, 8}, {8, 10, 10}}},
        {"wrap and hard break", "abc def\r\ngh", 40, {{0, 4, 4}, {4, 7, 9}, {9, 11, 11}}},
        {"a line exactly as wide as the view", "abcd", 40, {{0, 4, 4}}},
        {"UTF-8 letters stay whole", "\xC3\xA9\xC3\xA9\xC3\xA9", 20, {{0, 4, 4}, {4, 6, 6}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Spans(LayOut(c.text, c.wrapWidth)), c.lines) << c.what;
    }
}

TEST(EditLinesTest, SingleLineIgnoresBreaks) {
    // The carriage return and line feed count as ordinary characters here, giving one line of six.
    EXPECT_EQ(Spans(LayOut("ab\r\ncd", 0, false)), (std::vector<Span>{{0, 6, 6}}));
}

TEST(EditLinesTest, PositionsAndLinesOfCarets) {
    const EditLines lines = LayOut("one two three", 60);
    struct Case {
        int position;
        int line;
        int x;  // on that line
    };
    const Case cases[] = {{0, 0, 0}, {3, 0, 30}, {4, 1, 0}, {6, 1, 20}, {8, 2, 0}, {13, 2, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(lines.lineOf(c.position), c.line) << c.position;
        EXPECT_EQ(lines.xOf(c.line, c.position), c.x) << c.position;
    }
    // The end of a wrapped line is after its hanging blank.
    EXPECT_EQ(lines.xOf(0, 4), 40);
    // The nearest boundary wins, and the halfway point goes right: 14 is closer to 10, while 15
    // already gives the next position. Points beyond either end are cut to the line.
    EXPECT_EQ(lines.positionAt(1, 14), 5);
    EXPECT_EQ(lines.positionAt(1, 15), 6);
    EXPECT_EQ(lines.positionAt(1, 500), 8);
    EXPECT_EQ(lines.positionAt(2, -5), 8);
    // The longest line is "three".
    EXPECT_EQ(lines.widest(), 50);
}

TEST(EditLinesTest, TabsMoveToTheirStops) {
    struct Case {
        const char* what;
        TabStops tabs;
        std::string text;
        int position;
        int x;
    };
    // In the listed case "a" ends at 10 and the tab jumps to 25; "b" ends at 35 and the next tab
    // jumps to 70. Once the text is past the list, as with 30 after a stop at 25, the regular
    // multiples of 40 apply.
    const Case cases[] = {
        {"every 40", {{}, 40}, "a\tb", 2, 40},
        {"a tab at a stop goes to the next", {{}, 40}, "abcd\tb", 5, 80},
        {"listed stops", {{25, 70}, 40}, "a\tb\tc", 4, 70},
        {"past the last listed stop", {{25}, 40}, "abc\td", 4, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayOut(c.text, 0, true, c.tabs).xOf(0, c.position), c.x) << c.what;
    }
    // A single-line control shows a tab as its glyph.
    EXPECT_EQ(LayOut("a\tb", 0, false).xOf(0, 2), 20);
}

TEST(EditLinesTest, SoftBreaksForFormattedText) {
    // Wraps are written with an extra carriage return, which tells them from the breaks that
    // belong to the text.
    EXPECT_EQ(LayOut("one two three", 60).withSoftBreaks(), "one \r\r\ntwo \r\r\nthree");
    EXPECT_EQ(LayOut("ab\r\ncd", 60).withSoftBreaks(), "ab\r\ncd");
}

}  // namespace
}  // namespace gdisuite::user
