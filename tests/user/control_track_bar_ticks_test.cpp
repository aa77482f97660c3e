// The track bar's tick marks (where TBM_GETTICPOS says, and drawn there),
// its thumb's shape per tick style, its selection range and marks, a fixed
// thumb length and buddy windows.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "gdi/surface.h"
#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// A COLORREF keeps red in its lowest byte, while a surface pixel keeps red in bits 16 to 23, so
// the two outer bytes change places: the COLORREF 0x00D77800 (blue D7, green 78, red 00) becomes
// 0x000078D7. Comparing GetSysColor's value with a surface pixel directly would match only where
// red equals blue.
std::uint32_t Pixel(int sysColor) {
    const COLORREF c = GetSysColor(sysColor);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// The helpers speak of "along" and "across" the channel instead of x and y, so one set of checks
// serves horizontal and vertical bars alike. Bar makes the control 200 pixels along and 40 across
// in both directions, and InkAlong and the scans in the tests rely on those two numbers.
class TrackBarTicksTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // This registers the track bar's window class; without it CreateWindowExA in Bar would
        // find no such class and return null.
        const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&init));
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
    }
    HWND Bar(DWORD style, int min, int max) {
        const bool vertical = (style & TBS_VERT) != 0;
        HWND bar = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | style, 20, 20, vertical ? 40 : 200,
                                   vertical ? 200 : 40, m_parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        // MAKELPARAM packs both ends into 16 bits each, so this helper suits small ranges. The
        // test with a huge range sends TBM_SETRANGEMIN and TBM_SETRANGEMAX instead, which carry a
        // whole 32-bit value.
        SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(min, max));
        // The first paint has to be finished before a caller reads pixels.
        Drain();
        return bar;
    }
    // The client pixel at a point given along and across the channel.
    std::uint32_t At(HWND bar, int along, int across) {
        const bool vertical = (GetWindowLongA(bar, GWL_STYLE) & TBS_VERT) != 0;
        // The bar is a child and its pixels are read from the parent's surface, so the client
        // point has to be mapped first. For a vertical bar, along is y and across is x.
        const POINT p = OnSurface(bar, vertical ? POINT{across, along} : POINT{along, across});
        return TopLevelSurface(m_parent)->pixel(p.x, p.y);
    }
    // The right and bottom edges are exclusive: a thumb 11 pixels wide at left 10 has right 21.
    static RECT ThumbRect(HWND bar) {
        RECT r{};
        SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // Where the thumb's centre lies along the channel at `position`.
    int CentreAt(HWND bar, int position) {
        // The thumb is really moved and then put back. The first move asks for no redraw and the
        // second does, so after Drain the screen shows the thumb at its old position and callers
        // may go on reading pixels.
        const LRESULT old = SendMessageA(bar, TBM_GETPOS, 0, 0);
        SendMessageA(bar, TBM_SETPOS, FALSE, position);
        const RECT r = ThumbRect(bar);
        SendMessageA(bar, TBM_SETPOS, TRUE, old);
        Drain();
        // With an exclusive far edge and an odd length the halved sum is the exact middle: left 10
        // and right 21 give 31 / 2 = 15, with five columns on each side.
        return (GetWindowLongA(bar, GWL_STYLE) & TBS_VERT) ? (r.top + r.bottom) / 2 : (r.left + r.right) / 2;
    }
    // The columns along the channel where a row across it shows tick ink.
    std::set<int> InkAlong(HWND bar, int across) {
        // The match is by exact colour, and a set lets callers compare the columns found with
        // those they expect whatever the order.
        std::set<int> ink;
        for (int along = 0; along < 200; ++along) {
            if (At(bar, along, across) == Pixel(COLOR_BTNTEXT)) {
                ink.insert(along);
            }
        }
        return ink;
    }

    HWND m_parent = nullptr;
};

