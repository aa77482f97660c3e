// The tab control's breadth: hit tests, rows of tabs and where they lie,
// fixed sizes and padding, tabs below the panel, a row too wide scrolling,
// item state and longer item data, the focus of buttons, and the order of its notifications for clicks
// and keys, Ctrl+Tab in a dialog included.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// One WM_NOTIFY as the parent received it. The selection is the control's at that very moment,
// which tells notifications sent before a change from those sent after it.
struct Note {
    UINT code;
    WORD key;  // TCN_KEYDOWN's
    LRESULT selected;
};

class TabControlTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The tab class has to be registered before Tabs can create a window of it.
        const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&init));
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        // Records the parent's notifications and leaves every other message to its usual handling
        // by returning false. It captures this and reads m_parent, so the parent is created first.
        testing::MessageHandler() = [this](HWND hwnd, UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
            if (hwnd != m_parent || msg != WM_NOTIFY) return false;
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // Only TCN_KEYDOWN comes with the longer NMTCKEYDOWN; reading a key from any other
            // notification would go past its plain header, so those store 0.
            const WORD key = header->code == TCN_KEYDOWN ? reinterpret_cast<const NMTCKEYDOWN*>(header)->wVKey : 0;
            // The control is asked while it is still waiting for the parent's answer, so
            // TCN_SELCHANGING records the old tab and TCN_SELCHANGE the new one.
            m_notes.push_back({header->code, key, SendMessageA(header->hwndFrom, TCM_GETCURSEL, 0, 0)});
            // A nonzero answer to TCN_SELCHANGING would forbid the change, so 0 is what lets
            // selections go through.
            result = 0;
            return true;
        };
    }
    // Creates the control at 10, 10 and inserts the names in order, so a name's position is its
    // tab index. The names are taken by value because pszText needs a pointer to mutable
    // characters.
    HWND Tabs(DWORD style, int width, int height, std::vector<std::string> names) {
        HWND tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, width,
                                    height, m_parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        for (std::size_t i = 0; i < names.size(); ++i) {
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = names[i].data();
            SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        }
        Drain();
        return tabs;
    }
    static RECT ItemRect(HWND tabs, int index) {
        RECT r{};
        // The function returns a value, so a fatal ASSERT cannot be used; a failed query is
        // reported and the test goes on.
        EXPECT_TRUE(SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
        return r;
    }
    // A key pressed while the given modifiers are held.
    void Chord(const std::vector<unsigned>& held, unsigned vk) {
        // The key events enter through the top-level window, so a test first gives the tab control
        // the focus. Nothing is drained here: callers do that themselves, and the dialog test runs
        // its own message loop instead.
        for (unsigned m : held) KeyEvent(m_parent, display::Event::Kind::KeyDown, m);
        Press(m_parent, vk);
        for (unsigned m : held) KeyEvent(m_parent, display::Event::Kind::KeyUp, m);
    }
    // Takes a point in the tab control's client coordinates. It drains after the release, so the
    // notifications are complete when it returns.
    void Click(HWND tabs, POINT client) {
        Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(tabs, client));
        Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(tabs, client));
        Drain();
    }
    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const Note& n : m_notes) codes.push_back(n.code);
        return codes;
    }

    HWND m_parent = nullptr;
    std::vector<Note> m_notes;
};

