// The common controls: InitCommonControlsEx, the track bar's position from
// keys, clicks and messages with its WM_HSCROLL / WM_VSCROLL notifications,
// and the tab control's items and selection with its WM_NOTIFY notifications.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// One scroll notification as the parent received it: the message tells horizontal from vertical,
// the code is the low word of wParam and the position its high word.
struct Scroll {
    UINT message;
    int code;
    int position;
};

// Fixture with one top-level parent and one control under test. Control() creates and focuses the
// child, Key() and Click() feed it input, and the parent's handler files what comes back in
// m_scrolls and m_notes, which keep growing until a test clears them.
class CommonControlTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_TAB_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&init));
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        // Installed once m_parent exists, so the handler can compare against it. It returns true
        // with an answer in result for the messages it takes and false for the rest.
        testing::MessageHandler() = [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            if (hwnd != m_parent) return false;
            if (msg == WM_HSCROLL || msg == WM_VSCROLL) {
                // The cast to short restores the sign of the 16-bit position; HIWORD alone would
                // turn -1 into 65535.
                m_scrolls.push_back({msg, LOWORD(wParam), static_cast<short>(HIWORD(wParam))});
                // m_control is assigned after CreateWindowExA returns, so a notification sent
                // while the control is still being created would fail this check.
                EXPECT_EQ(reinterpret_cast<HWND>(lParam), m_control);
                result = 0;
                return true;
            }
            if (msg == WM_NOTIFY) {
                const auto* header = reinterpret_cast<const NMHDR*>(lParam);
                EXPECT_EQ(header->hwndFrom, m_control);
                EXPECT_EQ(header->idFrom, 7u);
                m_notes.push_back(header->code);
                // Asks the control for its selection from inside the notification. This is how a
                // test can tell that the new tab is already selected when TCN_SELCHANGE arrives,
                // not merely after the key or click is done.
                if (header->code == TCN_SELCHANGE)
                    m_selectedWhenNotified = SendMessageA(m_control, TCM_GETCURSEL, 0, 0);
                // A nonzero answer to TCN_SELCHANGING vetoes the change; the other notifications
                // get 0.
                result = header->code == TCN_SELCHANGING ? m_refuse : 0;
                return true;
            }
            return false;
        };
    }
    void TearDown() override {
        // The handler captures this, so it has to go before the fixture does.
        testing::MessageHandler() = nullptr;
        WindowTest::TearDown();
    }
    // The child gets id 7, which the WM_NOTIFY check expects, and stands at (10, 10) in the
    // parent. It takes the focus because keys are pressed on the top-level window and reach the
    // control through the focus.
    HWND Control(const char* cls, DWORD style, int width, int height) {
        m_control = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, width, height,
                                    m_parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        Drain();
        SetFocus(m_control);
        Drain();
        return m_control;
    }
    // Draining before returning lets a test read the position or the notifications straight after
    // the call.
    void Key(unsigned vk) {
        Press(m_parent, vk);
        Drain();
    }
    // Takes a point in the control's client coordinates; OnSurface turns it into the parent's,
    // since mouse events are delivered to the top-level window.
    void Click(POINT client) {
        Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_control, client));
        Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_control, client));
        Drain();
    }

    HWND m_parent = nullptr;
    HWND m_control = nullptr;
    std::vector<Scroll> m_scrolls;
    std::vector<UINT> m_notes;
    // The parent's answer to TCN_SELCHANGING: FALSE allows the change, TRUE refuses it.
    LRESULT m_refuse = FALSE;
    // Starts at -2, which is neither a tab index nor the -1 of an empty selection, so a
    // notification that never came can't pass for either.
    LRESULT m_selectedWhenNotified = -2;
};

