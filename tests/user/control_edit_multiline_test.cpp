// The multi-line edit: its line messages, keys, scrolling, notifications, a
// dialog's Enter and Tab, the W forms, and where its lines are painted.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "user/dialog/dialog_template_writer.h"
#include "window_test_support.h"

namespace gdisuite::user {
namespace {

using testing::MessageLog;

// The parent's WM_COMMAND messages are filtered by this id.
constexpr int kEditId = 7;
constexpr DWORD kMultiLine = WS_CHILD | WS_VISIBLE | ES_MULTILINE;

// Fixture around one edit in a top-level parent. MakeEdit() creates the control and empties the
// message log, Key() and Type() act on it, and Notifications() reads from the log what the parent
// was told.
class MultiLineEditTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        Drain();
    }

    // A borderless edit (so its format rect starts one pixel in) `lines` lines high.
    HWND MakeEdit(DWORD style, const char* text, int lines = 6, int width = 300) {
        // Half a line is added to the height, so exactly `lines` whole lines fit with some room to
        // spare but not enough for another.
        const int height = kMargin + lines * CellHeight() + CellHeight() / 2;
        m_edit = CreateWindowExA(0, "EDIT", text, kMultiLine | style, 10, 10, width, height, m_parent,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kEditId)), nullptr, nullptr);
        SetFocus(m_edit);
        Drain();
        // Creation and focus send notifications of their own; clearing the log leaves those the
        // test causes.
        MessageLog().clear();
        return m_edit;
    }

    // Expected pixels are computed from the system font's own metrics, so the tests hold for
    // whatever size it has.
    static int CellHeight() { return testing::SystemFontMetrics().tmHeight; }
    static int TextWidth(const std::string& text) { return testing::SystemTextWidth(text); }

    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(m_edit, msg, wParam, lParam);
    }

    std::string Text() const {
        // One extra character for the terminator, which GetWindowTextA writes; resizing to the
        // copied count removes it again.
        std::string text(static_cast<std::size_t>(GetWindowTextLengthA(m_edit)) + 1, '\0');
        text.resize(static_cast<std::size_t>(GetWindowTextA(m_edit, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    std::pair<int, int> Selection() const {
        DWORD start = 0, end = 0;
        // Reads the ends through pointers, as the message's return value has just 16 bits for
        // each.
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {static_cast<int>(start), static_cast<int>(end)};
    }

    // The second position is where the caret goes.
    void Select(int start, int end) const { Send(EM_SETSEL, static_cast<WPARAM>(start), end); }

    // EM_GETLINE into a buffer of `size` characters filled with '#' beforehand.
    std::pair<LRESULT, std::string> Line(int line, WORD size = 40) const {
        std::string buffer(64, '#');
        // EM_GETLINE expects the capacity in the first WORD of the very buffer it fills. Copying
        // the bytes avoids writing a WORD through a char pointer.
        std::copy_n(reinterpret_cast<const char*>(&size), sizeof size, buffer.data());
        const LRESULT copied = Send(EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer.data()));
        // Includes one character beyond the copied ones: a '#' there shows that no terminator was
        // written. For an empty line that character is still part of the size, so such tests
        // compare the count alone.
        return {copied, buffer.substr(0, static_cast<std::size_t>(std::max<LRESULT>(copied, 0)) + 1)};
    }

    void Key(unsigned vk, unsigned modifiers = 0) {
        KeyChord(m_parent, vk, modifiers, [this] { Drain(); });
    }

    // A line feed is sent as the Enter key, so it passes through the same handling as a user's;
    // other characters go straight in as WM_CHAR.
    void Type(const std::string& text) {
        for (char ch : text) {
            if (ch == '\n') {
                Key(VK_RETURN);
            } else {
                // Without the cast a byte from 0x80 up would be sign-extended into a huge WPARAM.
                SendMessageA(m_edit, WM_CHAR, static_cast<unsigned char>(ch), 1);
            }
        }
    }

    // The edit's notifications to its parent, in order.
    std::vector<int> Notifications() const {
        std::vector<int> codes;
        for (const auto& m : MessageLog()) {
            // The log holds messages of other windows and controls too, so the window, the message
            // and the control id must all match.
            if (m.hwnd == m_parent && m.message == WM_COMMAND && LOWORD(m.wParam) == kEditId) {
                codes.push_back(HIWORD(m.wParam));
            }
        }
        return codes;
    }

    bool Notified(int code) const {
        std::vector<int> codes = Notifications();
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }

    static constexpr int kMargin = 1;
    HWND m_parent = nullptr;
    HWND m_edit = nullptr;
};

TEST_F(MultiLineEditTest, LineMessagesWithoutWrap) {
    // The lines start at 0, 12, 20 and 22, each break taking two characters, and the text is 26
    // long. The expected values below follow from these offsets.
    MakeEdit(ES_AUTOHSCROLL, "first line\r\nsecond\r\n\r\nlast");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 4);
    struct Case {
        const char* what;
        UINT msg;
        int selectionStart;
        int selectionEnd;
        int wParam;
        LRESULT result;
    };
    // With 3 to 15 selected, EM_LINELENGTH for -1 counts the 3 characters before the selection on
    // its first line and the 3 after it on its last. A position past the text has no line length,
    // yet EM_LINEFROMCHAR still answers the last line.
    const Case cases[] = {
        {"index of line 1", EM_LINEINDEX, 0, 0, 1, 12},
        {"index of the empty line", EM_LINEINDEX, 0, 0, 2, 20},
        {"index of the last line", EM_LINEINDEX, 0, 0, 3, 22},
        {"index past the last line", EM_LINEINDEX, 0, 0, 4, -1},
        {"index of the caret's line", EM_LINEINDEX, 14, 14, -1, 12},
        {"length of the line of a character", EM_LINELENGTH, 0, 0, 13, 6},
        {"length of the empty line", EM_LINELENGTH, 0, 0, 20, 0},
        {"length past the text", EM_LINELENGTH, 0, 0, 100, 0},
        {"-1: unselected characters on the selection's lines", EM_LINELENGTH, 3, 15, -1, 3 + 3},
        {"-1 without a selection: the caret's line", EM_LINELENGTH, 23, 23, -1, 4},
        {"line of a character", EM_LINEFROMCHAR, 0, 0, 13, 1},
        {"line of the last character", EM_LINEFROMCHAR, 0, 0, 25, 3},
        {"line past the text", EM_LINEFROMCHAR, 0, 0, 999, 3},
        {"-1: the line where the selection starts", EM_LINEFROMCHAR, 14, 23, -1, 1},
    };
    for (const Case& c : cases) {
        // Set before each message because -1 in wParam refers to the selection or the caret.
        Select(c.selectionStart, c.selectionEnd);
        // Widening through INT_PTR keeps -1 as all ones in a 64-bit WPARAM.
        EXPECT_EQ(Send(c.msg, static_cast<WPARAM>(static_cast<INT_PTR>(c.wParam))), c.result) << c.what;
    }
    // EM_GETLINE: the buffer's first WORD is its size, and the copy is not terminated.
    EXPECT_EQ(Line(0), (std::pair<LRESULT, std::string>{10, "first line#"}));
    EXPECT_EQ(Line(1), (std::pair<LRESULT, std::string>{6, "second#"}));
    // A capacity of 3 cuts the line to "sec"; the '#' after it is untouched.
    EXPECT_EQ(Line(1, 3), (std::pair<LRESULT, std::string>{3, "sec#"}));
    EXPECT_EQ(Line(2).first, 0);
    EXPECT_EQ(Line(3), (std::pair<LRESULT, std::string>{4, "last#"}));
    EXPECT_EQ(Line(4).first, 0);
    EXPECT_EQ(Text(), "first line\r\nsecond\r\n\r\nlast");
}

TEST_F(MultiLineEditTest, LineMessagesWithWrap) {
    // Without ES_AUTOHSCROLL the edit wraps at its format rectangle.
    MakeEdit(0, "alpha beta alpha beta alpha");
    // A format rect as wide as "alpha beta " wraps after each second word.
    RECT rect{kMargin, kMargin, kMargin + TextWidth("alpha beta "), 200};
    Send(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    EXPECT_EQ(Send(EM_GETLINECOUNT), 3);
    // "alpha beta " is 11 characters, so the lines start at its multiples.
    const int starts[] = {0, 11, 22};
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(Send(EM_LINEINDEX, static_cast<WPARAM>(line)), starts[line]) << line;
    }
    // The blank at the wrap counts as part of its line, so the length is 11 and not 10.
    EXPECT_EQ(Send(EM_LINELENGTH, 12), 11);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, 11), 1);
    EXPECT_EQ(Line(1), (std::pair<LRESULT, std::string>{11, "alpha beta #"}));
    // The wraps are the control's own: the text stays as set, unless EM_FMTLINES asks for soft breaks.
    EXPECT_EQ(Text(), "alpha beta alpha beta alpha");
    EXPECT_EQ(Send(EM_FMTLINES, TRUE), TRUE);
    EXPECT_EQ(Text(), "alpha beta \r\r\nalpha beta \r\r\nalpha");
    // Soft breaks are switched off again before the next text is examined.
    Send(EM_FMTLINES, FALSE);
    // A word longer than the line breaks at the edge.
    SetWindowTextA(m_edit, "abcdabcdabcd");
    // Twelve letters at four to a line make three lines, the last starting at 8.
    rect.right = kMargin + TextWidth("abcd");
    Send(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    EXPECT_EQ(Send(EM_GETLINECOUNT), 3);
    EXPECT_EQ(Send(EM_LINEINDEX, 2), 8);
}

