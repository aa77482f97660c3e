// The list box as a window: messages, keyboard, mouse, notifications and its scroll bar.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// Drives a real list box window through messages and injected input, then checks the replies, the
// notifications its parent receives and the pixels on the surface. SetUp creates a parent and a
// list box and installs a handler that records the codes from this control's id in m_codes. Key
// and Click feed events in through the parent's native window, so the input takes the normal route
// to the child. Tests clear m_codes after their preparations when they compare an exact sequence.
constexpr int kListId = 300;

class ListBoxTest : public testing::WindowTest {
protected:
    // The base SetUp runs first because the helpers rely on it. The handler is in place before the
    // list box exists, so no notification from the control can be missed.
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        testing::MessageHandler() = [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
            // The high word of wParam holds the notification code and the low word the control's
            // id. Other messages return false and remain unhandled here.
            if (hwnd == m_parent && msg == WM_COMMAND && LOWORD(wParam) == kListId) {
                m_codes.push_back(HIWORD(wParam));
                result = 0;
                return true;
            }
            return false;
        };
        // For a child window the menu argument carries the control id, which comes back in
        // WM_COMMAND. LBS_NOTIFY is what makes the control send those notifications.
        m_list = CreateWindowExA(WS_EX_CLIENTEDGE, "listbox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 10,
                                 10, 150, 100, m_parent, reinterpret_cast<HMENU>(kListId), nullptr, nullptr);
        Drain();
    }

    // Two digits keep the texts equally long, and all of them begin with "i", which the keyboard
    // test uses to search by letter.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            char text[16];
            wsprintfA(text, "item %02d", i);
            SendMessageA(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        }
    }

    // The result is narrowed to int so that it compares directly with LB_ERR, which is negative.
    int Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        return static_cast<int>(SendMessageA(m_list, msg, wParam, lParam));
    }

    // The event names only the top-level window, so the list box must have the focus for the key
    // to reach it.
    void Key(unsigned vk) {
        for (auto kind : {display::Event::Kind::KeyDown, display::Event::Kind::KeyUp}) {
            display::Event e;
            e.kind = kind;
            e.window = NativeWindowOf(m_parent);
            e.vk = vk;
            m_driver->inject(e);
            Drain();
        }
    }

    void Click(POINT client) {
        // The clock moves on before the press so that two clicks in a row are not taken for a
        // double click.
        m_driver->advance_clock(1000);
        Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_list, client));
        Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_list, client));
        Drain();
    }

    int RowHeight() { return testing::SystemFontMetrics().tmHeight; }

    HWND m_parent = nullptr;
    HWND m_list = nullptr;
    std::vector<int> m_codes;
};

