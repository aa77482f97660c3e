// A single-line edit holds UTF-8: the caret, deletion, cuts and widths take a
// character of several bytes whole.
#include <gtest/gtest.h>

#include <string>

#include "user/controls/edit_buffer.h"
#include "user/controls/edit_layout.h"

namespace gdisuite::user {
namespace {

// "a" "é" "€" "b": 1, 2, 3 and 1 bytes.
const std::string kText =
    "a\xc3\xa9\xe2\x82\xac"
    "b";

TEST(EditUtf8, TheCaretStepsOverWholeCharacters) {
    EditBuffer buffer;
    buffer.setText(kText);
    struct Step {
        int from, next, previous;
    };
    for (const Step& s : {Step{0, 1, 0}, Step{1, 3, 0}, Step{3, 6, 1}, Step{6, 7, 3}, Step{7, 7, 6}}) {
        EXPECT_EQ(buffer.nextChar(s.from), s.next) << s.from;
        EXPECT_EQ(buffer.previousChar(s.from), s.previous) << s.from;
    }
}

TEST(EditUtf8, BackspaceAndDeleteRemoveWholeCharacters) {
    EditBuffer buffer;
    buffer.setText(kText);
    buffer.moveCaret(6, false);
    EXPECT_EQ(buffer.deleteBackward(), EditResult::Changed);
    EXPECT_EQ(buffer.text(),
              "a\xc3\xa9"
              "b");
    EXPECT_EQ(buffer.caret(), 3);
    buffer.moveCaret(1, false);
    EXPECT_EQ(buffer.deleteForward(), EditResult::Changed);
    EXPECT_EQ(buffer.text(), "ab");
}

TEST(EditUtf8, TheLimitNeverCutsACharacter) {
    EditBuffer buffer;
    buffer.setLimit(5);
    EXPECT_EQ(buffer.replaceSelection(kText), EditResult::Truncated);
    EXPECT_EQ(buffer.text(), "a\xc3\xa9");  // the euro sign's three bytes do not fit in two
}

TEST(EditUtf8, ACharacterOfSeveralBytesIsOneGlyphWide) {
    std::array<int, 256> widths{};
    widths.fill(7);
    EditLayout layout;
    int measured = 0;
    layout.setWidths(widths, [&](std::string_view character) {
        ++measured;
        return character == "\xc3\xa9" ? 9 : 11;
    });
    const std::vector<int> x = layout.positions(kText);
    const std::vector<int> expected{0, 7, 7, 16, 16, 16, 27, 34};
    EXPECT_EQ(x, expected);
    EXPECT_EQ(layout.textWidth(kText), 34);
    EXPECT_EQ(layout.positionAt(kText, 12), 3);  // past the middle of the e acute
    EXPECT_EQ(layout.positionAt(kText, 10), 1);
    layout.positions(kText);
    EXPECT_EQ(measured, 2) << "each character is measured once";
}

}  // namespace
}  // namespace gdisuite::user