TEST_F(TrackBarTicksTest, TicksLieUnderTheThumbsCentreAndAreDrawnThere) {
    // The ticks column lists the inner ticks alone. The two at the ends of the range are counted
    // by TBM_GETNUMTICS but are not reached by index.
    struct Row {
        const char* what;
        DWORD style;
        int min, max, frequency;
        std::vector<int> set;  // by TBM_SETTIC
        std::vector<int> ticks;
    };
    // Automatic ticks are counted from the minimum, not from zero, and stop short of the maximum:
    // 10 to 30 by 5 gives 15, 20, 25. Ticks set by the program merge with them in ascending order
    // without duplicates, so 7, 3, 3 reads back as 3, 7, and 6 falls between the automatic 4 and
    // 8.
    const Row rows[] = {
        {"every position", TBS_AUTOTICKS, 0, 10, 1, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"every second", TBS_AUTOTICKS, 0, 10, 2, {}, {2, 4, 6, 8}},
        {"every fifth", TBS_AUTOTICKS, 0, 10, 5, {}, {5}},
        {"a range from 10", TBS_AUTOTICKS, 10, 30, 5, {}, {15, 20, 25}},
        {"frequency beyond the range", TBS_AUTOTICKS, 0, 10, 20, {}, {}},
        {"only the ends", 0, 0, 10, 1, {}, {}},
        {"set by the program", 0, 0, 10, 1, {7, 3, 3}, {3, 7}},
        {"set and automatic", TBS_AUTOTICKS, 0, 12, 4, {6}, {4, 6, 8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HWND bar = Bar(row.style, row.min, row.max);
        SendMessageA(bar, TBM_SETTICFREQ, static_cast<WPARAM>(row.frequency), 0);
        for (int p : row.set) EXPECT_TRUE(SendMessageA(bar, TBM_SETTIC, 0, p));
        Drain();
        // The two added are the end ticks, which are there even when the list is empty.
        EXPECT_EQ(SendMessageA(bar, TBM_GETNUMTICS, 0, 0), static_cast<LRESULT>(row.ticks.size() + 2));
        // The array belongs to the control, so it is fetched after the last change to the ticks;
        // the loop below just moves the thumb. It is checked for null inside that loop because a
        // bar without inner ticks has no array.
        const auto* array = reinterpret_cast<const DWORD*>(SendMessageA(bar, TBM_GETPTICS, 0, 0));
        std::set<int> expectedInk{CentreAt(bar, row.min), CentreAt(bar, row.max)};
        for (std::size_t i = 0; i < row.ticks.size(); ++i) {
            const auto index = static_cast<WPARAM>(i);
            EXPECT_EQ(SendMessageA(bar, TBM_GETTIC, index, 0), row.ticks[i]);
            ASSERT_NE(array, nullptr);
            EXPECT_EQ(array[i], static_cast<DWORD>(row.ticks[i]));
            // The position reported for a tick must equal the thumb's centre when the thumb stands
            // at that value, which ties the tick arithmetic to the thumb arithmetic. The same
            // number then becomes a column where ink is expected.
            const LRESULT at = SendMessageA(bar, TBM_GETTICPOS, index, 0);
            EXPECT_EQ(at, CentreAt(bar, row.ticks[i]));
            expectedInk.insert(static_cast<int>(at));
        }
        // The first index after the inner ticks fails with -1, though two more ticks are counted.
        const auto past = static_cast<WPARAM>(row.ticks.size());
        EXPECT_EQ(SendMessageA(bar, TBM_GETTIC, past, 0), -1);
        EXPECT_EQ(SendMessageA(bar, TBM_GETTICPOS, past, 0), -1);
        // Below the thumb: three rows with every tick, a fourth with only the first and last.
        const int below = ThumbRect(bar).bottom + 2;
        // The thumb's bottom is exclusive, so starting at bottom + 2 leaves two empty rows between
        // thumb and ticks.
        for (int across = below; across < below + 3; ++across) EXPECT_EQ(InkAlong(bar, across), expectedInk);
        EXPECT_EQ(InkAlong(bar, below + 3), (std::set<int>{CentreAt(bar, row.min), CentreAt(bar, row.max)}));
        EXPECT_TRUE(InkAlong(bar, below + 4).empty());
        // The next row's bar takes the same place in the parent, so this one must be gone before
        // its pixels are read.
        DestroyWindow(bar);
    }
}

TEST_F(TrackBarTicksTest, TicksOutsideTheRangeFailAndClearingLeavesTheEnds) {
    HWND bar = Bar(TBS_AUTOTICKS, 0, 10);
    struct Row {
        int position;
        BOOL accepted;
    };
    // The ends count as inside the range and are accepted although ticks already stand there; one
    // step beyond either end is refused.
    const Row rows[] = {{-1, FALSE}, {11, FALSE}, {0, TRUE}, {10, TRUE}, {4, TRUE}};
    for (const Row& row : rows) EXPECT_EQ(SendMessageA(bar, TBM_SETTIC, 0, row.position), row.accepted) << row.position;
    // Nine automatic ticks, 1 to 9, and the two ends make 11.
    EXPECT_EQ(SendMessageA(bar, TBM_GETNUMTICS, 0, 0), 11);  // the set ones coincide with automatic ones
    // Clearing removes automatic ticks as well as set ones. What remains is the two ends, and with
    // no inner tick left the array is null.
    SendMessageA(bar, TBM_CLEARTICS, TRUE, 0);
    EXPECT_EQ(SendMessageA(bar, TBM_GETNUMTICS, 0, 0), 2);
    EXPECT_EQ(SendMessageA(bar, TBM_GETPTICS, 0, 0), 0);
    SendMessageA(bar, TBM_SETTICFREQ, 5, 0);  // a new frequency brings the automatic ticks back
    // From 0 to 10 by 5 there is one inner tick, at 5, besides the two ends.
    EXPECT_EQ(SendMessageA(bar, TBM_GETNUMTICS, 0, 0), 3);
    // A huge range with a tick at every position stays bounded and drawable.
    SendMessageA(bar, TBM_SETTICFREQ, 1, 0);
    // The two ends will lie 4,000,000,000 apart, more than a signed 32-bit int can hold, so a tick
    // count worked out in int would overflow. Moving the minimum first keeps the range in order at
    // each step.
    SendMessageA(bar, TBM_SETRANGEMIN, TRUE, -2000000000);
    SendMessageA(bar, TBM_SETRANGEMAX, TRUE, 2000000000);
    // The exact cap is left open: more than a thousand ticks must remain, and no more than a
    // hundred thousand may be stored, against nearly four thousand million positions.
    EXPECT_GT(SendMessageA(bar, TBM_GETNUMTICS, 0, 0), 1000);
    EXPECT_LE(SendMessageA(bar, TBM_GETNUMTICS, 0, 0), 100000);
    EXPECT_EQ(SendMessageA(bar, TBM_GETTIC, 0, 0), -1999999999);
    // This lets the bar paint its many ticks, the step that would stall if their number were not
    // bounded.
    Drain();
    HWND none = Bar(TBS_AUTOTICKS | TBS_NOTICKS, 0, 10);
    // TBS_NOTICKS overrides the automatic ticks and takes away the end ticks too, hence 0 and not
    // 2.
    EXPECT_EQ(SendMessageA(none, TBM_GETNUMTICS, 0, 0), 0);
    const RECT thumb = ThumbRect(none);
    for (int across = 0; across < 40; ++across) {
        if (across < thumb.top || across >= thumb.bottom) {
            EXPECT_TRUE(InkAlong(none, across).empty()) << across;
        }
    }
}

TEST_F(TrackBarTicksTest, TheThumbPointsTowardsItsTicks) {
    // After is the side with the larger across value, the bottom or the right; Before is the top
    // or the left.
    enum class Point { After, Before, None };
    struct Row {
        const char* what;
        DWORD style;
        Point point;
        bool ticksBefore, ticksAfter;
    };
    // TBS_HORZ, TBS_BOTTOM and TBS_RIGHT are all zero, and TBS_TOP and TBS_LEFT share one bit, so
    // it is TBS_VERT that decides which side that bit means.
    const Row rows[] = {
        {"bottom", TBS_HORZ | TBS_BOTTOM, Point::After, false, true},
        {"top", TBS_TOP, Point::Before, true, false},
        {"both", TBS_BOTH, Point::None, true, true},
        {"no ticks", TBS_NOTICKS, Point::None, false, false},
        {"right", TBS_VERT | TBS_RIGHT, Point::After, false, true},
        {"left", TBS_VERT | TBS_LEFT, Point::Before, true, false},
        {"vertical both", TBS_VERT | TBS_BOTH, Point::None, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HWND bar = Bar(row.style, 0, 10);
        // Position 5 of 10 keeps the thumb away from the tick at 0, which is examined at the end
        // of the pass.
        SendMessageA(bar, TBM_SETPOS, TRUE, 5);
        Drain();
        const bool vertical = (row.style & TBS_VERT) != 0;
        const RECT r = ThumbRect(bar);
        const int alongStart = vertical ? r.top : r.left;
        const int alongEnd = vertical ? r.bottom : r.right;
        const int acrossStart = vertical ? r.left : r.top;
        const int acrossEnd = vertical ? r.right : r.bottom;
        // These are assertions because the row-by-row scan below rests on the two sizes.
        ASSERT_EQ(alongEnd - alongStart, 11);
        ASSERT_EQ(acrossEnd - acrossStart, 21);
        EXPECT_EQ(SendMessageA(bar, TBM_GETTHUMBLENGTH, 0, 0), 21);
        const std::uint32_t face = Pixel(COLOR_3DFACE);
        for (int across = acrossStart; across < acrossEnd; ++across) {
            // A pointed thumb narrows by a pixel each side over its last five rows, to one pixel.
            const int fromPoint = row.point == Point::After ? acrossEnd - 1 - across : across - acrossStart;
            // For a thumb pointing After, the last row has fromPoint 0 and inset 5, so an 11-pixel
            // thumb keeps columns 5 to 5, a single pixel. At fromPoint 4 the inset is 1, and from
            // 5 on the thumb has its full width.
            const int inset = row.point == Point::None ? 0 : std::max(0, 5 - fromPoint);
            // A row with no thumb pixel leaves both start values in place, and these fail the two
            // checks after the scan.
            int first = alongEnd;
            int last = alongStart - 1;
            for (int along = alongStart; along < alongEnd; ++along) {
                // Just the outermost pixels that differ from the face colour count, so the thumb's
                // inside may be face-coloured.
                if (At(bar, along, across) != face) {
                    first = std::min(first, along);
                    last = along;
                }
            }
            EXPECT_EQ(first, alongStart + inset) << across;
            EXPECT_EQ(last, alongEnd - 1 - inset) << across;
        }
        // The first tick sits two pixels off the thumb on each side that has ticks.
        const int tick = CentreAt(bar, 0);
        // The near edge is inclusive and the far edge exclusive. Two free rows therefore put the
        // first tick at acrossStart - 3 on one side and at acrossEnd + 2 on the other.
        EXPECT_EQ(At(bar, tick, acrossStart - 3) == Pixel(COLOR_BTNTEXT), row.ticksBefore);
        EXPECT_EQ(At(bar, tick, acrossEnd + 2) == Pixel(COLOR_BTNTEXT), row.ticksAfter);
        DestroyWindow(bar);
    }
}

TEST_F(TrackBarTicksTest, TheSelectionClampsHighlightsTheChannelAndMarksItsEnds) {
    HWND bar = Bar(TBS_ENABLESELRANGE, 0, 100);
    struct Row {
        UINT msg;
        LPARAM lParam;
        int start, end;
    };
    // The rows build on one another, each starting from the selection left by the one before. A
    // single end sent past the range is clamped and leaves the other alone: -5 gives 0 to 60, then
    // 500 gives 0 to 100. The last row must leave 30 to 70, which the pixel checks below use.
    const Row rows[] = {
        {TBM_SETSEL, MAKELPARAM(20, 60), 20, 60},   {TBM_SETSELSTART, -5, 0, 60}, {TBM_SETSELEND, 500, 0, 100},
        {TBM_SETSEL, MAKELPARAM(30, 250), 30, 100}, {TBM_SETSELEND, 70, 30, 70},
    };
    for (const Row& row : rows) {
        SendMessageA(bar, row.msg, TRUE, row.lParam);
        EXPECT_EQ(SendMessageA(bar, TBM_GETSELSTART, 0, 0), row.start) << row.msg;
        EXPECT_EQ(SendMessageA(bar, TBM_GETSELEND, 0, 0), row.end) << row.msg;
    }
    Drain();
    RECT channel{};
    SendMessageA(bar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    // The middle row of the channel lies clear of its border.
    const int middle = (channel.top + channel.bottom) / 2;
    const int start = CentreAt(bar, 30);
    const int end = CentreAt(bar, 70);
    const int outside = CentreAt(bar, 85);  // the thumb stays at 0, far from these
    // Both end columns belong to the highlight, and the column just beyond each is already the
    // window colour.
    EXPECT_EQ(At(bar, start, middle), Pixel(COLOR_HIGHLIGHT));
    EXPECT_EQ(At(bar, end, middle), Pixel(COLOR_HIGHLIGHT));
    EXPECT_EQ(At(bar, start - 1, middle), Pixel(COLOR_WINDOW));
    EXPECT_EQ(At(bar, end + 1, middle), Pixel(COLOR_WINDOW));
    EXPECT_EQ(At(bar, outside, middle), Pixel(COLOR_WINDOW));
    // Below the thumb: a triangle at each end, widening away from the thumb and pointing into
    // the selection, beside the first and last ticks.
    const int below = ThumbRect(bar).bottom + 2;
    for (int i = 0; i < 4; ++i) {
        std::set<int> expected{CentreAt(bar, 0), CentreAt(bar, 100)};
        // Row i adds i + 1 pixels at each end, going outwards from the selection: in row 2 these
        // are start, start - 1, start - 2 and end, end + 1, end + 2.
        for (int k = 0; k <= i; ++k) {
            expected.insert(start - k);
            expected.insert(end + k);
        }
        EXPECT_EQ(InkAlong(bar, below + i), expected) << i;
    }
    // Clearing sets both ends to 0, and the highlight and the triangles go, while the end ticks
    // stay.
    SendMessageA(bar, TBM_CLEARSEL, TRUE, 0);
    Drain();
    EXPECT_EQ(SendMessageA(bar, TBM_GETSELSTART, 0, 0), 0);
    EXPECT_EQ(SendMessageA(bar, TBM_GETSELEND, 0, 0), 0);
    EXPECT_EQ(At(bar, start, middle), Pixel(COLOR_WINDOW));
    EXPECT_EQ(InkAlong(bar, below + 3), (std::set<int>{CentreAt(bar, 0), CentreAt(bar, 100)}));
    // Without TBS_ENABLESELRANGE there is no selection to set.
    HWND plain = Bar(0, 0, 100);
    SendMessageA(plain, TBM_SETSEL, TRUE, MAKELPARAM(20, 60));
    EXPECT_EQ(SendMessageA(plain, TBM_GETSELSTART, 0, 0), 0);
    EXPECT_EQ(SendMessageA(plain, TBM_GETSELEND, 0, 0), 0);
}

TEST_F(TrackBarTicksTest, AFixedThumbLengthAndBuddiesAtTheEnds) {
    struct Row {
        DWORD style;
        WPARAM asked;
        int length;
    };
    // Asking for 0 brings back the usual 21 pixels, and without TBS_FIXEDLENGTH the request has no
    // effect.
    const Row rows[] = {{TBS_FIXEDLENGTH, 15, 15}, {TBS_FIXEDLENGTH, 0, 21}, {0, 15, 21}};
    for (const Row& row : rows) {
        HWND bar = Bar(row.style, 0, 10);
        SendMessageA(bar, TBM_SETTHUMBLENGTH, row.asked, 0);
        EXPECT_EQ(SendMessageA(bar, TBM_GETTHUMBLENGTH, 0, 0), row.length) << row.style << " " << row.asked;
        const RECT thumb = ThumbRect(bar);
        EXPECT_EQ(thumb.bottom - thumb.top, row.length);
        DestroyWindow(bar);
    }
    struct Side {
        DWORD style;
        BOOL left;
        RECT expected;  // the buddy's place in the parent, the bar being at (20, 20)
    };
    // The buddy is 50 by 20. A horizontal bar covers (20, 20) to (220, 60), so a left buddy ends
    // at x 20 and is centred at 20 + (40 - 20) / 2 = 30. For a vertical bar TRUE means above, and
    // centring gives x = 20 + (40 - 50) / 2 = 15.
    const Side sides[] = {
        {0, TRUE, {-30, 30, 20, 50}},
        {0, FALSE, {220, 30, 270, 50}},
        {TBS_VERT, TRUE, {15, 0, 65, 20}},
        {TBS_VERT, FALSE, {15, 220, 65, 240}},
    };
    for (const Side& side : sides) {
        HWND bar = Bar(side.style, 0, 10);
        HWND buddy =
            CreateWindowExA(0, "Static", "0", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, m_parent, nullptr, nullptr, nullptr);
        // The answer is the buddy held before on that side, null the first time. The two sides are
        // kept apart, so the other one still answers null below.
        EXPECT_EQ(SendMessageA(bar, TBM_SETBUDDY, side.left, reinterpret_cast<LPARAM>(buddy)), 0);
        EXPECT_EQ(SendMessageA(bar, TBM_GETBUDDY, side.left, 0), reinterpret_cast<LRESULT>(buddy));
        EXPECT_EQ(SendMessageA(bar, TBM_GETBUDDY, !side.left, 0), 0);
        RECT r{};
        GetWindowRect(buddy, &r);
        // GetWindowRect answers in screen coordinates; the count of 2 maps both corners of the
        // rectangle.
        MapWindowPoints(nullptr, m_parent, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, side.expected.left) << side.style << side.left;
        EXPECT_EQ(r.top, side.expected.top) << side.style << side.left;
        EXPECT_EQ(r.right, side.expected.right);
        EXPECT_EQ(r.bottom, side.expected.bottom);
        // The buddy follows the bar; setting another answers the one before.
        SetWindowPos(bar, nullptr, 120, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        GetWindowRect(buddy, &r);
        MapWindowPoints(nullptr, m_parent, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, side.expected.left + 100);
        EXPECT_EQ(r.top, side.expected.top + 100);
        // A null buddy detaches the present one and returns it. The window itself still exists and
        // is destroyed separately, after the bar has let go of it.
        EXPECT_EQ(SendMessageA(bar, TBM_SETBUDDY, side.left, 0), reinterpret_cast<LRESULT>(buddy));
        DestroyWindow(buddy);
        DestroyWindow(bar);
    }
}

}  // namespace
}  // namespace gdisuite::user