TEST_F(TabControlTest, HitTestTellsTheTabAndWhetherOnItsLabel) {
    HWND tabs = Tabs(0, 300, 200, {"One", "Two", "Three"});
    const RECT one = ItemRect(tabs, 0);
    const RECT two = ItemRect(tabs, 1);
    const RECT three = ItemRect(tabs, 2);
    EXPECT_EQ(one.left, 2);
    EXPECT_EQ(one.top, 2);
    EXPECT_EQ(one.right, two.left);
    EXPECT_EQ(two.right, three.left);
    const int middle = (two.top + two.bottom) / 2;
    struct Row {
        const char* what;
        POINT at;
        LRESULT index;
        UINT flags;
    };
    // The right and bottom edges are exclusive: three.right - 1 still hits the last tab, while
    // three.right hits nothing. Two pixels in from a side is padding, which belongs to the tab but
    // not to its label.
    const Row rows[] = {
        {"a label's centre", {(two.left + two.right) / 2, middle}, 1, TCHT_ONITEMLABEL},
        {"the padding left of a label", {two.left + 2, middle}, 1, TCHT_ONITEM},
        {"the padding right of a label", {three.right - 2, middle}, 2, TCHT_ONITEM},
        {"a tab's first pixel", {one.left, one.top}, 0, TCHT_ONITEM},
        {"a tab's last pixel", {three.right - 1, three.bottom - 1}, 2, TCHT_ONITEM},
        {"past the last tab", {three.right, middle}, -1, TCHT_NOWHERE},
        {"the panel", {150, 150}, -1, TCHT_NOWHERE},
        {"left of the first tab", {0, middle}, -1, TCHT_NOWHERE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TCHITTESTINFO info{row.at, 0};
        EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), row.index);
        EXPECT_EQ(info.flags, row.flags);
    }
    // A hit test without a structure to fill is answered with -1.
    EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, 0), -1);
    // Padding widens each tab by twice its growth; the row stays one.
    SendMessageA(tabs, TCM_SETPADDING, 0, MAKELPARAM(10, 3));
    const RECT padded = ItemRect(tabs, 1);
    // The growth of 8 is 2 x (10 - 6): a horizontal padding of 6 before the message, 10 after it,
    // on both sides of the label.
    EXPECT_EQ(padded.right - padded.left, two.right - two.left + 8);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETROWCOUNT, 0, 0), 1);
}

TEST_F(TabControlTest, MultiLineRowsAndTheSelectedRowBesideThePanel) {
    // Fixed 50 x 20 tabs in 156 usable pixels: three to a row.
    HWND tabs = Tabs(TCS_MULTILINE | TCS_FIXEDWIDTH, 160, 200, {"A", "B", "C", "D", "E", "F", "G"});
    // The message returns the previous size. The first call only has to report some default; the
    // second must return exactly the 50 x 20 just set.
    EXPECT_EQ(SendMessageA(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(50, 20)) != 0, true);
    EXPECT_EQ(SendMessageA(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(50, 20)), MAKELRESULT(50, 20));
    EXPECT_EQ(SendMessageA(tabs, TCM_GETROWCOUNT, 0, 0), 3);
    struct Row {
        int selected;
        int topOfRow[3];  // rows in item order: items 0-2, 3-5, 6
    };
    // The tab area is 3 x 20 + 2 high; the row beside the panel starts at 42, the others outwards,
    // the rows before the selected one wrapping round to the outside.
    const Row rows[] = {{0, {42, 22, 2}}, {4, {2, 42, 22}}, {6, {22, 2, 42}}};
    // With item 4 selected, its row 4 / 3 = 1 moves beside the panel at 42. Row 2 follows outwards
    // at 22, and row 0 wraps round to the outermost place at 2.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selected);
        SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(row.selected), 0);
        for (int i = 0; i < 7; ++i) {
            const RECT r = ItemRect(tabs, i);
            EXPECT_EQ(r.left, 2 + 50 * (i % 3)) << i;
            EXPECT_EQ(r.right - r.left, 50) << i;
            EXPECT_EQ(r.top, row.topOfRow[i / 3]) << i;
            EXPECT_EQ(r.bottom - r.top, 20) << i;
        }
    }
    RECT display{0, 0, 160, 200};
    // FALSE turns the window's rectangle into the display area. The rows take 3 x 20 + 2 = 62
    // pixels and the border 2 more, so the top becomes 64.
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(display.top, 64);  // below the panel's border
    EXPECT_EQ(display.left, 2);
    EXPECT_EQ(display.bottom, 198);
    // Below the panel the rows mirror: the selected row right under it, the rest further down.
    SetWindowLongA(tabs, GWL_STYLE, GetWindowLongA(tabs, GWL_STYLE) | TCS_BOTTOM);
    // Item 6 was selected last; choosing item 0 brings the first row next to the panel, which the
    // positions below rely on.
    SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
    // The tab area begins at 200 - 62 = 138, so the three rows start at 138, 158 and 178, and the
    // last ends at 198.
    EXPECT_EQ(ItemRect(tabs, 0).top, 200 - 62);
    EXPECT_EQ(ItemRect(tabs, 3).top, 200 - 62 + 20);
    EXPECT_EQ(ItemRect(tabs, 6).bottom, 198);
    display = RECT{0, 0, 160, 200};
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(display.top, 2);
    EXPECT_EQ(display.bottom, 200 - 62 - 2);
}

