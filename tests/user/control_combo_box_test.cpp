// Combo boxes of the three kinds: CB_ messages, keys, the dropped list in its
// popup window, and the CBN_ notifications the parent gets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// Drives combo boxes with injected keys, characters and mouse events and with CB_ messages, then
// checks the selection, the text, the list window and the notifications in the order they arrive.
// The parent's handler records notification codes in m_notes, and Combo() empties that list once
// the box is filled and focused, so tests start from silence and clear it again between steps.
// Events for the field go through the parent's window. Those for the dropped list go to the list's
// own window, or reach it by capture when aimed at the parent.
class ComboBoxTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        testing::MessageHandler() = [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            // m_combo is assigned after CreateWindowExA returns, so notifications sent during
            // creation do not match and are not recorded.
            if (hwnd != m_parent || msg != WM_COMMAND || reinterpret_cast<HWND>(lParam) != m_combo) return false;
            EXPECT_EQ(LOWORD(wParam), 5);
            m_notes.push_back(HIWORD(wParam));
            result = 0;
            return true;
        };
    }
    void TearDown() override {
        // The handler captures `this` and writes to m_notes, so it is removed before the base
        // class tears the rest down.
        testing::MessageHandler() = nullptr;
        WindowTest::TearDown();
    }
    // `kind` may carry further styles, such as CBS_SORT. The height of 120 covers field and
    // dropped list together. Clearing m_notes has to come last, because gaining the focus notifies
    // the parent too.
    HWND Combo(DWORD kind) {
        m_combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | kind, 10, 10,
                                  150, 120, m_parent, reinterpret_cast<HMENU>(5), nullptr, nullptr);
        for (const char* name : {"Red", "Green", "Blue", "Yellow"})
            SendMessageA(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        Drain();
        SetFocus(m_combo);
        Drain();
        m_notes.clear();
        return m_combo;
    }
    void Key(unsigned vk) {
        Press(m_parent, vk);
        Drain();
    }
    // A typed character, `afterMs` after the one before.
    void Type(char ch, DWORD afterMs) {
        // The clock moves before the event is stamped, so time_ms carries the gap that decides
        // whether this letter continues a search or starts a new one.
        m_driver->advance_clock(afterMs);
        display::Event e;
        e.kind = display::Event::Kind::Char;
        e.window = NativeWindowOf(m_parent);
        // Going through unsigned char keeps a character above 127 from being sign-extended.
        e.ch = static_cast<unsigned char>(ch);
        e.time_ms = m_driver->now_ms();
        m_driver->inject(e);
        Drain();
    }
    // Gives CB_ERR when nothing is selected.
    int Selected() const { return static_cast<int>(SendMessageA(m_combo, CB_GETCURSEL, 0, 0)); }
    // Works for the combo box and for its edit. Text beyond 63 characters would be cut, and a
    // window without text gives an empty string.
    std::string Text(HWND hwnd) const {
        char buffer[64] = {};
        GetWindowTextA(hwnd, buffer, sizeof buffer);
        return buffer;
    }
    HWND m_parent = nullptr;
    HWND m_combo = nullptr;
    std::vector<int> m_notes;
};

TEST_F(ComboBoxTest, DropDownListKeysChangeTheSelectionAndNotify) {
    HWND combo = Combo(CBS_DROPDOWNLIST);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(Selected(), CB_ERR);
    RECT window{};
    GetWindowRect(combo, &window);
    EXPECT_LT(window.bottom - window.top, 40) << "the window is the field; the rest is the dropped list's";
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(Text(combo), "Blue");
    EXPECT_TRUE(m_notes.empty()) << "CB_SETCURSEL is silent";
    struct Row {
        unsigned vk;
        int selected;
        bool notified;
    };
    // The rows form one sequence, each starting where the last one ended: from 2, Down goes to 3,
    // and a second Down stays at 3. A key that cannot move the selection must not notify.
    const Row rows[] = {
        {VK_DOWN, 3, true}, {VK_DOWN, 3, false}, {VK_HOME, 0, true},  {VK_UP, 0, false},
        {VK_END, 3, true},  {VK_LEFT, 2, true},  {VK_RIGHT, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.vk);
        m_notes.clear();
        Key(row.vk);
        EXPECT_EQ(Selected(), row.selected);
        EXPECT_EQ(m_notes, row.notified ? std::vector<int>{CBN_SELCHANGE} : std::vector<int>{});
    }
    EXPECT_EQ(Text(combo), "Yellow");
    // Index 9 is past the four items. The call fails and also clears the selection and the text.
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 9, 0), CB_ERR);
    EXPECT_EQ(Selected(), CB_ERR);
    EXPECT_EQ(Text(combo), "");
}