TEST_F(MultiLineEditTest, TheCaretAtTheEndOfAWrappedLine) {
    MakeEdit(0, "alpha beta alpha");
    RECT rect{kMargin, kMargin, kMargin + TextWidth("alpha beta "), 200};
    Send(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    ASSERT_EQ(Send(EM_GETLINECOUNT), 2);
    // Position 11 stands for both the end of the first line and the start of the second, so the
    // selection can't tell them apart; the caret's own coordinates can.
    auto caret = [] {
        POINT at{};
        GetCaretPos(&at);
        return at;
    };
    // End stays on the wrapped line, after its last blank; the same position is the next line's start.
    Key(VK_HOME, display::ModCtrl);
    Key(VK_END);
    EXPECT_EQ(Selection(), std::make_pair(11, 11));
    EXPECT_EQ(caret().y, kMargin);
    EXPECT_EQ(caret().x, kMargin + TextWidth("alpha beta "));
    Key(VK_HOME);
    EXPECT_EQ(Selection(), std::make_pair(0, 0));
    // Down from the start of the text puts the caret on the second line. Home there gives the same
    // position 11 as End did above, but at the left margin.
    Key(VK_DOWN);
    EXPECT_EQ(caret().y, kMargin + CellHeight());
    Key(VK_HOME);
    EXPECT_EQ(Selection(), std::make_pair(11, 11));
    EXPECT_EQ(caret().x, kMargin);
    // EM_SETRECT with no rect brings the default back: the whole text on one line.
    Send(EM_SETRECT, 0, 0);
    EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
}

TEST_F(MultiLineEditTest, PositionsOfCharactersAndCharactersAtPoints) {
    MakeEdit(ES_AUTOHSCROLL, "ab\r\ncd\r\nlast");
    const int cell = CellHeight();
    RECT format{};
    Send(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(format.left, kMargin);
    EXPECT_EQ(format.top, kMargin);
    struct Case {
        int index;
        int x;
        int y;
    };
    // The lines start at 0, 4 and 8, so index 5 is the "d" after "c".
    const Case cases[] = {
        {0, 0, 0}, {1, TextWidth("a"), 0}, {2, TextWidth("ab"), 0}, {5, TextWidth("c"), cell}, {8, 0, 2 * cell}};
    for (const Case& c : cases) {
        const LRESULT at = Send(EM_POSFROMCHAR, static_cast<WPARAM>(c.index));
        // The coordinates are signed 16-bit halves; they go negative when the text is scrolled.
        EXPECT_EQ(static_cast<short>(LOWORD(at)), format.left + c.x) << c.index;
        EXPECT_EQ(static_cast<short>(HIWORD(at)), format.top + c.y) << c.index;
        // The reverse trip must return the same character and line. One pixel is added to y so
        // that the point lies inside the line and not on its edge.
        const LRESULT back = Send(EM_CHARFROMPOS, 0, MAKELPARAM(format.left + c.x, format.top + c.y + 1));
        EXPECT_EQ(LOWORD(back), c.index);
        EXPECT_EQ(HIWORD(back), c.y / cell);
    }
    EXPECT_EQ(Send(EM_POSFROMCHAR, 12), -1);  // past the last character
    // A point past a line's end is that line's end; below the text the last line's.
    EXPECT_EQ(LOWORD(Send(EM_CHARFROMPOS, 0, MAKELPARAM(250, format.top + cell + 2))), 6);
    EXPECT_EQ(Send(EM_CHARFROMPOS, 0, MAKELPARAM(250, format.top + 5 * cell)), MAKELRESULT(12, 2));
}

TEST_F(MultiLineEditTest, CentredAndRightAlignedLinesStandInByTheirRoom) {
    struct Case {
        DWORD style;
        int divisor;  // of the room left on the line: 1 right, 2 centred
    };
    // Each style gets its own edit, destroyed at the end of the pass.
    for (const Case c : {Case{ES_RIGHT, 1}, Case{ES_CENTER, 2}}) {
        SCOPED_TRACE(c.style);
        MakeEdit(c.style, "ab\r\nlonger line\r\n");
        RECT format{};
        Send(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        const int view = format.right - format.left;
        // The first line and its break take 4 characters, the second 11 + 2, so the empty last
        // line starts at 17, the length of the text.
        const struct {
            int index;
            int line;
            std::string text;
        } lines[] = {{0, 0, "ab"}, {4, 1, "longer line"}, {17, 2, ""}};
        for (const auto& line : lines) {
            // Right alignment puts all the free room in front of the text, centring half of it.
            const int start = format.left + (view - TextWidth(line.text)) / c.divisor;
            const LRESULT at = Send(EM_POSFROMCHAR, static_cast<WPARAM>(line.index));
            if (line.text.empty()) {
                EXPECT_EQ(at, -1);  // the empty last line has no character
            } else {
                EXPECT_EQ(static_cast<short>(LOWORD(at)), start) << line.text;
            }
            // A click just right of the line's start is its first character; left of it, too.
            EXPECT_EQ(Send(EM_CHARFROMPOS, 0, MAKELPARAM(start + 1, format.top + line.line * CellHeight() + 1)),
                      MAKELRESULT(line.index, line.line));
            // A point in the free room to the left still belongs to the line and gives its first
            // character.
            EXPECT_EQ(
                LOWORD(Send(EM_CHARFROMPOS, 0, MAKELPARAM(format.left, format.top + line.line * CellHeight() + 1))),
                line.index);
        }
        // Down from the end of the short line keeps the caret's x: inside the longer line.
        Select(2, 2);
        Key(VK_DOWN);
        // The caret's x after "ab". The expected position is looked up with a hit test at that x
        // on the next line, as it depends on the font.
        const int x = format.left + (view - TextWidth("ab")) / c.divisor + TextWidth("ab");
        EXPECT_EQ(Selection().first, LOWORD(Send(EM_CHARFROMPOS, 0, MAKELPARAM(x, format.top + CellHeight() + 1))));
        DestroyWindow(m_edit);
    }
}

TEST_F(MultiLineEditTest, TabStopsInDialogUnits) {
    MakeEdit(ES_AUTOHSCROLL, "a\tb");
    // Tab stops are given in dialog units, each a quarter of the base width, so 32 units are 32 *
    // baseX / 4 pixels.
    const int baseX = LOWORD(GetDialogBaseUnits());
    // Index 2 is the "b" behind the tab. Taking the margin off leaves its distance from the start
    // of the line.
    auto xOfB = [&] { return static_cast<short>(LOWORD(Send(EM_POSFROMCHAR, 2))) - kMargin; };
    EXPECT_EQ(xOfB(), 32 * baseX / 4);  // the default: every 32 units
    // A count of 1 is a distance repeated across the line; with a larger count the values are the
    // stops themselves.
    const INT every = 16;
    EXPECT_EQ(Send(EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&every)), TRUE);
    EXPECT_EQ(xOfB(), 16 * baseX / 4);
    const INT stops[] = {24, 40};
    EXPECT_EQ(Send(EM_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops)), TRUE);
    EXPECT_EQ(xOfB(), 24 * baseX / 4);
    EXPECT_EQ(Send(EM_SETTABSTOPS, 2, 0), FALSE);
}

TEST_F(MultiLineEditTest, KeysStepByStep) {
    MakeEdit(ES_AUTOHSCROLL, "abcdef\r\nx\r\nabcdef");
    struct Step {
        const char* what;
        std::function<void()> action;
        const char* text;
        int start;
        int end;
    };
    const std::string start = "abcdef\r\nx\r\nabcdef";
    // The steps run on one edit, each from the last one's result. Column 4 is remembered over the
    // short line: 4 becomes 9, the end of "x", and then 11 + 4 = 15. A line break is two
    // characters but one step for the caret, so Right goes from 6 to 8, and Backspace and Delete
    // remove both at once.
    const Step steps[] = {
        {"caret after d", [&] { Select(4, 4); }, "abcdef\r\nx\r\nabcdef", 4, 4},
        {"Down to a shorter line: its end", [&] { Key(VK_DOWN); }, "abcdef\r\nx\r\nabcdef", 9, 9},
        {"Down again keeps the x", [&] { Key(VK_DOWN); }, "abcdef\r\nx\r\nabcdef", 15, 15},
        {"Up, Up come back", [&] { Key(VK_UP), Key(VK_UP); }, "abcdef\r\nx\r\nabcdef", 4, 4},
        {"End of the line", [&] { Key(VK_END); }, "abcdef\r\nx\r\nabcdef", 6, 6},
        {"Right steps over the line break", [&] { Key(VK_RIGHT); }, "abcdef\r\nx\r\nabcdef", 8, 8},
        {"Left steps back over it", [&] { Key(VK_LEFT); }, "abcdef\r\nx\r\nabcdef", 6, 6},
        {"Shift+Down selects across lines", [&] { Key(VK_DOWN, display::ModShift); }, "abcdef\r\nx\r\nabcdef", 6, 9},
        {"Shift+Ctrl+End to the end", [&] { Key(VK_END, display::ModShift | display::ModCtrl); },
         "abcdef\r\nx\r\nabcdef", 6, 17},
        {"Ctrl+Home", [&] { Key(VK_HOME, display::ModCtrl); }, "abcdef\r\nx\r\nabcdef", 0, 0},
        {"Home of the last line", [&] { Select(14, 14), Key(VK_HOME); }, "abcdef\r\nx\r\nabcdef", 11, 11},
        {"Backspace joins lines", [&] { Key(VK_BACK); }, "abcdef\r\nxabcdef", 9, 9},
        {"Delete at a line's end joins", [&] { Select(6, 6), Key(VK_DELETE); }, "abcdefxabcdef", 6, 6},
        {"Enter breaks the line", [&] { Key(VK_RETURN); }, "abcdef\r\nxabcdef", 8, 8},
        {"Ctrl+Enter too", [&] { Key(VK_RETURN, display::ModCtrl); }, "abcdef\r\n\r\nxabcdef", 10, 10},
        {"Ctrl+Z undoes the last", [&] { Key('Z', display::ModCtrl); }, "abcdef\r\nxabcdef", 8, 8},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(Text(), step.text) << step.what;
        EXPECT_EQ(Selection(), std::make_pair(step.start, step.end)) << step.what;
    }
}

TEST_F(MultiLineEditTest, ClipboardKeepsLineBreaks) {
    MakeEdit(ES_AUTOHSCROLL, "one\r\ntwo");
    // Cuts "e", the line break and "t", which leaves "on" and "wo" on one line. Pasting at the end
    // has to bring the break back as a real one.
    Select(2, 6);
    Send(WM_CUT);
    EXPECT_EQ(Text(), "onwo");
    Select(4, 4);
    Send(WM_PASTE);
    EXPECT_EQ(Text(), "onwoe\r\nt");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 2);
    Select(0, 0);
    // TRUE makes the replacement undoable, and EM_UNDO below takes back all of the inserted lines
    // at once.
    Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x\r\ny\r\n"));
    EXPECT_EQ(Text(), "x\r\ny\r\nonwoe\r\nt");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 4);
    EXPECT_EQ(Send(EM_UNDO), TRUE);
    EXPECT_EQ(Text(), "onwoe\r\nt");
}