TEST_F(TabControlTest, RowsOfSeveralFillTheWidthUnlessRagged) {
    const std::vector<std::string> names{"General", "Colours", "Advanced", "Fonts", "Sounds", "Keyboard", "About"};
    struct Row {
        DWORD style;
        bool filled;
    };
    for (const Row& row : {Row{TCS_MULTILINE, true}, Row{TCS_MULTILINE | TCS_RAGGEDRIGHT, false}}) {
        SCOPED_TRACE(row.style);
        HWND tabs = Tabs(row.style, 200, 200, names);
        const LRESULT count = SendMessageA(tabs, TCM_GETROWCOUNT, 0, 0);
        // One row on its own is not stretched, so the comparison of the two styles needs at least
        // two rows.
        ASSERT_GT(count, 1);
        int rowsEndingAtTheEdge = 0;
        int rowsSeen = 0;
        for (int i = 0; i < 7; ++i) {
            const RECT r = ItemRect(tabs, i);
            // 198 is the control's width of 200 less a margin of 2.
            EXPECT_LE(r.right, 198);
            // Items run in order along the rows, so a row ends where the next tab has another top.
            // Testing i == 6 first keeps the code from asking for an eighth tab.
            const bool lastOfRow = i == 6 || ItemRect(tabs, i + 1).top != r.top;
            if (i + 1 < 7 && !lastOfRow) {
                EXPECT_EQ(ItemRect(tabs, i + 1).left, r.right);
            }
            if (lastOfRow) {
                ++rowsSeen;
                rowsEndingAtTheEdge += r.right == 198;
            }
        }
        EXPECT_EQ(rowsSeen, count);
        if (row.filled) {
            EXPECT_EQ(rowsEndingAtTheEdge, count);
        } else {
            // Ragged rows keep their natural widths; at least one has to stop short of the edge,
            // though one may reach it by chance.
            EXPECT_LT(rowsEndingAtTheEdge, count);
        }
        DestroyWindow(tabs);
    }
    // One row that fits is not stretched.
    HWND one = Tabs(TCS_MULTILINE, 390, 100, {"A", "B"});
    EXPECT_EQ(SendMessageA(one, TCM_GETROWCOUNT, 0, 0), 1);
    // Two stretched tabs would reach the far side of the 390-pixel control; ending before 100
    // shows they kept their own widths.
    EXPECT_LT(ItemRect(one, 1).right, 100);
}