TEST_F(ComboBoxTest, TheDroppedListIsAPopupBelowTheField) {
    HWND combo = Combo(CBS_DROPDOWNLIST);
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    Key(VK_F4);
    EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(m_notes, std::vector<int>{CBN_DROPDOWN});
    // The list is a top-level popup, not a child of the combo box, so it is found by its class
    // name.
    HWND list = FindWindowA("ComboLBox", nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    RECT field{}, drop{};
    GetWindowRect(combo, &field);
    GetWindowRect(list, &drop);
    EXPECT_EQ(drop.left, field.left);
    EXPECT_EQ(drop.top, field.bottom);
    EXPECT_EQ(drop.right, field.right);
    EXPECT_EQ(GetFocus(), combo) << "the list never takes the focus";
    // Moving in the dropped list changes the selection; Escape takes it back.
    m_notes.clear();
    // The selection moves from 1 to 2 at once, while the list is still open. Escape puts 1 back,
    // and the list of notes shows that this return sends no second CBN_SELCHANGE.
    Key(VK_DOWN);
    EXPECT_EQ(Selected(), 2);
    Key(VK_ESCAPE);
    EXPECT_EQ(Selected(), 1);
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(m_notes, (std::vector<int>{CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    // A click on the field drops it; a click on the fourth item chooses it and closes.
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(combo, POINT{20, 8}));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(combo, POINT{20, 8}));
    Drain();
    ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    const int itemHeight = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
    m_notes.clear();
    // The middle of the fourth item: with items 16 pixels high, y is 48 + 8 = 56.
    POINT item = OnSurface(list, POINT{20, 3 * itemHeight + itemHeight / 2});
    // The press alone neither closes the list nor takes the focus from the combo box. The choice
    // is made on release.
    Mouse(list, display::Event::Kind::MouseDown, item);
    Drain();
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    Mouse(list, display::Event::Kind::MouseUp, item);
    Drain();
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(Text(combo), "Yellow");
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(m_notes, (std::vector<int>{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, LettersSelectTheNextMatchingItemClosedAndDropped) {
    // A gap of 1500 ms starts a new search, while 100 ms continues the running one.
    constexpr DWORD kPause = 1500;
    constexpr char kDrop = 0;
    struct Row {
        char letter;  // kDrop: F4 drops the list
        DWORD afterMs;
        const char* unsorted;  // Red, Green, Blue, Yellow, Brown, Black
        const char* sorted;    // Black, Blue, Brown, Green, Red, Yellow
    };
    // The rows depend on each other. Unsorted, the items are Red, Green, Blue, Yellow, Brown,
    // Black: repeated b's go Blue, Brown, Black and round to Blue. After the pause b gives Brown,
    // and the l then makes "bl", whose next match is Black. In the sorted list that same b lands
    // on Blue, which already fits "bl", so the selection stays.
    const Row rows[] = {
        {'b', kPause, "Blue", "Black"},  {'B', 100, "Brown", "Blue"},  // the same letter again steps on
        {kDrop, 0, "Brown", "Blue"},     {'b', 100, "Black", "Brown"},
        {'b', 100, "Blue", "Black"},                                   // round to the first
        {'b', kPause, "Brown", "Blue"},  {'l', 100, "Black", "Blue"},  // "bl": a prefix
        {'x', 100, "Black", "Blue"},                                   // "blx" matches nothing
        {'g', kPause, "Green", "Green"},
    };
    // Both values are unsigned long because a braced list in a range loop needs a single element
    // type.
    for (DWORD sort : {0ul, static_cast<unsigned long>(CBS_SORT)}) {
        SCOPED_TRACE(sort ? "sorted" : "unsorted");
        HWND combo = Combo(CBS_DROPDOWNLIST | sort);
        // With CBS_SORT these two are inserted at their places; without it they go to the end.
        for (const char* name : {"Brown", "Black"})
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        std::string before = Text(combo);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.letter ? std::string(1, row.letter) : std::string("drop"));
            m_notes.clear();
            row.letter == kDrop ? Key(VK_F4) : Type(row.letter, row.afterMs);
            const std::string expected = sort ? row.sorted : row.unsorted;
            EXPECT_EQ(Text(combo), expected);
            // The F4 row is left out because dropping the list sends a notification of its own.
            if (row.letter != kDrop) {
                // A letter notifies when it changes the selection. "blx" matches nothing, so that
                // row expects no note.
                EXPECT_EQ(m_notes, expected != before ? std::vector<int>{CBN_SELCHANGE} : std::vector<int>{});
            }
            before = expected;
        }
        EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
        // Enter closes the list and keeps the choice. Reading the text by index shows that the
        // selection itself, not just the field, is on Green.
        Key(VK_RETURN);
        EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
        char chosen[16] = {};
        SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(Selected()), reinterpret_cast<LPARAM>(chosen));
        EXPECT_STREQ(chosen, "Green");
        // The next round creates its box at the same place.
        DestroyWindow(combo);
    }
}

// Converts a system colour from COLORREF, red lowest, to the display's order, red highest.
// RGB(255, 128, 0) becomes 0xFF8000.
std::uint32_t Pixel(int sysColor) {
    const COLORREF c = GetSysColor(sysColor);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

TEST_F(ComboBoxTest, TheDroppedListIsFramedByAWindowFrameLineOnItsWholeWindow) {
    Combo(CBS_DROPDOWNLIST);
    Key(VK_F4);
    HWND list = FindWindowA("ComboLBox", nullptr);
    ASSERT_NE(list, nullptr);
    // The display driver's record of the popup, which holds the pixels actually shown.
    const display::HeadlessWindow* shown = m_driver->window(NativeWindowOf(list));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->visible);
    EXPECT_TRUE(shown->desc.no_activate);
    RECT window{};
    GetWindowRect(list, &window);
    // No window manager frames it: the display shows the whole window, border and all.
    EXPECT_EQ(shown->desc.bounds.x, window.left);
    EXPECT_EQ(shown->desc.bounds.y, window.top);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // These must hold before any pixel is read, since `at` uses `width` as the row length of
    // shown->pixels.
    ASSERT_EQ(shown->width, width);
    ASSERT_EQ(shown->height, height);
    auto at = [&](int x, int y) { return shown->pixels[static_cast<std::size_t>(y) * width + x]; };
    const std::uint32_t frame = Pixel(COLOR_WINDOWFRAME);
    // Mismatches are counted, so a wrong frame gives one failure and not hundreds. The corners are
    // visited twice, which does not matter when the expected sum is 0.
    int wrong = 0;
    for (int x = 0; x < width; ++x) wrong += (at(x, 0) != frame) + (at(x, height - 1) != frame);
    for (int y = 0; y < height; ++y) wrong += (at(0, y) != frame) + (at(width - 1, y) != frame);
    EXPECT_EQ(wrong, 0) << "the outer ring is COLOR_WINDOWFRAME";
    // Just inside the ring, below the four items: the window colour.
    EXPECT_EQ(at(1, height - 2), Pixel(COLOR_WINDOW));
    EXPECT_EQ(at(width - 2, height - 2), Pixel(COLOR_WINDOW));
    EXPECT_EQ(GetActiveWindow(), m_parent);
    EXPECT_EQ(GetFocus(), m_combo);
}

TEST_F(ComboBoxTest, WhileDroppedTheListHasTheMouseAndAPressOutsideClosesIt) {
    HWND combo = Combo(CBS_DROPDOWNLIST);
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    Key(VK_F4);
    HWND list = FindWindowA("ComboLBox", nullptr);
    ASSERT_NE(list, nullptr);
    // With the capture the list also receives presses outside itself, which is how it learns that
    // it should close.
    EXPECT_EQ(GetCapture(), list);
    const int itemHeight = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
    // The mouse passes over the fourth item, then presses far outside the list.
    m_notes.clear();
    Mouse(list, display::Event::Kind::MouseMove, OnSurface(list, POINT{20, 1 + 3 * itemHeight + itemHeight / 2}));
    Drain();
    // The list box's own selection follows the mouse, while the combo box still reports item 1
    // after the list closes below.
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 3) << "the mouse highlights";
    // Emptied here so that the check on WM_LBUTTONDOWN covers just the press that follows.
    testing::MessageLog().clear();
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_parent, POINT{350, 250}));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_parent, POINT{350, 250}));
    Drain();
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Selected(), 1) << "a highlight is no choice";
    EXPECT_EQ(Text(combo), "Green");
    EXPECT_EQ(m_notes, (std::vector<int>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_TRUE(OnlyThese(MessagesOf(m_parent), {WM_LBUTTONDOWN}).empty()) << "the press that closes is the list's";
    // A press on the field drops it; dragging into the list and letting go on an item chooses it.
    m_notes.clear();
    // Enough time passes that the next press is not taken with the previous one as a double click.
    m_driver->advance_clock(1000);
    RECT field{};
    GetWindowRect(combo, &field);
    // The third item of the list that drops below the field, on the parent's surface.
    POINT third{field.left + 20, field.bottom + 1 + 2 * itemHeight + 2};
    ScreenToClient(m_parent, &third);
    // Press, drag and release are injected together and drained once. All three go through the
    // parent's window, even though the last two points lie over the list.
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(combo, POINT{20, 8}));
    Mouse(m_parent, display::Event::Kind::MouseMove, OnSurface(m_parent, third));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_parent, third));
    Drain();
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(Text(combo), "Blue");
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(m_notes, (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    // A press and release on the field leave it dropped; a press on the field closes it again.
    m_notes.clear();
    m_driver->advance_clock(1000);
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(combo, POINT{20, 8}));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(combo, POINT{20, 8}));
    Drain();
    EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    m_driver->advance_clock(1000);
    // This press closes the list as a cancel: the selection stays at 2, and the notes hold
    // CBN_SELENDCANCEL with no CBN_SELCHANGE.
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(combo, POINT{20, 8}));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(combo, POINT{20, 8}));
    Drain();
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(m_notes, (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, DropDownAndSimpleKeepTheirTextInAnEdit) {
    for (DWORD kind : {static_cast<DWORD>(CBS_DROPDOWN), static_cast<DWORD>(CBS_SIMPLE)}) {
        SCOPED_TRACE(kind);
        HWND combo = Combo(kind);
        // Both kinds hold the edit as a child with identifier 1001. The focus given to the combo
        // box in Combo() has been passed on to it.
        HWND edit = GetDlgItem(combo, 1001);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(GetFocus(), edit);
        SendMessageA(combo, CB_SETCURSEL, 1, 0);
        EXPECT_EQ(Text(edit), "Green");
        EXPECT_EQ(Text(combo), "Green");
        SendMessageA(edit, WM_CHAR, 'x', 0);
        EXPECT_EQ(Text(combo), "x") << "the chosen text is selected: typing replaces it";
        // A single entry: typing notifies, but the text that CB_SETCURSEL placed in the edit did
        // not.
        EXPECT_EQ(m_notes, std::vector<int>{CBN_EDITCHANGE});
        if (kind == CBS_SIMPLE) {
            // The list lies below the edit; a click on an item chooses it.
            HWND list = GetDlgItem(combo, 1000);
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(IsWindowVisible(list));
            const int itemHeight = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
            m_notes.clear();
            // The list of a simple combo box is a child, so its clicks go through the parent's
            // window, unlike those for the popup. With items 16 high, y = 34 falls in the third
            // item.
            Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(list, POINT{10, 2 * itemHeight + 2}));
            Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(list, POINT{10, 2 * itemHeight + 2}));
            Drain();
            EXPECT_EQ(Selected(), 2);
            EXPECT_EQ(Text(edit), "Blue");
            // Nothing was dropped, so no CBN_SELENDOK or CBN_CLOSEUP follows the change.
            EXPECT_EQ(m_notes, std::vector<int>{CBN_SELCHANGE});
        }
        DestroyWindow(combo);
    }
}