TEST_F(CommonControlTest, TrackBarKeysMoveTheThumbAndNotifyTheParent) {
    HWND bar = Control(TRACKBAR_CLASSA, TBS_HORZ, 200, 30);
    ASSERT_NE(bar, nullptr);
    SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 50));
    SendMessageA(bar, TBM_SETPOS, TRUE, 20);
    EXPECT_EQ(SendMessageA(bar, TBM_GETPAGESIZE, 0, 0), 10);  // a fifth of the range
    EXPECT_TRUE(m_scrolls.empty()) << "setting the position is silent";
    struct Row {
        unsigned vk;
        int code;
        int position;
    };
    // The rows build on each other from position 20: two steps down give 22, two up 20, a page of
    // 10 gives 30 and back 20. At 50 and at 0 further keys leave the position alone but still
    // notify, so a parent can't take a notification as proof of movement.
    const Row rows[] = {
        {VK_RIGHT, TB_LINEDOWN, 21}, {VK_DOWN, TB_LINEDOWN, 22}, {VK_LEFT, TB_LINEUP, 21}, {VK_UP, TB_LINEUP, 20},
        {VK_NEXT, TB_PAGEDOWN, 30},  {VK_PRIOR, TB_PAGEUP, 20},  {VK_END, TB_BOTTOM, 50},  {VK_RIGHT, TB_LINEDOWN, 50},
        {VK_NEXT, TB_PAGEDOWN, 50},  {VK_HOME, TB_TOP, 0},       {VK_LEFT, TB_LINEUP, 0},  {VK_PRIOR, TB_PAGEUP, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.vk);
        m_scrolls.clear();
        Key(row.vk);
        EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), row.position);
        // A key press yields a pair: the code for the action, then TB_ENDTRACK.
        ASSERT_EQ(m_scrolls.size(), 2u);
        EXPECT_EQ(m_scrolls[0].message, static_cast<UINT>(WM_HSCROLL));
        EXPECT_EQ(m_scrolls[0].code, row.code);
        EXPECT_EQ(m_scrolls[1].code, TB_ENDTRACK);
    }
    // Keys the track bar does not use reach it without moving it.
    m_scrolls.clear();
    Key('A');
    EXPECT_TRUE(m_scrolls.empty());
}

TEST_F(CommonControlTest, TrackBarDownIsLeftSwapsUpAndDownOnly) {
    HWND bar = Control(TRACKBAR_CLASSA, TBS_HORZ | TBS_DOWNISLEFT, 200, 30);
    ASSERT_NE(bar, nullptr);
    SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 50));
    SendMessageA(bar, TBM_SETPOS, TRUE, 20);
    // Also cumulative from 20. Down now lowers the position to 19 and Up raises it again, while
    // Right and Left keep their usual directions, giving 21 and 20.
    const std::pair<unsigned, int> rows[] = {{VK_DOWN, 19}, {VK_UP, 20}, {VK_RIGHT, 21}, {VK_LEFT, 20}};
    for (const auto& [vk, position] : rows) {
        SCOPED_TRACE(vk);
        Key(vk);
        EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), position);
    }
}

TEST_F(CommonControlTest, TrackBarMessagesClampAndAVerticalBarSendsVScroll) {
    HWND bar = Control(TRACKBAR_CLASSA, TBS_VERT, 30, 200);
    struct Row {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        int position, minimum, maximum;
    };
    // Applied in order to one bar that starts with the range 0 to 100. FALSE in wParam leaves out
    // the redraw but not the change, so position 17 still lands on 15. Raising the minimum to 16
    // above the maximum of 15 pulls both the maximum and the position up to 16.
    const Row rows[] = {
        {TBM_SETPOS, TRUE, 40, 40, 0, 100},
        {TBM_SETPOS, TRUE, 400, 100, 0, 100},  // past the end: the end
        {TBM_SETPOS, TRUE, -5, 0, 0, 100},
        {TBM_SETRANGE, TRUE, MAKELPARAM(10, 20), 10, 10, 20},
        {TBM_SETRANGEMAX, TRUE, 15, 10, 10, 15},
        {TBM_SETPOS, FALSE, 17, 15, 10, 15},
        {TBM_SETRANGEMIN, TRUE, 16, 16, 16, 16},              // the position follows the range
        {TBM_SETRANGE, TRUE, MAKELPARAM(30, 5), 30, 30, 30},  // a reversed range is empty at its minimum
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.msg);
        SendMessageA(bar, row.msg, row.wParam, row.lParam);
        EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), row.position);
        EXPECT_EQ(SendMessageA(bar, TBM_GETRANGEMIN, 0, 0), row.minimum);
        EXPECT_EQ(SendMessageA(bar, TBM_GETRANGEMAX, 0, 0), row.maximum);
    }
    // With the range 0 to 10 the default page is 10 / 5 = 2, which is what TBM_SETPAGESIZE answers
    // below, as both size messages return the previous value.
    SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    EXPECT_EQ(SendMessageA(bar, TBM_SETLINESIZE, 0, 3), 1);
    EXPECT_EQ(SendMessageA(bar, TBM_SETPAGESIZE, 0, 4), 2);
    SendMessageA(bar, TBM_SETPOS, TRUE, 5);
    m_scrolls.clear();
    // A line of 3 takes 5 to 8, then a page of 4 takes it back to 4.
    Key(VK_DOWN);
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 8);
    Key(VK_PRIOR);
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 4);
    ASSERT_FALSE(m_scrolls.empty());
    // The first entry belongs to the Down key. TBS_VERT alone decides that the parent gets
    // WM_VSCROLL here.
    EXPECT_EQ(m_scrolls[0].message, static_cast<UINT>(WM_VSCROLL));
}