TEST_F(MultiLineEditTest, StylesApplyAcrossLines) {
    MakeEdit(ES_UPPERCASE | ES_AUTOHSCROLL, "");
    // Typed letters are upper-cased on each line. Text set from outside keeps its case, as the "a"
    // and "b" below show.
    Type("ab\ncd");
    EXPECT_EQ(Text(), "AB\r\nCD");
    SetWindowTextA(m_edit, "a\nb");  // a lone line feed stays as it is, inside one line
    EXPECT_EQ(Text(), "a\nb");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
    // Neither Enter nor Backspace may alter a read-only edit.
    Send(EM_SETREADONLY, TRUE);
    Key(VK_RETURN);
    Key(VK_BACK);
    EXPECT_EQ(Text(), "a\nb");
}

TEST_F(MultiLineEditTest, NumbersOnlyRefusesLineBreaks) {
    MakeEdit(ES_NUMBER | ES_AUTOHSCROLL, "");
    // The Enter and the "x" are both refused without stopping the typing, so 3 follows 12
    // directly.
    Type("12\n3x");
    EXPECT_EQ(Text(), "123");
}

TEST_F(MultiLineEditTest, LimitNeverSplitsALineBreak) {
    MakeEdit(ES_AUTOVSCROLL, "ab");
    Send(EM_LIMITTEXT, 3);
    Select(2, 2);
    // One character of room is left, which would hold the carriage return without its line feed.
    // Nothing is inserted, and the parent hears of it through EN_MAXTEXT.
    Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("\r\ncd"));
    EXPECT_EQ(Text(), "ab");
    EXPECT_TRUE(Notified(EN_MAXTEXT));
}

