// The editing rules of the single-line edit, step by step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "user/controls/edit_buffer.h"

namespace gdisuite::user {
namespace {

// One action and the state expected after it. The selection is given as ordered ends, so a step
// does not show which end holds the caret.
struct Step {
    const char* what;
    std::function<void(EditBuffer&)> action;
    std::string text;
    int selStart;
    int selEnd;
};

// Runs the steps on one buffer, each from the state the last one left. A failed step does not stop
// the run, so the first message in the output is the one to look at.
void RunSteps(EditBuffer& buffer, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        step.action(buffer);
        EXPECT_EQ(buffer.text(), step.text) << step.what;
        EXPECT_EQ(buffer.selectionStart(), step.selStart) << step.what;
        EXPECT_EQ(buffer.selectionEnd(), step.selEnd) << step.what;
    }
}

// Sends the text one byte at a time, as typing does, so a UTF-8 letter arrives in two calls. The
// results are dropped; a refused byte shows up as missing text.
void Type(EditBuffer& buffer, std::string_view text) {
    for (char ch : text) {
        buffer.typeChar(ch);
    }
}

TEST(EditBufferTest, TypingMovingSelectingAndDeleting) {
    EditBuffer buffer;
    // Traces one session: selecting 0 to 5 and typing "J" leaves "J world" with the caret at 1.
    // Near the end, a start of -1 collapses the selection at the caret, 3, reversed ends are
    // reported in order, and 99 is cut to the length.
    RunSteps(buffer, {
                         {"type", [](EditBuffer& b) { Type(b, "hello world"); }, "hello world", 11, 11},
                         {"home", [](EditBuffer& b) { b.moveCaret(0, false); }, "hello world", 0, 0},
                         {"shift+right x5",
                          [](EditBuffer& b) {
                              // The anchor stays at 0 while the caret walks to 5, one Shift+Right
                              // at a time.
                              for (int i = 1; i <= 5; ++i) b.moveCaret(i, true);
                          },
                          "hello world", 0, 5},
                         {"type over the selection", [](EditBuffer& b) { Type(b, "J"); }, "J world", 1, 1},
                         {"end", [](EditBuffer& b) { b.moveCaret(b.length(), false); }, "J world", 7, 7},
                         {"backspace", [](EditBuffer& b) { b.deleteBackward(); }, "J worl", 6, 6},
                         {"shift+home", [](EditBuffer& b) { b.moveCaret(0, true); }, "J worl", 0, 6},
                         {"delete the selection", [](EditBuffer& b) { b.deleteForward(); }, "", 0, 0},
                         {"backspace at start", [](EditBuffer& b) { b.deleteBackward(); }, "", 0, 0},
                         {"tab and digits", [](EditBuffer& b) { Type(b, "\t7\t"); }, "\t7\t", 3, 3},
                         {"delete at end", [](EditBuffer& b) { b.deleteForward(); }, "\t7\t", 3, 3},
                         {"select all", [](EditBuffer& b) { b.selectAll(); }, "\t7\t", 0, 3},
                         {"set sel -1 removes it", [](EditBuffer& b) { b.setSelection(-1, 0); }, "\t7\t", 3, 3},
                         {"set sel reversed", [](EditBuffer& b) { b.setSelection(2, 1); }, "\t7\t", 1, 2},
                         {"set sel beyond the end", [](EditBuffer& b) { b.setSelection(1, 99); }, "\t7\t", 1, 3},
                     });
    // The caret went to the second argument of the last step, 99, cut to the length of 3.
    EXPECT_EQ(buffer.caret(), 3);
}

TEST(EditBufferTest, CaretStandsAtTheEndGivenToSetSelection) {
    EditBuffer buffer;
    buffer.setText("abcdef");
    // The first argument becomes the anchor and the second the caret, even when the caret comes
    // first. The selected text is still read from the lower end: positions 1 to 4.
    buffer.setSelection(4, 1);
    EXPECT_EQ(buffer.caret(), 1);
    EXPECT_EQ(buffer.anchor(), 4);
    EXPECT_EQ(buffer.selectedText(), "bcd");
}

TEST(EditBufferTest, SetTextResetsCaretUndoAndModified) {
    EditBuffer buffer;
    Type(buffer, "x");
    EXPECT_TRUE(buffer.modified());
    EXPECT_TRUE(buffer.canUndo());
    // Unlike typing, setting the text can't be undone and does not count as a modification.
    buffer.setText("42");
    EXPECT_EQ(buffer.text(), "42");
    EXPECT_EQ(buffer.caret(), 0);
    EXPECT_FALSE(buffer.modified());
    EXPECT_FALSE(buffer.canUndo());
}

TEST(EditBufferTest, UndoSwapsWithTheTextBeforeTheLastChange) {
    EditBuffer buffer;
    buffer.setText("abc");
    buffer.selectAll();
    buffer.replaceSelection("xyz");
    // Undo keeps one earlier state and exchanges it with the current one, selection included, so
    // "abc" returns fully selected.
    EXPECT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text(), "abc");
    EXPECT_EQ(buffer.selectionStart(), 0);
    EXPECT_EQ(buffer.selectionEnd(), 3);
    EXPECT_TRUE(buffer.undo());  // undoing the undo
    EXPECT_EQ(buffer.text(), "xyz");
    // With false the change is not recorded: the saved state stays "abc", and the next undo skips
    // back past both "xyz!" and "xyz".
    buffer.replaceSelection("!", false);
    EXPECT_EQ(buffer.text(), "xyz!");
    EXPECT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text(), "abc");
}

