// DrawText's layout rules with a font whose widths the test knows: every
// character 6 px, 'W' 10 px, 'i' 3 px.
#include <gtest/gtest.h>
#include <windows.h>

#include "user/draw/text_layout.h"

namespace {

using gdisuite::user::LayoutText;
using gdisuite::user::StripPrefix;
using gdisuite::user::TextLine;
using gdisuite::user::TextMeasure;

int CharWidth(char c) {
    return c == 'W' ? 10 : c == 'i' ? 3 : 6;
}

TextMeasure Measure() {
    TextMeasure m;
    m.width = [](std::string_view s) {
        int w = 0;
        for (char c : s) w += CharWidth(c);
        return w;
    };
    m.tabStop = 48;
    return m;
}

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

TEST(DrawTextLayout, PrefixMarks) {
    struct Case {
        const char* in;
        const char* out;
        int underline;
    } cases[] = {
        {"E&xit", "Exit", 1},          {"&&Save", "&Save", -1},    {"A&&B&c", "A&Bc", 3},
        {"trailing&", "trailing", -1}, {"&Open...", "Open...", 0}, {"plain", "plain", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        auto p = StripPrefix(c.in);
        EXPECT_EQ(p.text, c.out);
        EXPECT_EQ(p.underline, c.underline);
    }
}

TEST(DrawTextLayout, NoPrefixKeepsAmpersands) {
    auto lines = LayoutText("A&B", DT_NOPREFIX | DT_SINGLELINE, 500, Measure());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "A&B");
    EXPECT_EQ(lines[0].underline, -1);
    EXPECT_EQ(lines[0].width, 18);
}

TEST(DrawTextLayout, HardBreaksAndSingleLine) {
    EXPECT_EQ(Texts(LayoutText("one\r\ntwo\nthree\rfour", DT_LEFT, 1000, Measure())),
              (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(Texts(LayoutText("one\ntwo", DT_SINGLELINE, 1000, Measure())), (std::vector<std::string>{"onetwo"}));
}

TEST(DrawTextLayout, WordBreakFillsEachLineAsFarAsItFits) {
    // "aaa bbb ccc": each word 18 px, a blank 6 px; 45 px hold "aaa bbb" (42) but not "aaa bbb c" (54).
    auto lines = LayoutText("aaa bbb ccc", DT_WORDBREAK, 45, Measure());
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(lines[0].width, 42);
    // A word wider than the line is not cut; the next word starts a line of its own.
    EXPECT_EQ(Texts(LayoutText("WWWWW aa", DT_WORDBREAK, 25, Measure())), (std::vector<std::string>{"WWWWW", "aa"}));
    EXPECT_EQ(Texts(LayoutText("aa WWWWW", DT_WORDBREAK, 25, Measure())), (std::vector<std::string>{"aa", "WWWWW"}));
    // Several blanks at a break vanish.
    EXPECT_EQ(Texts(LayoutText("aaa    bbb", DT_WORDBREAK, 30, Measure())), (std::vector<std::string>{"aaa", "bbb"}));
}

TEST(DrawTextLayout, UnderlineFollowsItsLine) {
    auto lines = LayoutText("aaa b&bb", DT_WORDBREAK, 20, Measure());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].underline, -1);
    EXPECT_EQ(lines[1].text, "bbb");
    EXPECT_EQ(lines[1].underline, 1);
}

TEST(DrawTextLayout, ExpandedTabsGoToTheNextStop) {
    // "ab" is 12 px, the tab moves to 48, "c" adds 6.
    auto lines = LayoutText("ab\tc", DT_EXPANDTABS | DT_SINGLELINE, 500, Measure());
    EXPECT_EQ(lines[0].width, 54);
    auto exact = LayoutText("aaaaaaaa\tc", DT_EXPANDTABS | DT_SINGLELINE, 500, Measure());
    EXPECT_EQ(exact[0].width, 96 + 6);  // 48 px of text already at a stop: the tab goes to the next
}

TEST(DrawTextLayout, EndEllipsisCutsToFit) {
    // 60 px: "abcdefg" is 42, with "..." 60.
    auto lines = LayoutText("abcdefghkmn", DT_SINGLELINE | DT_END_ELLIPSIS, 60, Measure());
    EXPECT_EQ(lines[0].text, "abcdefg...");
    EXPECT_EQ(lines[0].width, 60);
    auto fits = LayoutText("abc", DT_SINGLELINE | DT_END_ELLIPSIS, 60, Measure());
    EXPECT_EQ(fits[0].text, "abc");
}

TEST(DrawTextLayout, PathEllipsisKeepsTheLastComponent) {
    // "...\\face.bmp" is 12 * 6 = 72 px; 96 px leave room for 4 characters of the head.
    auto lines = LayoutText("C:\\photos\\face.bmp", DT_SINGLELINE | DT_PATH_ELLIPSIS, 96, Measure());
    EXPECT_EQ(lines[0].text, "C:\\p...\\face.bmp");
    EXPECT_LE(lines[0].width, 96);
}

TEST(DrawTextLayout, EachEllipsisMarksTheLinesItShould) {
    // 6 px a character, 48 px a line: "abcde..." is 48 px.
    struct Case {
        const char* text;
        UINT format;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"abcdefghij", DT_SINGLELINE | DT_WORD_ELLIPSIS, {"abcde..."}},
        {"abcdefgh", DT_SINGLELINE | DT_WORD_ELLIPSIS, {"abcdefgh"}},
        // Wrapped: the end ellipsis marks only the line the text ends on; a long word
        // before it is cut by the clip without one. The word ellipsis marks both.
        {"abcdefghijk xyz abcdefghijk", DT_WORDBREAK | DT_END_ELLIPSIS, {"abcdefghijk", "xyz", "abcde..."}},
        {"abcdefghijk xyz abcdefghijk", DT_WORDBREAK | DT_WORD_ELLIPSIS, {"abcde...", "xyz", "abcde..."}},
        {"abcdefghijk xyz", DT_WORDBREAK | DT_END_ELLIPSIS, {"abcdefghijk", "xyz"}},
        {"ab\\cdefgh\\ij", DT_SINGLELINE | DT_PATH_ELLIPSIS, {"ab...\\ij"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto lines = LayoutText(c.text, c.format, 48, Measure());
        EXPECT_EQ(Texts(lines), c.lines);
        for (const TextLine& line : lines) {
            EXPECT_EQ(line.shortened, line.text.find("...") != std::string::npos) << line.text;
        }
    }
}

}  // namespace