TEST_F(ComboBoxTest, StringsDataAndBadIndexes) {
    HWND combo = Combo(CBS_DROPDOWNLIST | CBS_SORT);
    char text[16] = {};
    // CBS_SORT puts the items in the order Blue, Green, Red, Yellow. The result is the text length
    // without the terminator.
    EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text)), 4);
    EXPECT_STREQ(text, "Blue");  // sorted
    EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXTLEN, 3, 0), 6);
    // A start of -1 searches from the first item. CB_FINDSTRINGEXACT needs the whole text, while
    // CB_SELECTSTRING below accepts the prefix "Ye" and also selects the item.
    EXPECT_EQ(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Red")), 2);
    EXPECT_EQ(SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Ye")), 3);
    EXPECT_EQ(Text(combo), "Yellow");
    EXPECT_NE(SendMessageA(combo, CB_SETITEMDATA, 1, 77), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 1, 0), 77);
    // The new string sorts to the front and moves the others down by one. It is added and read
    // back through the wide calls, and its length of 5 counts characters.
    EXPECT_EQ(SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Ambr\u00e9")), 0);
    wchar_t wide[16] = {};
    EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(wide)), 5);
    EXPECT_STREQ(wide, L"Ambr\u00e9");
    EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXTLEN, 0, 0), 5);
    // Indexes that name no item.
    EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(text)), CB_ERR);
    // A negative index arrives as a huge WPARAM and must be refused like one past the end.
    EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(-3), 0), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_DELETESTRING, 9, 0), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Mauve")),
              CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Q")), CB_ERR);
    // Emptying the box also drops the selection and the text in the field.
    EXPECT_EQ(SendMessageA(combo, CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Selected(), CB_ERR);
    EXPECT_EQ(Text(combo), "");
    // Keys on an empty combo box do nothing.
    Key(VK_DOWN);
    // m_notes has not been cleared since Combo(), so this also shows that none of the messages
    // above notified the parent.
    EXPECT_TRUE(m_notes.empty());
}

}  // namespace
}  // namespace gdisuite::user