TEST_F(TabControlTest, NotificationsComeInOrder) {
    HWND tabs = Tabs(0, 300, 200, {"One", "Two", "Three"});
    SetFocus(tabs);
    Drain();
    const RECT two = ItemRect(tabs, 1);
    Click(tabs, POINT{(two.left + two.right) / 2, (two.top + two.bottom) / 2});
    // NM_CLICK comes last, after the selection has already changed.
    EXPECT_EQ(Codes(), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}));
    ASSERT_EQ(m_notes.size(), 3u);
    EXPECT_EQ(m_notes[0].selected, 0);  // asked before the change, told after it
    EXPECT_EQ(m_notes[1].selected, 1);
    m_notes.clear();
    Click(tabs, POINT{(two.left + two.right) / 2, (two.top + two.bottom) / 2});  // already selected
    Click(tabs, POINT{150, 150});                                                // the panel
    // Both clicks still report NM_CLICK, but neither asks about a change nor announces one,
    // because the selection stays as it was.
    EXPECT_EQ(Codes(), (std::vector<UINT>{NM_CLICK, NM_CLICK}));
    struct Row {
        std::vector<unsigned> held;
        unsigned vk;
        LRESULT selected;
    };
    // The rows build on each other, starting from tab 1 selected by the click: Ctrl+Tab to 2 and
    // round to 0, Ctrl+Shift+Tab back round to 2, then Left to 1 and Right to 2. Reordering them
    // would change the expected values.
    const Row rows[] = {
        {{VK_CONTROL}, VK_TAB, 2},           {{VK_CONTROL}, VK_TAB, 0},  // round the end
        {{VK_CONTROL, VK_SHIFT}, VK_TAB, 2}, {{}, VK_LEFT, 1},          {{}, VK_RIGHT, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.vk);
        m_notes.clear();
        Chord(row.held, row.vk);
        Drain();
        EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), row.selected);
        std::vector<UINT> codes = Codes();
        // The modifiers come down first, each told as a key of its own.
        codes.erase(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(row.held.size()));
        EXPECT_EQ(codes, (std::vector<UINT>{TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}));
        // The notes still hold the modifiers, so the key's own entry follows them: index 1 for
        // Ctrl+Tab, 2 for Ctrl+Shift+Tab.
        EXPECT_EQ(m_notes[row.held.size()].key, row.vk);
    }
    // TCM_SETCURFOCUS on tabs selects as the user does; TCM_SETCURSEL is silent.
    m_notes.clear();
    SendMessageA(tabs, TCM_SETCURFOCUS, 0, 0);
    EXPECT_EQ(Codes(), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURFOCUS, 0, 0), 0);
    m_notes.clear();
    SendMessageA(tabs, TCM_SETCURSEL, 2, 0);
    EXPECT_TRUE(m_notes.empty());
    // Although silent, TCM_SETCURSEL moves the focus along with the selection.
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURFOCUS, 0, 0), 2);
}

TEST_F(TabControlTest, ButtonsMoveTheFocusApartFromTheSelection) {
    HWND tabs = Tabs(TCS_BUTTONS, 300, 200, {"One", "Two", "Three"});
    EXPECT_EQ(ItemRect(tabs, 1).left, ItemRect(tabs, 0).right + 3);  // buttons stand apart
    SetFocus(tabs);
    Drain();
    // With TCS_BUTTONS this message moves only the focus: the selection stays on 0 and the parent
    // hears nothing, unlike with plain tabs.
    SendMessageA(tabs, TCM_SETCURFOCUS, 2, 0);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURFOCUS, 0, 0), 2);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(m_notes.empty());
    Chord({}, VK_LEFT);
    Drain();
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURFOCUS, 0, 0), 1);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
    // The arrow key has left a TCN_KEYDOWN of its own; clearing it leaves only what Space causes.
    m_notes.clear();
    Chord({}, VK_SPACE);
    Drain();
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Codes(), (std::vector<UINT>{TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}));
    // The selected button reads as pressed.
    TCITEMA item{};
    item.mask = TCIF_STATE;
    // Both bits are asked for, so the equality below also shows that the pressed button is not
    // highlighted.
    item.dwStateMask = TCIS_BUTTONPRESSED | TCIS_HIGHLIGHTED;
    ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(item.dwState, static_cast<DWORD>(TCIS_BUTTONPRESSED));
    // Buttons have no panel border: the display area starts below them.
    RECT display{0, 0, 300, 200};
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(display.top, ItemRect(tabs, 0).bottom + 3);
    EXPECT_EQ(display.left, 0);
}