TEST_F(MultiLineEditTest, AutoVScrollKeepsTheCaretInView) {
    MakeEdit(ES_AUTOVSCROLL, "", 3);
    Type("1\n2\n3\n4\n5");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 5);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 2);
    EXPECT_TRUE(Notified(EN_VSCROLL));
    EXPECT_FALSE(Notified(EN_MAXTEXT));
    Key(VK_HOME, display::ModCtrl);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
    Key(VK_NEXT);  // a page down: three lines
    EXPECT_EQ(Send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 3);
    // The caret moved three lines, but the view stops at 5 - 3 = 2, where the last line is at the
    // bottom.
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 2);
}

TEST_F(MultiLineEditTest, WithoutAutoVScrollTypingStopsAtTheLastVisibleLine) {
    MakeEdit(0, "", 3);
    // The third Enter is refused because a fourth line would not be visible. The caret stays
    // behind the 3, so the 4 lands next to it.
    Type("1\n2\n3\n4");
    EXPECT_EQ(Text(), "1\r\n2\r\n34");
    EXPECT_TRUE(Notified(EN_MAXTEXT));
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
    // A word that would wrap onto a fourth line is refused as well.
    MessageLog().clear();
    // Letters are accepted until one would wrap; the line count stays at 3.
    Type(std::string(200, 'w'));
    EXPECT_EQ(Send(EM_GETLINECOUNT), 3);
    EXPECT_TRUE(Notified(EN_MAXTEXT));
}

