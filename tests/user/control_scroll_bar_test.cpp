// The scroll bar control: its range and position, and the requests it sends its parent.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// Checks that a scroll bar control asks its parent to scroll and leaves the position to it. The
// fixture places a vertical bar with the range 0 to 10 in a top-level window and records the
// scroll messages that window receives as Request values. Clicks, keys and drags are injected
// through the parent, and the recorded sequence is compared as a whole, including the closing
// SB_ENDSCROLL. Drags add two rules: the mouse is captured while they last, and losing the capture
// ends them.
class ScrollBarControlTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300);
        testing::MessageHandler() = [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
            // Both directions are recorded, so a vertical bar that sent WM_HSCROLL would show up
            // as a mismatch in the comparison.
            if (hwnd == m_parent && (msg == WM_VSCROLL || msg == WM_HSCROLL)) {
                // The position shares wParam with the code and has 16 bits; the cast to short
                // restores its sign.
                m_requests.push_back({msg, LOWORD(wParam), static_cast<short>(HIWORD(wParam))});
                result = 0;
                return true;
            }
            return false;
        };
        m_bar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 200, m_parent,
                                nullptr, nullptr, nullptr);
        // The range is passed as minimum in wParam and maximum in lParam.
        SendMessageA(m_bar, SBM_SETRANGE, 0, 10);
        Drain();
    }

    void Click(POINT client) {
        // Without the pause, clicks that follow one another could count as a double click.
        m_driver->advance_clock(1000);
        Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_bar, client));
        Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_bar, client));
        Drain();
    }

    struct Request {
        UINT msg;
        int code;
        int position;
        // The generated comparison lets whole vectors of requests be checked with EXPECT_EQ.
        bool operator==(const Request&) const = default;
    };

    HWND m_parent = nullptr;
    HWND m_bar = nullptr;
    std::vector<Request> m_requests;
};

TEST_F(ScrollBarControlTest, RangeAndPosition) {
    // Both start at -1, outside the expected results, so the values checked must have been written
    // by the control.
    int minimum = -1, maximum = -1;
    SendMessageA(m_bar, SBM_GETRANGE, reinterpret_cast<WPARAM>(&minimum), reinterpret_cast<LPARAM>(&maximum));
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 10);
    // SBM_SETPOS returns the previous position, 0 for the new bar.
    EXPECT_EQ(SendMessageA(m_bar, SBM_SETPOS, 4, TRUE), 0);
    EXPECT_EQ(SendMessageA(m_bar, SBM_GETPOS, 0, 0), 4);
    // A position beyond the range is clamped to its maximum, 10.
    SendMessageA(m_bar, SBM_SETPOS, 50, TRUE);
    EXPECT_EQ(SendMessageA(m_bar, SBM_GETPOS, 0, 0), 10);
}

TEST_F(ScrollBarControlTest, ArrowsAndPageAreasAskTheParent) {
    // At 5 of 0 to 10 the thumb is centred, which leaves a page area on both sides. The bar is 200
    // long with 16-pixel arrows, so the track runs from 16 to 184 and the clicks at 20 and 180
    // fall just inside it.
    SendMessageA(m_bar, SBM_SETPOS, 5, TRUE);
    Click(POINT{8, 4});    // the up arrow, 16 pixels long
    Click(POINT{8, 196});  // the down arrow
    Click(POINT{8, 20});   // above the thumb, which stands in the middle
    Click(POINT{8, 180});  // below it
    std::vector<Request> expected{{WM_VSCROLL, SB_LINEUP, 0},   {WM_VSCROLL, SB_ENDSCROLL, 0},
                                  {WM_VSCROLL, SB_LINEDOWN, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0},
                                  {WM_VSCROLL, SB_PAGEUP, 0},   {WM_VSCROLL, SB_ENDSCROLL, 0},
                                  {WM_VSCROLL, SB_PAGEDOWN, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0}};
    EXPECT_EQ(m_requests, expected);
    EXPECT_EQ(SendMessageA(m_bar, SBM_GETPOS, 0, 0), 5);  // the parent decides the position
}

