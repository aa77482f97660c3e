// The pointer: the system's cursors and the shape each shows, GetCursor,
// hiding by a null cursor and by ShowCursor's counter, the cursor
// DefWindowProc chooses for each part of a window, and ClipCursor.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using display::SystemPointer;
using Kind = display::Event::Kind;

// The tests compare two views of one state: what the API answers and what the display driver was
// last told to show. A call that updated just one of them would fail here.
class CursorSystem : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The pointer state outlives a display: start each test from the arrow, shown.
        SetCursor(nullptr);
        // Coming from null, setting the arrow is a change even if the arrow was already current.
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    }
    // The clip rectangle and the cursor are put back before the base class tears down.
    // ShowCursor's counter is not, so a test that changes the counter must bring it back to 0
    // itself.
    void TearDown() override {
        ClipCursor(nullptr);
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        WindowTest::TearDown();
    }

    // A driver with no shape at all reads as Custom, which no test expects, so a missing shape
    // fails the comparison without a null check in each test.
    SystemPointer Shown() const {
        const display::PointerShape* shape = m_driver->cursor();
        return shape ? shape->system : SystemPointer::Custom;
    }
};

struct SystemCase {
    // The id is a number in a pointer's clothing, not a string. That is why it is traced as an
    // integer and may be cast to the wide type for LoadCursorW.
    LPCSTR id;
    SystemPointer pointer;
    POINT hotSpot;   // arrows point with their tip, the others with the middle of the 32 x 32 cell
    bool ownPixels;  // drawn by the platform where desktops lack the shape
};

const SystemCase kSystemCases[] = {
    {IDC_ARROW, SystemPointer::Arrow, {0, 0}, false},
    {IDC_IBEAM, SystemPointer::IBeam, {16, 16}, false},
    {IDC_WAIT, SystemPointer::Wait, {16, 16}, false},
    {IDC_CROSS, SystemPointer::Cross, {16, 16}, false},
    {IDC_UPARROW, SystemPointer::UpArrow, {16, 0}, true},
    {IDC_SIZENWSE, SystemPointer::SizeNWSE, {16, 16}, false},
    {IDC_SIZENESW, SystemPointer::SizeNESW, {16, 16}, false},
    {IDC_SIZEWE, SystemPointer::SizeWE, {16, 16}, false},
    {IDC_SIZENS, SystemPointer::SizeNS, {16, 16}, false},
    {IDC_SIZEALL, SystemPointer::SizeAll, {16, 16}, false},
    {IDC_NO, SystemPointer::No, {16, 16}, false},
    {IDC_HAND, SystemPointer::Hand, {5, 0}, false},
    {IDC_APPSTARTING, SystemPointer::AppStarting, {0, 0}, false},
    {IDC_HELP, SystemPointer::Help, {0, 0}, true},
};

TEST_F(CursorSystem, EachSystemCursorShowsItsOwnShapeWithItsHotSpot) {
    std::vector<HCURSOR> seen;
    for (const SystemCase& c : kSystemCases) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(c.id));
        HCURSOR cursor = LoadCursorA(nullptr, c.id);
        ASSERT_NE(cursor, nullptr);
        // Each cursor must have a handle of its own; two ids sharing one would pass the other
        // checks if their shapes agreed.
        EXPECT_EQ(std::find(seen.begin(), seen.end(), cursor), seen.end());
        seen.push_back(cursor);
        // The A and W calls must answer the same handle, since programs compare cursor handles.
        EXPECT_EQ(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(c.id)), cursor);
        SetCursor(cursor);
        EXPECT_EQ(GetCursor(), cursor);
        const display::PointerShape* shape = m_driver->cursor();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->system, c.pointer);
        EXPECT_EQ(shape->width, GetSystemMetrics(SM_CXCURSOR));
        EXPECT_EQ(shape->height, GetSystemMetrics(SM_CYCURSOR));
        EXPECT_EQ(shape->hot_x, c.hotSpot.x);
        EXPECT_EQ(shape->hot_y, c.hotSpot.y);
        if (c.ownPixels) {
            // The size is asserted before the pixels are indexed. They lie row by row, 32 to a
            // row, so the up arrow's hot spot (16, 0) is element 16, and the top byte of a pixel
            // is its opacity.
            ASSERT_EQ(shape->argb.size(), 32u * 32u);
            // The pixel that points is drawn, in opaque black.
            EXPECT_EQ(shape->argb[static_cast<std::size_t>(c.hotSpot.y) * 32 + c.hotSpot.x], 0xFF000000u);
            EXPECT_EQ(shape->argb[31 * 32 + 31], 0u);  // the cell's far corner shows the screen
        } else {
            // For these shapes the driver gets the system kind and no pixels.
            EXPECT_TRUE(shape->argb.empty());
        }
        // Destroying a system cursor reports success but frees nothing: loading it again must give
        // the same handle.
        EXPECT_TRUE(DestroyCursor(cursor));  // the system's cursors stay
        EXPECT_EQ(LoadCursorA(nullptr, c.id), cursor);
    }
}