TEST_F(MultiLineEditTest, ScrollMessages) {
    MakeEdit(ES_AUTOVSCROLL, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 3);
    struct Case {
        const char* what;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        int firstVisible;
    };
    // Ten lines in a view of three, so the first visible line runs from 0 to 7. Starting at 0 the
    // rows lead to 1, 4, 4, 2, 7, 7, 4, 0 and 5. EM_SCROLL reports in its low word how far the
    // view really moved, which is 0 at the end and negative upwards.
    const Case cases[] = {
        {"a line down", EM_SCROLL, SB_LINEDOWN, 0, MAKELRESULT(1, TRUE), 1},
        {"a page down", EM_SCROLL, SB_PAGEDOWN, 0, MAKELRESULT(3, TRUE), 4},
        {"no such command", EM_SCROLL, SB_THUMBTRACK, 0, FALSE, 4},
        {"lines up", EM_LINESCROLL, 0, -2, TRUE, 2},
        {"far down stops at the last page", EM_LINESCROLL, 0, 100, TRUE, 7},
        {"nothing left below", EM_SCROLL, SB_LINEDOWN, 0, MAKELRESULT(0, TRUE), 7},
        {"a page up", EM_SCROLL, SB_PAGEUP, 0, MAKELRESULT(static_cast<WORD>(-3), TRUE), 4},
        {"the scroll bar's top", WM_VSCROLL, SB_TOP, 0, 0, 0},
        {"the scroll bar's thumb", WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5), 0, 0, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Send(c.msg, c.wParam, c.lParam), c.result) << c.what;
        EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), c.firstVisible) << c.what;
    }
    EXPECT_TRUE(Notified(EN_VSCROLL));
    // EM_SCROLLCARET brings the caret (at the start) back into view; EM_SETSEL alone leaves the view.
    EXPECT_EQ(Send(EM_SCROLLCARET), TRUE);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
    Select(25, 25);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
    Send(EM_SCROLLCARET);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 6);
}