TEST_F(CommonControlTest, TrackBarStepsAcrossTheWholeIntRangeStayInIt) {
    HWND bar = Control(TRACKBAR_CLASSA, 0, 200, 30);
    // The ends are set one at a time because TBM_SETRANGE packs both into 16-bit halves of lParam.
    SendMessageA(bar, TBM_SETRANGEMIN, FALSE, INT_MIN);
    SendMessageA(bar, TBM_SETRANGEMAX, FALSE, INT_MAX);
    // The span from INT_MIN to INT_MAX does not fit in an int, so a page worked out in int
    // arithmetic would overflow.
    EXPECT_EQ(SendMessageA(bar, TBM_GETPAGESIZE, 0, 0), 858993459);  // a fifth of 2^32 - 1
    SendMessageA(bar, TBM_SETPAGESIZE, 0, INT_MAX);
    SendMessageA(bar, TBM_SETPOS, FALSE, INT_MAX - 1);
    struct Row {
        unsigned vk;
        int position;
    };
    // With a page of INT_MAX, adding to INT_MAX - 1 has to stop at INT_MAX rather than wrap.
    // Paging up from there gives 0, then -INT_MAX, which is INT_MIN + 1, and the third page stops
    // at INT_MIN.
    const Row rows[] = {{VK_NEXT, INT_MAX},      {VK_RIGHT, INT_MAX}, {VK_PRIOR, 0},
                        {VK_PRIOR, INT_MIN + 1}, {VK_PRIOR, INT_MIN}, {VK_LEFT, INT_MIN}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.vk);
        Key(row.vk);
        EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), row.position);
    }
}

TEST_F(CommonControlTest, TrackBarClicksPageAndTheThumbDrags) {
    HWND bar = Control(TRACKBAR_CLASSA, 0, 200, 30);
    SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    SendMessageA(bar, TBM_SETPOS, TRUE, 50);
    RECT thumb{};
    // At 50 of 100 the thumb should be near the middle of the 200-pixel bar, so the bounds of 80
    // and 120 leave room for its width and the channel's margins.
    SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    EXPECT_GT(thumb.left, 80);
    EXPECT_LT(thumb.right, 120);
    // The default page is a fifth of 100, so the clicks move 50 to 70 and back to 50.
    Click(POINT{190, 15});  // right of the thumb: a page down
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 70);
    Click(POINT{12, 15});  // left of it: a page up
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 50);
    EXPECT_EQ(GetFocus(), bar);
    // Drag the thumb to the far right end.
    SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    m_scrolls.clear();
    // Pressing on the thumb itself starts a drag; beside it the press would page, as above. The
    // rectangle was read again because the clicks moved the thumb.
    POINT centre{(thumb.left + thumb.right) / 2, 15};
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(bar, centre));
    Mouse(m_parent, display::Event::Kind::MouseMove, OnSurface(bar, POINT{198, 15}));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(bar, POINT{198, 15}));
    Drain();
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 100);
    // The number of TB_THUMBTRACK notifications is left open, so the last two entries are looked
    // up from the back.
    ASSERT_GE(m_scrolls.size(), 3u);
    EXPECT_EQ(m_scrolls[0].code, TB_THUMBTRACK);
    EXPECT_EQ(m_scrolls[0].position, 100);
    EXPECT_EQ(m_scrolls[m_scrolls.size() - 2].code, TB_THUMBPOSITION);
    EXPECT_EQ(m_scrolls.back().code, TB_ENDTRACK);
}