TEST_F(TabControlTest, CtrlTabInADialogStepsThePagesAndTabStillMovesOn) {
    HWND tabs = Tabs(0, 300, 150, {"One", "Two"});
    HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 200, 100, 20, m_parent, nullptr,
                                nullptr, nullptr);
    SetFocus(tabs);
    // Offers each message to IsDialogMessageA first, because that call turns Tab into a move to
    // the next control; what it does not take is dispatched as usual. The limit of 100 keeps a
    // steady supply of messages from hanging the test.
    auto pump = [this] {
        MSG msg;
        for (int i = 0; i < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (!IsDialogMessageA(m_parent, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    };
    pump();
    Chord({VK_CONTROL}, VK_TAB);
    pump();
    // The control handles Ctrl+Tab itself: the page changes from 0 to 1 and the focus does not
    // leave.
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(GetFocus(), tabs);
    Chord({}, VK_TAB);
    pump();
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    // Plain Tab does the opposite: it moves to the edit, the next WS_TABSTOP sibling, and leaves
    // the page alone.
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(TabControlTest, ARowTooWideScrollsBehindTwoArrows) {
    // Six fixed 40-pixel tabs in 150 pixels: two 16-pixel arrows at the row's right end.
    HWND tabs = Tabs(TCS_FIXEDWIDTH, 150, 100, {"A", "B", "C", "D", "E", "F"});
    SendMessageA(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(40, 20));
    const RECT first = ItemRect(tabs, 0);
    // The arrows cover 118 to 134 and 134 to 150, so these points are their centres, 126 and 142.
    const POINT leftArrow{150 - 24, first.top + 8};
    const POINT rightArrow{150 - 8, first.top + 8};
    TCHITTESTINFO info{rightArrow, 0};
    EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), -1);
    info = TCHITTESTINFO{POINT{150 - 33, first.top + 8}, 0};  // the third tab, left of the arrows
    // The third tab runs from 2 + 2 x 40 = 82 to 122. The point at 117 is on its visible part;
    // from 118 on the arrows cover it and hits there return -1.
    EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 2);
    struct Row {
        POINT click;
        int firstLeft;  // where the first tab then lies
    };
    // The clicks add up, each moving the row by one 40-pixel tab. The last tab ends at the first
    // tab's left + 240, so scrolling stops once that is no more than 118: -118 gives 122, one step
    // too few, and -158 gives 82.
    const Row rows[] = {
        {leftArrow, 2},                          // nothing further left
        {rightArrow, -38},                       // one tab scrolled out
        {rightArrow, -78},  {rightArrow, -118},  // the last tab still ends at 122, behind the arrows at 118
        {rightArrow, -158},                      // now it ends at 82
        {rightArrow, -158},                      // nothing further right
        {leftArrow, -118},
    };
    for (const Row& row : rows) {
        m_notes.clear();
        Click(tabs, row.click);
        EXPECT_EQ(ItemRect(tabs, 0).left, row.firstLeft);
        EXPECT_EQ(ItemRect(tabs, 1).left, row.firstLeft + 40);
        EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);  // the arrows select nothing
        EXPECT_TRUE(m_notes.empty());
    }
    // Selecting a tab out of view brings it into view, wholly left of the arrows.
    SendMessageA(tabs, TCM_SETCURSEL, 5, 0);
    EXPECT_LE(ItemRect(tabs, 5).right, 118);
    SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
    EXPECT_EQ(ItemRect(tabs, 0).left, 2);
    // Wide enough for every tab: no arrows, nothing scrolled.
    SetWindowPos(tabs, nullptr, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER);
    info = TCHITTESTINFO{POINT{150 - 8, first.top + 8}, 0};
    // All six tabs end at 2 + 240 = 242, within 300. The point at 142, an arrow before, now falls
    // on the fourth tab, which runs from 122 to 162.
    EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 3);
}