TEST_F(MultiLineEditTest, WithoutWrapLongLinesScrollSideways) {
    MakeEdit(ES_AUTOHSCROLL, "", 3, 100);
    Type(std::string(60, 'w'));
    EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
    EXPECT_TRUE(Notified(EN_HSCROLL));
    // The first character lies left of the margin once the view has followed the caret.
    EXPECT_LT(static_cast<short>(LOWORD(Send(EM_POSFROMCHAR, 0))), kMargin);
    // Home brings the start of the line back into view, so scrolling by two characters below
    // starts from the margin.
    Key(VK_HOME);
    EXPECT_EQ(static_cast<short>(LOWORD(Send(EM_POSFROMCHAR, 0))), kMargin);
    // EM_LINESCROLL moves sideways by characters too.
    Send(EM_LINESCROLL, 2, 0);
    EXPECT_EQ(static_cast<short>(LOWORD(Send(EM_POSFROMCHAR, 0))), kMargin - 2 * TextWidth("x"));
}

TEST_F(MultiLineEditTest, ScrollBarMovesTheView) {
    MakeEdit(WS_VSCROLL, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 3, 200);
    RECT client{};
    GetClientRect(m_edit, &client);
    RECT format{};
    Send(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    // The scroll bar takes its width from the format rectangle, not from the client area, so text
    // never runs beneath it.
    EXPECT_EQ(format.right, client.right - GetSystemMetrics(SM_CXVSCROLL) - kMargin);
    // A click on the lower arrow scrolls a line; one on the track below the thumb a page.
    const int barX = client.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
    auto click = [&](int y) {
        Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_edit, {barX, y}));
        Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_edit, {barX, y}));
        Drain();
    };
    // Two pixels from the bottom is on the lower arrow: one line down.
    click(client.bottom - 2);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 1);
    click(client.bottom - GetSystemMetrics(SM_CYVSCROLL) - 2);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 4);
    // The top pixel row belongs to the upper arrow, which goes back one line.
    click(1);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 3);
    EXPECT_TRUE(Notified(EN_VSCROLL));
    // Dragging the thumb to the bar's end shows the last page.
    SendMessageA(m_edit, WM_VSCROLL, SB_TOP, 0);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // With the view at the top the thumb sits right below the upper arrow, so this press takes
    // hold of it.
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_edit, {barX, arrow + 2}));
    Mouse(m_parent, display::Event::Kind::MouseMove, OnSurface(m_edit, {barX, client.bottom - 2}));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_edit, {barX, client.bottom}));
    Drain();
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 7);
    SendMessageA(m_edit, WM_VSCROLL, SB_TOP, 0);
    // The wheel scrolls three lines a notch.
    SendMessageA(m_edit, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 3);
}