TEST_F(ScrollBarControlTest, KeysAskTheParentWhileTheBarHasTheFocus) {
    struct Row {
        unsigned vk;
        int code;
    };
    // The bar is vertical, yet the left and right arrows also work and send the same codes as up
    // and down.
    const Row rows[] = {
        {VK_UP, SB_LINEUP},    {VK_LEFT, SB_LINEUP},   {VK_DOWN, SB_LINEDOWN}, {VK_RIGHT, SB_LINEDOWN},
        {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM},
    };
    // A dialog asks this before using the arrow keys for moving between controls; the answer keeps
    // them for the bar.
    EXPECT_EQ(SendMessageA(m_bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    // Keys are injected through the parent, so the focus decides that the bar gets them.
    SetFocus(m_bar);
    Drain();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.vk);
        m_requests.clear();
        Press(m_parent, row.vk);
        Drain();
        EXPECT_EQ(m_requests, (std::vector<Request>{{WM_VSCROLL, row.code, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0}}));
    }
    m_requests.clear();
    // A key without a scroll meaning sends nothing, not even SB_ENDSCROLL.
    Press(m_parent, 'A');
    Drain();
    EXPECT_TRUE(m_requests.empty());
    EXPECT_EQ(SendMessageA(m_bar, SBM_GETPOS, 0, 0), 0);  // the parent decides the position
}

TEST_F(ScrollBarControlTest, TheThumbDragsPastTheWindowsEdges) {
    // The parent is 300 pixels high; the bar stands at 10..210 of its client area.
    struct Row {
        int y;  // bar client coordinates, beyond the top-level window at both ends
        int position;
    };
    const Row rows[] = {{500, 10}, {-200, 0}, {700, 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.y);
        // The thumb goes back to the middle for each row, so that the press at y 100, the centre
        // of the track, lands on it.
        SendMessageA(m_bar, SBM_SETPOS, 5, TRUE);
        m_requests.clear();
        m_driver->advance_clock(1000);
        Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_bar, POINT{8, 100}));
        // x 40 is outside the 16-pixel bar as well, so the drag depends on the capture. The
        // position is limited to the range: far below gives 10, far above gives 0.
        Mouse(m_parent, display::Event::Kind::MouseMove, OnSurface(m_bar, POINT{40, row.y}));
        Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_bar, POINT{40, row.y}));
        Drain();
        // The drag reports its position while tracking and again on release; the final
        // SB_ENDSCROLL carries 0.
        EXPECT_EQ(m_requests, (std::vector<Request>{{WM_VSCROLL, SB_THUMBTRACK, row.position},
                                                    {WM_VSCROLL, SB_THUMBPOSITION, row.position},
                                                    {WM_VSCROLL, SB_ENDSCROLL, 0}}));
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(ScrollBarControlTest, ADragEndsWhenAnotherWindowTakesTheCapture) {
    SendMessageA(m_bar, SBM_SETPOS, 5, TRUE);  // the thumb in the middle
    m_driver->advance_clock(1000);
    Mouse(m_parent, display::Event::Kind::MouseDown, OnSurface(m_bar, POINT{8, 100}));
    Drain();
    ASSERT_EQ(GetCapture(), m_bar);
    // What the press itself may have sent is dropped, leaving the messages caused by the loss of
    // capture.
    m_requests.clear();
    // Taking the capture away ends the drag at once. The requests are checked without a Drain, so
    // they must have arrived during this call.
    SetCapture(m_parent);
    EXPECT_EQ(GetCapture(), m_parent) << "the bar leaves the capture with the window that took it";
    // The thumb was never moved, so the final position is still 5.
    EXPECT_EQ(m_requests, (std::vector<Request>{{WM_VSCROLL, SB_THUMBPOSITION, 5}, {WM_VSCROLL, SB_ENDSCROLL, 0}}));
    ReleaseCapture();
    // The button is released after the drag has ended, which balances the press for the input
    // state.
    Mouse(m_parent, display::Event::Kind::MouseUp, OnSurface(m_bar, POINT{8, 100}));
    Drain();
}

}  // namespace
}  // namespace gdisuite::user