TEST_F(CommonControlTest, TrackBarThumbDragsPastTheWindowsEdges) {
    // The parent's client area is 400 pixels wide and the bar stands at 10..210 in it.
    HWND bar = Control(TRACKBAR_CLASSA, 0, 200, 30);
    SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    struct Row {
        int x;  // bar client coordinates, beyond the top-level window at both ends
        int y;
        int position;
    };
    // Both ends are tried, with y inside the bar and far above or below it. The expected position
    // follows x alone: 700 and 650 give the maximum, -300 and -40 the minimum.
    const Row rows[] = {{700, 15, 100}, {-300, 15, 0}, {650, -200, 100}, {-40, 500, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        // Back to the middle for each row, so that a drag to either end is a real movement.
        SendMessageA(bar, TBM_SETPOS, TRUE, 50);
        RECT thumb{};
        SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        m_scrolls.clear();
        // Moves the clock on between rows, since Windows takes two quick presses at one spot for a
        // double-click.
        m_driver->advance_clock(1000);
        Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(bar, POINT{(thumb.left + thumb.right) / 2, 15}));
        Mouse(m_parent, display::Event::Kind::MouseMove, OnSurface(bar, POINT{row.x, row.y}));
        // The press and the move must be processed before the capture can be seen. Capture is what
        // keeps the mouse messages coming to the bar while the pointer is outside the window.
        Drain();
        EXPECT_EQ(GetCapture(), bar);
        Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(bar, POINT{row.x, row.y}));
        Drain();
        EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), row.position);
        EXPECT_EQ(GetCapture(), nullptr);
        // Exactly three: one track for the move, then the final position and the end. Releasing at
        // the point already reached adds no second TB_THUMBTRACK.
        ASSERT_EQ(m_scrolls.size(), 3u);
        EXPECT_EQ(m_scrolls[0].code, TB_THUMBTRACK);
        EXPECT_EQ(m_scrolls[0].position, row.position);
        EXPECT_EQ(m_scrolls[1].code, TB_THUMBPOSITION);
        EXPECT_EQ(m_scrolls[2].code, TB_ENDTRACK);
    }
}