TEST_F(ListBoxTest, StringsDataAndSearch) {
    EXPECT_EQ(Send(LB_GETCOUNT), 0);
    EXPECT_EQ(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("pear")), 0);
    EXPECT_EQ(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("apple")), 1);
    // The list is now fig, pear, apple; the indexes below refer to that order.
    EXPECT_EQ(Send(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("fig")), 0);
    EXPECT_EQ(Send(LB_GETCOUNT), 3);
    char text[32] = {};
    // LB_GETTEXT returns the length without the terminator, so "apple" gives 5.
    EXPECT_EQ(Send(LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 5);
    EXPECT_STREQ(text, "apple");
    EXPECT_EQ(Send(LB_GETTEXTLEN, 1), 4);
    EXPECT_EQ(Send(LB_GETTEXTLEN, 3), LB_ERR);
    EXPECT_EQ(Send(LB_SETITEMDATA, 1, 77), LB_OKAY);
    EXPECT_EQ(Send(LB_GETITEMDATA, 1), 77);
    EXPECT_EQ(Send(LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("AP")), 2);
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Pear")), 1);
    EXPECT_EQ(Send(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("f")), 0);
    EXPECT_EQ(Send(LB_GETCURSEL), 0);
    // An index out of range reports an error and also clears the selection, as the next line
    // shows.
    EXPECT_EQ(Send(LB_SETCURSEL, 5), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    // The reply is the number of items left, 2 of 3.
    EXPECT_EQ(Send(LB_DELETESTRING, 0), 2);
    EXPECT_EQ(Send(LB_RESETCONTENT), 0);
    EXPECT_EQ(Send(LB_GETCOUNT), 0);
    EXPECT_TRUE(m_codes.empty());  // messages from the program notify nothing
}

TEST_F(ListBoxTest, SortedListBox) {
    // The class name is written in a different case from SetUp's, since window class names ignore
    // case. The id of 301 keeps this control apart from the one whose codes are recorded.
    HWND sorted = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | LBS_SORT, 200, 10, 100, 100, m_parent,
                                  reinterpret_cast<HMENU>(301), nullptr, nullptr);
    for (const char* name : {"pear", "Apple", "banana"}) {
        SendMessageA(sorted, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    char text[16] = {};
    SendMessageA(sorted, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Apple");
    SendMessageA(sorted, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "pear");
}

TEST_F(ListBoxTest, RowsFollowTheFontAndTheTopIndex) {
    Fill(30);
    int row = RowHeight();
    EXPECT_EQ(Send(LB_GETITEMHEIGHT, 0), row);
    RECT rect{};
    EXPECT_EQ(Send(LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&rect)), LB_OKAY);
    EXPECT_EQ(rect.top, 2 + 3 * row);  // under the 2-pixel sunken edge
    EXPECT_EQ(rect.bottom - rect.top, row);
    EXPECT_EQ(Send(LB_SETTOPINDEX, 5), LB_OKAY);
    EXPECT_EQ(Send(LB_GETTOPINDEX), 5);
    // Item 5 is now the top row, so its rectangle starts directly under the edge. Rectangles are
    // relative to the view and not to the start of the list.
    Send(LB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&rect));
    EXPECT_EQ(rect.top, 2);
    // Without LBS_NOINTEGRALHEIGHT the control shows whole rows only.
    RECT client{};
    GetClientRect(m_list, &client);
    // The 4 pixels are the sunken edge at top and bottom, 2 each.
    EXPECT_EQ((client.bottom - 4) % row, 0);
}

TEST_F(ListBoxTest, KeyboardSelectsAndNotifies) {
    Fill(30);
    SetFocus(m_list);
    Drain();
    // Codes that arrived while filling and focusing are dropped, so that the count below covers
    // the keys alone.
    m_codes.clear();
    RECT client{};
    GetClientRect(m_list, &client);
    int page = (client.bottom - 4) / RowHeight();
    struct Case {
        unsigned vk;
        int selection;
    };
    for (Case c : {Case{VK_DOWN, 0}, Case{VK_DOWN, 1}, Case{VK_END, 29}, Case{VK_HOME, 0}, Case{VK_NEXT, page - 1},
                   Case{VK_UP, page - 2}, Case{'I', page - 1}}) {
        Key(c.vk);
        EXPECT_EQ(Send(LB_GETCURSEL), c.selection) << "vk " << c.vk;
    }
    // Seven keys changed the selection, one notification each.
    EXPECT_EQ(m_codes, (std::vector<int>(7, LBN_SELCHANGE)));
    Key(VK_END);
    EXPECT_EQ(Send(LB_GETTOPINDEX), 30 - page);
}

TEST_F(ListBoxTest, MouseSelectsDoubleClickNotifiesAndTheBarScrolls) {
    Fill(30);
    int row = RowHeight();
    // The middle of the third row: the 2-pixel edge, two full rows and half a row.
    Click(POINT{20, 2 + 2 * row + row / 2});
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
    EXPECT_EQ(GetFocus(), m_list);
    m_codes.clear();
    POINT third{20, 2 + 3 * row + row / 2};
    // This separates the coming pair from the click above. The clock then stands still between the
    // two presses, which makes them a double click.
    m_driver->advance_clock(1000);
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_list, third));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_list, third));
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_list, third));
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_list, third));
    Drain();
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    // The first press selects item 3; the second hits the same item, so it reports the double
    // click without another change.
    EXPECT_EQ(m_codes, (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));

    RECT client{};
    GetClientRect(m_list, &client);
    // The horizontal middle of the scroll bar, which lies inside the right edge.
    int barX = client.right - 2 - GetSystemMetrics(SM_CXVSCROLL) / 2;
    Click(POINT{barX, client.bottom - 2 - 4});  // the down arrow
    EXPECT_EQ(Send(LB_GETTOPINDEX), 1);
    Click(POINT{barX, 2 + 4});  // the up arrow
    EXPECT_EQ(Send(LB_GETTOPINDEX), 0);
    // One notch toward the user scrolls three rows. The cast to WORD stores the negative distance
    // in the high word, where it is read back as signed.
    SendMessageA(m_list, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(Send(LB_GETTOPINDEX), 3);
    SendMessageA(m_list, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    int page = (client.bottom - 4) / row;
    EXPECT_EQ(Send(LB_GETTOPINDEX), 30 - page);
}

TEST_F(ListBoxTest, ThumbDragAndPageAreas) {
    Fill(30);
    RECT client{};
    GetClientRect(m_list, &client);
    int page = (client.bottom - 4) / RowHeight();
    int barX = client.right - 2 - GetSystemMetrics(SM_CXVSCROLL) / 2;
    int arrow = GetSystemMetrics(SM_CYVSCROLL);
    int barLength = client.bottom - 4;
    // Two pixels above the down arrow, where the thumb does not reach while the list stands at its
    // top.
    Click(POINT{barX, client.bottom - 2 - arrow - 2});  // the page area below the thumb
    EXPECT_EQ(Send(LB_GETTOPINDEX), page);
    // Just below the up arrow. This point belongs to the page area because the previous click
    // moved the thumb down; with the list at its top it would be on the thumb.
    Click(POINT{barX, 2 + arrow + 1});  // above it
    EXPECT_EQ(Send(LB_GETTOPINDEX), 0);
    // Dragging the thumb from the top of the track to its end shows the last page.
    m_driver->advance_clock(1000);
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_list, POINT{barX, 2 + arrow + 2}));
    Drain();
    // The drag holds the mouse capture, so moves that leave the bar still reach the list box until
    // the button goes up.
    EXPECT_EQ(GetCapture(), m_list);
    // The target lies past the end of the track, so the position has to be limited to the last
    // page.
    Mouse(m_parent, display::Event::Kind::MouseMove, OnSurface(m_list, POINT{barX, 2 + barLength}));
    Drain();
    EXPECT_EQ(Send(LB_GETTOPINDEX), 30 - page);
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_list, POINT{barX, 2 + barLength}));
    Drain();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);  // scrolling selects nothing
}

TEST_F(ListBoxTest, SelectionIsDrawnHighlighted) {
    // Five items are few enough to need no scroll bar. The points checked below lie at the right
    // end, where a visible bar would cover the rows.
    Fill(5);
    Send(LB_SETCURSEL, 1);
    Drain();
    int row = RowHeight();
    const gdi::Surface* surface = TopLevelSurface(m_parent);
    ASSERT_NE(surface, nullptr);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // Puts the COLORREF's channels into the surface's 0xRRGGBB order.
    std::uint32_t expected = (GetRValue(highlight) << 16) | (GetGValue(highlight) << 8) | GetBValue(highlight);
    RECT client{};
    GetClientRect(m_list, &client);
    // The right end of the selected row, clear of its text.
    POINT selected = OnSurface(m_list, POINT{client.right - 2 - 3, 2 + row + 1});
    POINT other = OnSurface(m_list, POINT{client.right - 2 - 3, 2 + 3 * row + 1});
    EXPECT_EQ(surface->pixel(selected.x, selected.y), expected);
    EXPECT_EQ(surface->pixel(other.x, other.y), 0x00FFFFFFu);
}

}  // namespace
}  // namespace gdisuite::user