TEST_F(MultiLineEditTest, MouseSelectsAcrossLinesAndWords) {
    MakeEdit(ES_AUTOHSCROLL, "one two\r\nthree four");
    const int cell = CellHeight();
    // Takes an x relative to the text and a line number, and aims at the middle of that line's
    // height.
    auto at = [&](int x, int line) { return OnSurface(m_edit, {kMargin + x, kMargin + line * cell + cell / 2}); };
    // One pixel past a letter rounds back to the boundary after it: position 1 on the first line,
    // and 9 + 3 = 12 on the second, which starts at 9.
    Mouse(m_parent, display::Event::Kind::MouseDown, at(TextWidth("o") + 1, 0));
    Mouse(m_parent, display::Event::Kind::MouseMove, at(TextWidth("thr") + 1, 1));
    Mouse(m_parent, display::Event::Kind::MouseUp, at(TextWidth("thr") + 1, 1));
    Drain();
    EXPECT_EQ(Selection(), std::make_pair(1, 12));
    // The point is inside "four", which covers 15 to 19.
    SendMessageA(m_edit, WM_LBUTTONDBLCLK, 0, MAKELPARAM(kMargin + TextWidth("three f"), kMargin + cell + 2));
    EXPECT_EQ(Selection(), std::make_pair(15, 19));
}