TEST_F(CursorSystem, BadCursorsAreRefused) {
    // The last error is cleared so that the value read below can only come from the failed load.
    SetLastError(0);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(12345)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));

    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    SetCursor(wait);
    // Null is also SetCursor's answer when there was no cursor before, so the failure shows in the
    // last error and in the wait cursor staying current.
    EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(0x1234)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
    EXPECT_EQ(GetCursor(), wait);
    EXPECT_EQ(Shown(), SystemPointer::Wait);
}

TEST_F(CursorSystem, NullCursorHidesThePointer) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    EXPECT_TRUE(m_driver->cursor_shown());
    EXPECT_EQ(SetCursor(nullptr), arrow);
    EXPECT_FALSE(m_driver->cursor_shown());
    EXPECT_EQ(GetCursor(), nullptr);
    // The answer is the previous cursor, here null because the pointer was hidden by one.
    EXPECT_EQ(SetCursor(LoadCursorA(nullptr, IDC_CROSS)), nullptr);
    EXPECT_TRUE(m_driver->cursor_shown());
    EXPECT_EQ(Shown(), SystemPointer::Cross);
}

TEST_F(CursorSystem, ShowCursorKeepsACounterAndHidesBelowZero) {
    struct Step {
        BOOL show;
        int count;
        bool shown;
    };
    // The pointer shows while the counter is 0 or more. After two hides, one show reaches just -1
    // and changes nothing visible; the second reaches 0. The steps end at 0, where the next part
    // starts.
    const Step steps[] = {{FALSE, -1, false}, {FALSE, -2, false}, {TRUE, -1, false},
                          {TRUE, 0, true},    {TRUE, 1, true},    {FALSE, 0, true}};
    for (const Step& s : steps) {
        EXPECT_EQ(ShowCursor(s.show), s.count);
        EXPECT_EQ(m_driver->cursor_shown(), s.shown) << s.count;
    }
    // Hidden by the counter, a null cursor and then a real one leave it hidden.
    ShowCursor(FALSE);
    SetCursor(nullptr);
    SetCursor(LoadCursorA(nullptr, IDC_IBEAM));
    EXPECT_FALSE(m_driver->cursor_shown());
    // The I-beam set while the pointer was hidden was remembered, so raising the counter to 0
    // shows it without another SetCursor.
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(m_driver->cursor_shown());
    EXPECT_EQ(Shown(), SystemPointer::IBeam);
}

TEST_F(CursorSystem, EditShowsTheIBeamAndAButtonTheArrow) {
    WNDCLASSA edit{};
    ASSERT_TRUE(GetClassInfoA(nullptr, "Edit", &edit));
    // The class itself carries the I-beam, which is where the shape over an edit comes from.
    EXPECT_EQ(edit.hCursor, LoadCursorA(nullptr, IDC_IBEAM));

    // A parent with a class cursor of its own leaves its children's to them.
    WNDCLASSA parent{};
    parent.lpfnWndProc = DefWindowProcA;
    // The cross differs from the I-beam and the arrow, so a parent's cursor wrongly used over a
    // child would be seen.
    parent.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    parent.lpszClassName = "UserTestCrossParent";
    RegisterClassA(&parent);
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300, nullptr, parent.lpszClassName);
    HWND field = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 150, 24, frame,
                                 reinterpret_cast<HMENU>(1), nullptr, nullptr);
    HWND button = CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 10, 50, 80, 24, frame,
                                  reinterpret_cast<HMENU>(2), nullptr, nullptr);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(button, nullptr);
    Drain();
    // Moves are injected at the top-level window with a point on its surface; finding the child
    // under that point is part of what is tested.
    Mouse(frame, Kind::MouseMove, OnSurface(field, POINT{20, 8}));
    Drain();
    EXPECT_EQ(Shown(), SystemPointer::IBeam);
    Mouse(frame, Kind::MouseMove, OnSurface(button, POINT{20, 8}));
    Drain();
    EXPECT_EQ(Shown(), SystemPointer::Arrow);
    // The point (300, 200) lies outside both children, so the parent's own class cursor applies.
    Mouse(frame, Kind::MouseMove, OnSurface(frame, POINT{300, 200}));
    Drain();
    EXPECT_EQ(Shown(), SystemPointer::Cross);
}