TEST_F(TabControlTest, ItemStateAndLongerItemData) {
    // The header has to come first, because the control is passed a pointer to it and finds the
    // program's own data directly behind it, in the place where lParam would otherwise be.
    struct Page {
        TCITEMHEADERA header;
        int first, second, third;
    };
    HWND tabs = Tabs(0, 300, 200, {});
    // The size counts only the three ints behind the header. It has to be set before the first
    // insertion, since it fixes how much data each tab stores.
    EXPECT_TRUE(SendMessageA(tabs, TCM_SETITEMEXTRA, sizeof(int) * 3, 0));
    Page page{};
    page.header.mask = TCIF_TEXT | TCIF_PARAM;
    page.header.pszText = const_cast<LPSTR>("Page");
    page.first = 11;
    page.second = 22;
    page.third = 33;
    EXPECT_EQ(SendMessageA(tabs, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&page)), 0);
    EXPECT_FALSE(SendMessageA(tabs, TCM_SETITEMEXTRA, 4, 0));  // only while there are no tabs
    Page back{};
    // TCIF_PARAM asks for the extra data. The structure must be a whole Page, as the control
    // writes all three ints behind the header.
    back.header.mask = TCIF_PARAM;
    ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&back)));
    EXPECT_EQ(back.first, 11);
    EXPECT_EQ(back.second, 22);
    EXPECT_EQ(back.third, 33);
    struct Row {
        DWORD state, mask;
        DWORD expected;
    };
    // Each row starts from the state the one before it left: highlighted, then pressed as well,
    // then only pressed, then unchanged.
    const Row rows[] = {
        {TCIS_HIGHLIGHTED, TCIS_HIGHLIGHTED, TCIS_HIGHLIGHTED},
        {TCIS_BUTTONPRESSED, TCIS_BUTTONPRESSED, TCIS_HIGHLIGHTED | TCIS_BUTTONPRESSED},
        {0, TCIS_HIGHLIGHTED, TCIS_BUTTONPRESSED},  // the mask keeps the other bit
        {TCIS_HIGHLIGHTED, 0, TCIS_BUTTONPRESSED},  // an empty mask changes nothing
    };
    for (const Row& row : rows) {
        TCITEMA item{};
        item.mask = TCIF_STATE;
        item.dwState = row.state;
        item.dwStateMask = row.mask;
        ASSERT_TRUE(SendMessageA(tabs, TCM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        // Clearing the structure makes sure the state read back comes from the control and not
        // from the request just sent.
        item = TCITEMA{};
        item.mask = TCIF_STATE;
        item.dwStateMask = TCIS_HIGHLIGHTED | TCIS_BUTTONPRESSED;
        ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        EXPECT_EQ(item.dwState, row.expected) << row.state << " " << row.mask;
    }
    EXPECT_TRUE(SendMessageA(tabs, TCM_HIGHLIGHTITEM, 0, MAKELPARAM(TRUE, 0)));
    EXPECT_FALSE(SendMessageA(tabs, TCM_HIGHLIGHTITEM, 5, MAKELPARAM(TRUE, 0)));
    // Tab 0 is both pressed and highlighted at this point. Deselecting takes away only the pressed
    // state, so the highlight must remain.
    SendMessageA(tabs, TCM_DESELECTALL, FALSE, 0);
    TCITEMA item{};
    item.mask = TCIF_STATE;
    item.dwStateMask = TCIS_HIGHLIGHTED | TCIS_BUTTONPRESSED;
    SendMessageA(tabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.dwState, static_cast<DWORD>(TCIS_HIGHLIGHTED));
    // The W form carries the same data.
    struct WidePage {
        TCITEMHEADERW header;
        int first, second, third;
    } wide{};
    wide.header.mask = TCIF_PARAM | TCIF_TEXT;
    wide.header.pszText = const_cast<LPWSTR>(L"Zwei");
    // Only the middle value is set; getting 7 back in the same field shows that the data keeps its
    // offset behind the header.
    wide.second = 7;
    EXPECT_EQ(SendMessageW(tabs, TCM_INSERTITEMW, 1, reinterpret_cast<LPARAM>(&wide)), 1);
    back = Page{};
    back.header.mask = TCIF_PARAM;
    // The tab was inserted through the W message and is read through the A one, so both have to
    // reach the same stored bytes.
    ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&back)));
    EXPECT_EQ(back.second, 7);
}

}  // namespace
}  // namespace gdisuite::user