TEST_F(MultiLineEditTest, NotificationsOfAnEdit) {
    MakeEdit(ES_AUTOVSCROLL, "");
    Type("a\n");
    // Each change tells EN_UPDATE before EN_CHANGE, and Enter counts as a change like a letter
    // does.
    EXPECT_EQ(Notifications(), (std::vector<int>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
}

TEST_F(MultiLineEditTest, WideFormsOfTheLineMessages) {
    // Created through the W function with accented text, so lengths in characters differ from
    // lengths in UTF-8 bytes.
    m_edit = CreateWindowExW(0, L"EDIT", L"caf\u00e9\r\nna\u00efve", kMultiLine | ES_AUTOHSCROLL, 0, 0, 200, 80,
                             m_parent, nullptr, nullptr, nullptr);
    ASSERT_NE(m_edit, nullptr);
    WCHAR buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    // The capacity fills the first WCHAR exactly, as both are 16 bits wide.
    buffer[0] = 10;
    // Five characters, although the accented one takes two bytes in UTF-8.
    EXPECT_EQ(SendMessageW(m_edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_EQ(std::wstring(buffer, 6), std::wstring(L"na\u00efve#"));
    SendMessageW(m_edit, EM_SETSEL, 0, 0);
    // The break comes in with the accented letter and pushes the old text down, making three lines
    // of two.
    SendMessageW(m_edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\u00e0\r\n"));
    EXPECT_EQ(SendMessageW(m_edit, EM_GETLINECOUNT, 0, 0), 3);
    WCHAR text[32] = {};
    GetWindowTextW(m_edit, text, 32);
    EXPECT_EQ(std::wstring(text), std::wstring(L"\u00e0\r\ncaf\u00e9\r\nna\u00efve"));
}

// Three lines painted headless: each line's glyphs start one line height below the last.
TEST_F(MultiLineEditTest, LinesArePaintedOneLineHeightApart) {
    MakeEdit(0, "H\r\nH\r\n\r\nH", 5);
    SetFocus(m_parent);  // no caret among the glyphs
    InvalidateRect(m_edit, nullptr, TRUE);
    UpdateWindow(m_parent);
    Drain();
    const gdi::Surface* surface = TopLevelSurface(m_parent);
    ASSERT_NE(surface, nullptr);
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    // COLORREF keeps red in its lowest byte, while the surface's pixels have it above green and
    // blue, so the channels are put in the other order.
    const std::uint32_t text = (GetRValue(ink) << 16) | (GetGValue(ink) << 8) | GetBValue(ink);
    const int cell = CellHeight();
    // The first row of ink in each line's band, or -1.
    auto firstInkRow = [&](int line) {
        for (int y = kMargin + line * cell; y < kMargin + (line + 1) * cell; ++y) {
            for (int x = 0; x < TextWidth("H") + kMargin; ++x) {
                const POINT p = OnSurface(m_edit, {x, y});
                // The top byte of the pixel is masked off, as only the colour is compared.
                if ((surface->pixel(p.x, p.y) & 0xFFFFFF) == text) return y;
            }
        }
        return -1;
    };
    // Ink starts somewhere inside the cell, depending on the font. The first line is therefore
    // measured, and the others must lie whole cells below it.
    const int first = firstInkRow(0);
    ASSERT_GE(first, kMargin);
    EXPECT_EQ(firstInkRow(1), first + cell);
    EXPECT_EQ(firstInkRow(2), -1);  // the empty line
    EXPECT_EQ(firstInkRow(3), first + 3 * cell);
    EXPECT_EQ(firstInkRow(4), -1);
}

// In a dialog Enter presses the default button unless ES_WANTRETURN; Tab moves on.
class MultiLineEditDialogTest : public MultiLineEditTest {
protected:
    // Builds a dialog with the edit and a default OK button, shows it and focuses the edit. It
    // resets the recorded press last, so commands from the dialog's creation don't count.
    HWND MakeDialog(DWORD editStyle) {
        DialogTemplate dialog;
        dialog.style = 0x80C800C0;
        dialog.cx = 180;
        dialog.cy = 80;
        dialog.title = "Notes";
        dialog.font = DialogFont{8, FW_NORMAL, false, DEFAULT_CHARSET, "MS Sans Serif"};
        DialogItemTemplate edit;
        edit.windowClass = static_cast<WORD>(0x81);
        edit.id = kEditId;
        edit.x = 5;
        edit.y = 5;
        edit.cx = 120;
        edit.cy = 50;
        edit.style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | editStyle;
        DialogItemTemplate ok;
        ok.windowClass = static_cast<WORD>(0x80);
        ok.id = IDOK;
        ok.title = std::string("OK");
        ok.x = 130;
        ok.y = 60;
        ok.cx = 40;
        ok.cy = 14;
        ok.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
        dialog.items = {edit, ok};
        // Held in DWORDs because a dialog template in memory must be aligned to four bytes.
        m_template = WriteDialogTemplate(dialog);
        m_dialog = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), nullptr,
                                              DialogProc, 0);
        ShowWindow(m_dialog, SW_SHOW);
        m_edit = GetDlgItem(m_dialog, kEditId);
        SetFocus(m_edit);
        Pump();
        Pressed() = 0;
        return m_dialog;
    }

    // The dialog procedure has no fixture pointer, so the id of the last press lives in a static
    // that all dialogs share.
    static int& Pressed() {
        static int id = 0;
        return id;
    }

    static INT_PTR CALLBACK DialogProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
        // BN_CLICKED is 0, so this also matches the commands the dialog manager sends for Enter
        // and Escape.
        if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            Pressed() = LOWORD(wParam);
            return TRUE;
        }
        // TRUE for WM_INITDIALOG lets the system set the initial focus; for other messages 0 asks
        // for the default handling.
        return msg == WM_INITDIALOG;
    }

    void Pump() { DrainDialog(m_dialog); }

    // Like Key(), but the keys are drained through the dialog, which may act on Enter, Tab and
    // Escape before the edit does.
    void DialogKey(unsigned vk, unsigned modifiers = 0) {
        KeyChord(m_dialog, vk, modifiers, [this] { Pump(); });
    }

    HWND m_dialog = nullptr;
    std::vector<DWORD> m_template;
};

TEST_F(MultiLineEditDialogTest, EnterAndTabInADialog) {
    struct Case {
        const char* what;
        DWORD style;
        unsigned modifiers;
        const char* text;
        int pressed;
    };
    // Each row starts with "ab" and the caret behind it. Either the button is pressed and the text
    // stays, or a break is added and nothing is pressed.
    const Case cases[] = {
        {"Enter presses the default button", 0, 0, "ab", IDOK},
        {"ES_WANTRETURN: Enter breaks the line", ES_WANTRETURN, 0, "ab\r\n", 0},
        {"Ctrl+Enter always breaks the line", 0, display::ModCtrl, "ab\r\n", 0},
    };
    for (const Case& c : cases) {
        MakeDialog(c.style);
        SendMessageA(m_edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("ab"));
        Select(2, 2);
        DialogKey(VK_RETURN, c.modifiers);
        EXPECT_EQ(Text(), c.text) << c.what;
        EXPECT_EQ(Pressed(), c.pressed) << c.what;
        // The edit claims all keys in each case, so this flag alone does not decide what Enter
        // does.
        EXPECT_EQ(SendMessageA(m_edit, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS) << c.what;
        DialogKey(VK_TAB);
        // Tab leaves the edit for the button; it is not inserted as a character.
        EXPECT_EQ(GetFocus(), GetDlgItem(m_dialog, IDOK)) << c.what;
        DestroyWindow(m_dialog);
        Drain();
    }
    // Escape is the dialog's even with ES_WANTRETURN.
    MakeDialog(ES_WANTRETURN);
    DialogKey(VK_ESCAPE);
    // The dialog has no cancel button, yet Escape still arrives as the command IDCANCEL.
    EXPECT_EQ(Pressed(), IDCANCEL);
}

}  // namespace
}  // namespace gdisuite::user