// The child's rectangle is kept in screen coordinates because that is what WM_NCHITTEST takes.
// Tests that need surface coordinates convert from it.
class CursorSizingFrame : public CursorSystem {
protected:
    void SetUp() override {
        CursorSystem::SetUp();
        m_frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 400);
        // A child with a sizing frame: a frame this platform draws itself.
        m_child = CreateChild(m_frame, WS_VISIBLE | WS_THICKFRAME, 0, RECT{50, 50, 250, 200});
        ASSERT_NE(m_child, nullptr);
        GetWindowRect(m_child, &m_rect);
        Drain();
    }
    HWND m_frame = nullptr;
    HWND m_child = nullptr;
    RECT m_rect{};
};

TEST_F(CursorSizingFrame, HitTestNamesEachSideAndCornerOfASizingFrame) {
    const int frame = GetSystemMetrics(SM_CXSIZEFRAME);  // 4
    // A corner's zone runs along each side for the frame's thickness plus the width of a caption
    // button, so it is longer than the frame is thick.
    const int corner = frame + GetSystemMetrics(SM_CXSIZE);
    const RECT& r = m_rect;
    const int midX = (r.left + r.right) / 2;
    const int midY = (r.top + r.bottom) / 2;
    struct Case {
        POINT pt;
        LRESULT hit;
    };
    // The pairs probe both sides of each limit. With a frame of 4, left + 3 is still HTLEFT and
    // left + 4 is the client area; corner - 1 is the last point of the corner and corner the first
    // of the plain side. The right edge is exclusive, so r.right is already outside.
    const Case cases[] = {
        {{r.left, midY}, HTLEFT},
        {{r.left + frame - 1, midY}, HTLEFT},
        {{r.right - 1, midY}, HTRIGHT},
        {{midX, r.top}, HTTOP},
        {{midX, r.bottom - 1}, HTBOTTOM},
        {{r.left, r.top}, HTTOPLEFT},
        {{r.left, r.top + corner - 1}, HTTOPLEFT},  // the corner reaches down the side
        {{r.left, r.top + corner}, HTLEFT},
        {{r.left + corner - 1, r.top}, HTTOPLEFT},
        {{r.right - 1, r.top}, HTTOPRIGHT},
        {{r.left, r.bottom - 1}, HTBOTTOMLEFT},
        {{r.right - 1, r.bottom - 1}, HTBOTTOMRIGHT},
        {{r.right - corner, r.bottom - 1}, HTBOTTOMRIGHT},
        {{r.right - corner - 1, r.bottom - 1}, HTBOTTOM},
        {{r.left + frame, midY}, HTCLIENT},
        {{r.right, midY}, HTNOWHERE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessageA(m_child, WM_NCHITTEST, 0, MAKELPARAM(c.pt.x, c.pt.y)), c.hit)
            << c.pt.x - r.left << "," << c.pt.y - r.top;
    }
    // A fixed frame has no sizing sides.
    HWND fixed = CreateChild(m_frame, WS_VISIBLE | WS_DLGFRAME, 0, RECT{300, 50, 400, 150}, 2);
    RECT f;
    GetWindowRect(fixed, &f);
    // Forty pixels down the left side is well away from the corners, and the answer is a plain
    // border.
    EXPECT_EQ(SendMessageA(fixed, WM_NCHITTEST, 0, MAKELPARAM(f.left, f.top + 40)), HTBORDER);
}

TEST_F(CursorSizingFrame, DefWindowProcSetsTheCursorOfEachPart) {
    struct Case {
        int hit;
        LRESULT answer;
        SystemPointer pointer;
    };
    const Case cases[] = {
        {HTLEFT, TRUE, SystemPointer::SizeWE},
        {HTRIGHT, TRUE, SystemPointer::SizeWE},
        {HTTOP, TRUE, SystemPointer::SizeNS},
        {HTBOTTOM, TRUE, SystemPointer::SizeNS},
        {HTTOPLEFT, TRUE, SystemPointer::SizeNWSE},
        {HTBOTTOMRIGHT, TRUE, SystemPointer::SizeNWSE},
        {HTSIZE, TRUE, SystemPointer::SizeNWSE},
        {HTTOPRIGHT, TRUE, SystemPointer::SizeNESW},
        {HTBOTTOMLEFT, TRUE, SystemPointer::SizeNESW},
        {HTCAPTION, TRUE, SystemPointer::Arrow},
        {HTMENU, TRUE, SystemPointer::Arrow},
        {HTBORDER, TRUE, SystemPointer::Arrow},
        {HTVSCROLL, TRUE, SystemPointer::Arrow},
        // The plain class has no cursor: over the client area the window sets its own.
        {HTCLIENT, FALSE, SystemPointer::Wait},
        {HTERROR, FALSE, SystemPointer::Wait},
        {HTNOWHERE, FALSE, SystemPointer::Wait},
    };
    for (const Case& c : cases) {
        // The wait cursor is set before each case, so a case that leaves the cursor alone still
        // shows Wait, and a shape from the previous case cannot pass for this one's.
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        // The low word carries the hit code and the high word the mouse message. HTERROR is
        // negative and becomes 0xFFFE as a WORD, so the receiver has to read the low word as
        // signed to recognise it.
        EXPECT_EQ(DefWindowProcA(m_frame, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_frame),
                                 MAKELPARAM(static_cast<WORD>(c.hit), WM_MOUSEMOVE)),
                  c.answer)
            << c.hit;
        EXPECT_EQ(Shown(), c.pointer) << c.hit;
    }
}