TEST_F(CommonControlTest, TabControlItemsSelectionAndNotifications) {
    HWND tabs = Control(WC_TABCONTROLA, 0, 300, 200);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), -1);
    const char* names[] = {"General", "Colours", "Advanced"};
    for (int i = 0; i < 3; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = const_cast<LPSTR>(names[i]);
        item.lParam = 100 + i;
        // Index 99 is past the end each time, so the answers are 0, 1 and 2. Inserting the first
        // tab also selects it, without any notification.
        EXPECT_EQ(SendMessageA(tabs, TCM_INSERTITEMA, 99, reinterpret_cast<LPARAM>(&item)),
                  i);  // past the end: appended
    }
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(m_notes.empty());
    // TCM_SETCURSEL is silent and answers the previous selection.
    EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 2, 0), 0);
    // An index that does not exist answers -1 and leaves the selection at 2.
    EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 9, 0), -1);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(m_notes.empty());
    // Keys: the key told, then asking, then telling, with the new selection in place when told.
    Key(VK_LEFT);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(m_notes, (std::vector<UINT>{TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(m_selectedWhenNotified, 1);
    Key(VK_LEFT);
    Key(VK_LEFT);  // already the first: only the key is told
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
    // Three from the first key, three from the move to tab 0, and one TCN_KEYDOWN from the key
    // that had nowhere to go.
    EXPECT_EQ(m_notes.size(), 7u);
    // A click on the third tab; then one the parent refuses.
    RECT third{};
    ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&third)));
    m_notes.clear();
    Click(POINT{(third.left + third.right) / 2, (third.top + third.bottom) / 2});
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 2);
    // A click has no TCN_KEYDOWN; NM_CLICK comes last, after the selection has changed.
    EXPECT_EQ(m_notes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}));
    m_refuse = TRUE;
    m_notes.clear();
    Key(VK_LEFT);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 2);
    // After the refusal there is no TCN_SELCHANGE, and the selection stays at 2.
    EXPECT_EQ(m_notes, (std::vector<UINT>{TCN_KEYDOWN, TCN_SELCHANGING}));
    // Items read back, in both forms, and deleting moves the selection.
    char text[4] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    // The size counts the terminator, so four characters hold "Col" and a null.
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "Col");  // cut to fit
    EXPECT_EQ(item.lParam, 101);
    wchar_t wide[16] = {};
    TCITEMW witem{};
    witem.mask = TCIF_TEXT;
    witem.pszText = wide;
    witem.cchTextMax = 16;
    // The text went in through the A message and is read through the W one, so the control has to
    // convert between them.
    ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMW, 2, reinterpret_cast<LPARAM>(&witem)));
    EXPECT_STREQ(wide, L"Advanced");
    witem.pszText = const_cast<LPWSTR>(L"Über");
    // Inserting in front of the selected tab shifts its index from 2 to 3, so the same tab stays
    // selected.
    EXPECT_EQ(SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&witem)), 0);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 3);  // the selected item moved along
    // Deletes the selected tab, which is also the last of four; the selection falls back to the
    // new last one, index 2.
    ASSERT_TRUE(SendMessageA(tabs, TCM_DELETEITEM, 3, 0));
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 2);
    // Bad indexes and null items fail.
    EXPECT_FALSE(SendMessageA(tabs, TCM_GETITEMA, 7, reinterpret_cast<LPARAM>(&item)));
    EXPECT_FALSE(SendMessageA(tabs, TCM_GETITEMA, 0, 0));
    EXPECT_EQ(SendMessageA(tabs, TCM_INSERTITEMA, 0, 0), -1);
    EXPECT_FALSE(SendMessageA(tabs, TCM_DELETEITEM, static_cast<WPARAM>(-1), 0));
    // The panel lies below the row of tabs.
    RECT panel{0, 0, 300, 200};
    // FALSE turns the control's rectangle into the area for the pages, and TRUE goes the other
    // way, so the round trip should return to top 0 and right 300.
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&panel));
    EXPECT_GE(panel.top, third.bottom);
    EXPECT_LT(panel.bottom, 200);
    SendMessageA(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&panel));
    EXPECT_EQ(panel.top, 0);
    EXPECT_EQ(panel.right, 300);
    EXPECT_TRUE(SendMessageA(tabs, TCM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), -1);
}

TEST_F(CommonControlTest, ClassesTheyLackAreNotRegistered) {
    // This set includes the list view. The call succeeds even though that class stays
    // unregistered, so success alone does not promise each class in the set.
    const INITCOMMONCONTROLSEX all{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    EXPECT_TRUE(InitCommonControlsEx(&all));
    // Cleared first so that an error left by an earlier call can't satisfy the check.
    SetLastError(0);
    EXPECT_EQ(CreateWindowExA(0, "SysListView32", "", WS_CHILD, 0, 0, 10, 10, m_parent, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

// A plain TEST, as these calls need no window.
TEST(CommonControlInit, BadArgumentsFail) {
    struct Row {
        const char* what;
        bool null;
        DWORD size, classes;
    };
    // The size must match the structure exactly, so both 4 and four bytes too many are refused, as
    // is a class bit that is not known.
    const Row rows[] = {
        {"null", true, 0, 0},
        {"size too small", false, 4, ICC_BAR_CLASSES},
        {"size too large", false, sizeof(INITCOMMONCONTROLSEX) + 4, ICC_BAR_CLASSES},
        {"unknown classes", false, sizeof(INITCOMMONCONTROLSEX), 0x00010000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const INITCOMMONCONTROLSEX init{row.size, row.classes};
        SetLastError(0);
        EXPECT_FALSE(InitCommonControlsEx(row.null ? nullptr : &init));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

}  // namespace
}  // namespace gdisuite::user