TEST(EditBufferTest, LimitCutsInsertions) {
    EditBuffer buffer;
    EXPECT_EQ(buffer.limit(), 30000);
    buffer.setLimit(5);
    EXPECT_EQ(buffer.replaceSelection("1234"), EditResult::Changed);
    // There is room for one more character, so "5" goes in and the rest is dropped. Truncated
    // therefore does not mean that nothing changed.
    EXPECT_EQ(buffer.replaceSelection("567"), EditResult::Truncated);
    EXPECT_EQ(buffer.text(), "12345");
    EXPECT_EQ(buffer.typeChar('6'), EditResult::Truncated);
    EXPECT_EQ(buffer.text(), "12345");
    // Two selected characters make way for one: 5 - 2 + 1 = 4, within the limit.
    buffer.setSelection(0, 2);
    EXPECT_EQ(buffer.typeChar('9'), EditResult::Changed);  // replacing makes room
    EXPECT_EQ(buffer.text(), "9345");
    // Zero does not mean an empty buffer; it brings the default limit back.
    buffer.setLimit(0);
    EXPECT_EQ(buffer.limit(), 30000);
}

TEST(EditBufferTest, StyleRules) {
    struct Case {
        EditRules rules;
        const char* typed;
        const char* result;
    };
    EditRules numbers;
    numbers.numbersOnly = true;
    EditRules upper;
    upper.upperCase = true;
    EditRules lower;
    lower.lowerCase = true;
    EditRules readOnly;
    readOnly.readOnly = true;
    // The two-byte letter must change case as a whole although its bytes are typed separately, so
    // C3 A9 becomes C3 89 and back. Digits survive the numbers rule; letters, signs and blanks are
    // dropped.
    for (const Case& c : {Case{numbers, "1a2-3 ", "123"}, Case{upper, "abc\xC3\xA9!", "ABC\xC3\x89!"},
                          Case{lower, "ABC\xC3\x89!", "abc\xC3\xA9!"}, Case{readOnly, "abc", ""}}) {
        EditBuffer buffer;
        buffer.rules() = c.rules;
        Type(buffer, c.typed);
        EXPECT_EQ(buffer.text(), c.result) << c.typed;
    }
    EditBuffer fixed;
    fixed.rules().readOnly = true;
    // Read-only blocks editing but not setText. The caret then moves to the end so that backspace
    // would have something to delete.
    fixed.setText("keep");
    fixed.moveCaret(4, false);
    EXPECT_EQ(fixed.deleteBackward(), EditResult::Unchanged);
    EXPECT_EQ(fixed.text(), "keep");
}

TEST(EditBufferTest, WidthCheckRefusesWhatDoesNotFit) {
    EditBuffer buffer;
    // The check sees the complete text a change would produce and may refuse it. Four bytes stand
    // in for a width here.
    buffer.setFits([](std::string_view text) { return text.size() <= 4; });
    Type(buffer, "abcdef");
    EXPECT_EQ(buffer.text(), "abcd");
    buffer.moveCaret(0, false);
    // "XY" would make six characters. Where the length limit inserts what fits, this check leaves
    // the text untouched.
    EXPECT_EQ(buffer.replaceSelection("XY"), EditResult::Truncated);
    EXPECT_EQ(buffer.text(), "abcd");
}

TEST(EditBufferTest, Words) {
    EditBuffer buffer;
    // The words start at 0, 5 and 10. The comma with its blank, 3 to 5, counts as a word of its
    // own, so nextWord(0) stops at 3 and not at 5.
    buffer.setText("one, two  three");
    // Double-click inside "two" takes the word and the blanks after it.
    EXPECT_EQ(buffer.wordStart(6), 5);
    EXPECT_EQ(buffer.wordEnd(6), 10);
    EXPECT_EQ(buffer.wordStart(1), 0);
    EXPECT_EQ(buffer.wordEnd(1), 3);
    EXPECT_EQ(buffer.wordEnd(3), 5);  // the comma and its blank
    EXPECT_EQ(buffer.nextWord(0), 3);
    EXPECT_EQ(buffer.nextWord(5), 10);
    EXPECT_EQ(buffer.previousWord(15), 10);
    EXPECT_EQ(buffer.previousWord(10), 5);
    EXPECT_EQ(buffer.previousWord(0), 0);
}

}  // namespace
}  // namespace gdisuite::user