TEST_F(CursorSizingFrame, ThePointerOverAChildsSizingFrameShowsTheSizingCursor) {
    POINT surfaceOrigin{0, 0};
    // One point, the client origin, is taken both on the screen and on the surface, and the
    // difference between them converts other points.
    ClientToScreen(m_frame, &surfaceOrigin);
    const POINT onFrame = OnSurface(m_frame, POINT{0, 0});
    // From a screen point to the frame's surface.
    auto surface = [&](LONG x, LONG y) {
        // If the origin is (104, 130) on the screen and (4, 30) on the surface, the screen point
        // (150, 180) becomes (50, 80).
        return POINT{x - surfaceOrigin.x + onFrame.x, y - surfaceOrigin.y + onFrame.y};
    };
    struct Case {
        POINT at;
        SystemPointer pointer;
    };
    // The points lie one or two pixels inside the child's outer edge, within its frame.
    const Case cases[] = {
        {surface(m_rect.left + 1, (m_rect.top + m_rect.bottom) / 2), SystemPointer::SizeWE},
        {surface((m_rect.left + m_rect.right) / 2, m_rect.bottom - 2), SystemPointer::SizeNS},
        {surface(m_rect.right - 2, m_rect.bottom - 2), SystemPointer::SizeNWSE},
        {surface(m_rect.right - 2, m_rect.top + 1), SystemPointer::SizeNESW},
    };
    for (const Case& c : cases) {
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        // This takes the whole path from an injected move through the hit test to WM_SETCURSOR,
        // where the two tests above sent one message directly.
        Mouse(m_frame, Kind::MouseMove, c.at);
        Drain();
        EXPECT_EQ(Shown(), c.pointer) << c.at.x << "," << c.at.y;
    }
}

TEST_F(CursorSystem, ClipCursorKeepsThePointerInItsRectangle) {
    RECT clip{};
    ASSERT_TRUE(GetClipCursor(&clip));
    // With no clip set, the rectangle reported is the whole screen.
    EXPECT_EQ(clip.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(clip.bottom, GetSystemMetrics(SM_CYSCREEN));

    const RECT box{100, 100, 200, 150};
    ASSERT_TRUE(ClipCursor(&box));
    ASSERT_TRUE(GetClipCursor(&clip));
    EXPECT_TRUE(EqualRect(&clip, &box));
    struct Case {
        POINT asked, got;
    };
    // Each axis is clamped on its own, so (150, 10) keeps its x. The far edges are exclusive, so
    // the furthest point in a box ending at (200, 150) is (199, 149).
    const Case cases[] = {
        {{150, 120}, {150, 120}}, {{0, 0}, {100, 100}}, {{500, 500}, {199, 149}}, {{150, 10}, {150, 100}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(SetCursorPos(c.asked.x, c.asked.y));
        POINT pos{};
        ASSERT_TRUE(GetCursorPos(&pos));
        EXPECT_EQ(pos.x, c.got.x);
        EXPECT_EQ(pos.y, c.got.y);
    }
    // A rectangle wholly off the screen, or no place to write to, is refused.
    const RECT off{-300, -300, -200, -200};
    EXPECT_FALSE(ClipCursor(&off));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(GetClipCursor(nullptr));

    ASSERT_TRUE(ClipCursor(nullptr));
    // The point lies outside the box, so reaching it shows that the clip is gone.
    ASSERT_TRUE(SetCursorPos(500, 500));
    POINT pos{};
    GetCursorPos(&pos);
    EXPECT_EQ(pos.x, 500);
}

}  // namespace
}  // namespace gdisuite::user::testing
