// Window and client rectangles from the classic metrics, for the programs' frames.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

// Pins the pixel arithmetic of frames: how much the border, caption, menu bar and edges take from
// a window, and where that puts its client area, its children and its drawing surface. Most
// expectations are built from the constants here, while others are plain numbers, so a wrong
// constant shows up as a disagreement between the two. The position checks rely on CreateTopLevel
// placing its windows at (100, 50) on a headless screen of 1024 by 768. The later tests move on to
// minimizing, extreme coordinates and the metrics themselves.
constexpr int kCaption = 19;
constexpr int kFixedFrame = 3;
constexpr int kSizingFrame = 4;
constexpr int kMenu = 19;
constexpr int kEdge = 2;

// Appending the popup hands it to the bar, and the bar goes to the window it is created with, so
// the tests destroy neither. A single short item keeps the bar to one row, which the kMenu
// arithmetic counts on.
HMENU OneItemMenu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 57665, "E&xit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    return bar;
}

// A client rectangle starts at (0, 0), so its right and bottom are the size. If the call fails the
// test is marked failed but goes on with a size of zero.
SIZE ClientSize(HWND hwnd) {
    RECT r{};
    EXPECT_TRUE(GetClientRect(hwnd, &r));
    return SIZE{r.right, r.bottom};
}

using WindowGeometry = WindowTest;

TEST_F(WindowGeometry, ProgramFramesAndTheirViews) {
    struct Case {
        DWORD style;
        int width, height, frame;
    };
    const Case cases[] = {
        {WS_SYSMENU, 510, 380, kFixedFrame},            // Pellorin
        {WS_SYSMENU, 510, 348, kFixedFrame},            // Quombit, Dorvane
        {WS_OVERLAPPEDWINDOW, 530, 450, kSizingFrame},  // Skelmir
    };
    for (const Case& c : cases) {
        HWND frame = CreateTopLevel(c.style, c.width, c.height, OneItemMenu());
        ASSERT_TRUE(frame);
        SIZE client = ClientSize(frame);
        // The frame counts on both sides, the caption and menu once: 510 by 380 with a frame of 3
        // gives 510 - 6 = 504 and 380 - 19 - 19 - 6 = 336.
        EXPECT_EQ(client.cx, c.width - 2 * c.frame);
        EXPECT_EQ(client.cy, c.height - kCaption - kMenu - 2 * c.frame);
        // The view fills the client area exactly, so only its own sunken edge makes its client
        // smaller: 504 by 336 becomes 500 by 332.
        HWND view = CreateChild(frame, WS_VISIBLE, WS_EX_CLIENTEDGE, RECT{0, 0, client.cx, client.cy}, 59648);
        ASSERT_TRUE(view);
        SIZE inner = ClientSize(view);
        EXPECT_EQ(inner.cx, client.cx - 2 * kEdge);
        EXPECT_EQ(inner.cy, client.cy - 2 * kEdge);
        // Destroys the view along with its parent.
        DestroyWindow(frame);
    }
    // The sizes the programs' pages list.
    HWND pellorin = CreateTopLevel(WS_SYSMENU, 510, 380, OneItemMenu());
    // Written as plain numbers, so these checks do not lean on the constants above.
    EXPECT_EQ(ClientSize(pellorin).cx, 504);
    EXPECT_EQ(ClientSize(pellorin).cy, 336);
    HWND skelmir = CreateTopLevel(WS_OVERLAPPEDWINDOW, 530, 450, OneItemMenu());
    EXPECT_EQ(ClientSize(skelmir).cx, 522);
    EXPECT_EQ(ClientSize(skelmir).cy, 404);
    // Vastrel, Brunvik, Ostrelan and Wendlow take the default size of the headless screen.
    HWND vastrel = CreateWindowExA(0, PlainClass(), "Untitled - Vastrel", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                   CW_USEDEFAULT, 0, nullptr, OneItemMenu(), nullptr, nullptr);
    // Three quarters of the screen is 768 by 576; less the frame, caption and menu that leaves 760
    // by 530.
    EXPECT_EQ(ClientSize(vastrel).cx, 1024 * 3 / 4 - 2 * kSizingFrame);
    EXPECT_EQ(ClientSize(vastrel).cy, 768 * 3 / 4 - 2 * kSizingFrame - kCaption - kMenu);
}

TEST_F(WindowGeometry, OverlappedWindowsGetCaptionAndClipSiblings) {
    HWND frame = CreateTopLevel(WS_SYSMENU, 200, 100);
    LONG style = GetWindowLongA(frame, GWL_STYLE);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the masked value is compared
    // with the whole of it; a plain truth test would pass with a border alone.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_CLIPSIBLINGS);
    HWND popup = CreateTopLevel(WS_POPUP, 200, 100);
    EXPECT_EQ(GetWindowLongA(popup, GWL_STYLE) & WS_CAPTION, 0);
    HWND child = CreateChild(frame, 0, 0, RECT{0, 0, 10, 10});
    EXPECT_EQ(GetWindowLongA(child, GWL_STYLE) & WS_CAPTION, 0);
}

TEST_F(WindowGeometry, AdjustWindowRectExIsTheInverseOfTheClientArea) {
    struct Case {
        DWORD style, exStyle;
        BOOL menu;
        RECT expected;  // from a client rect of (0, 0, 100, 50)
    };
    // Each side moves out by the frame plus any edge, and the top also by the caption and menu. In
    // the second row the sizing frame of 4 and the client edge of 2 make 6, and the top goes to -6
    // - 19 = -25. In the fourth the dialog frame and the caption's border share one width of 3, so
    // the top is -22.
    const Case cases[] = {
        {WS_CAPTION | WS_SYSMENU, 0, TRUE, {-3, -3 - 19 - 19, 103, 53}},
        {WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, FALSE, {-6, -6 - 19, 106, 56}},
        {WS_CHILD | WS_BORDER, 0, FALSE, {-1, -1, 101, 51}},
        {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, FALSE, {-3, -22, 103, 53}},
        {WS_POPUP, WS_EX_STATICEDGE, FALSE, {-1, -1, 101, 51}},
    };
    for (const Case& c : cases) {
        RECT r{0, 0, 100, 50};
        ASSERT_TRUE(AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle));
        EXPECT_TRUE(EqualRect(&r, &c.expected)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST_F(WindowGeometry, DefaultPositionCascadesAndDefaultSizeIsThreeQuartersOfTheScreen) {
    HWND first = CreateWindowExA(0, PlainClass(), "a", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                                 nullptr, nullptr, nullptr);
    HWND second = CreateWindowExA(0, PlainClass(), "b", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                  nullptr, nullptr, nullptr, nullptr);
    RECT a{}, b{};
    GetWindowRect(first, &a);
    GetWindowRect(second, &b);
    EXPECT_EQ(a.right - a.left, 768);
    EXPECT_EQ(a.bottom - a.top, 576);
    // Only the step between the two windows is compared, so the test does not depend on where the
    // cascade starts.
    EXPECT_EQ(b.left - a.left, 24);
    EXPECT_EQ(b.top - a.top, 24);
}

TEST_F(WindowGeometry, ChildCoordinatesFollowTheParentsClientArea) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW, 300, 200);
    HWND child = CreateChild(frame, WS_VISIBLE | WS_BORDER, 0, RECT{10, 20, 60, 70});
    RECT w{};
    GetWindowRect(child, &w);
    // Frame at (100, 50): client origin after the sizing frame and caption.
    EXPECT_EQ(w.left, 100 + kSizingFrame + 10);
    // In numbers, 50 + 4 + 19 + 20 = 93; the left edge is 100 + 4 + 10 = 114.
    EXPECT_EQ(w.top, 50 + kSizingFrame + kCaption + 20);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    // WS_BORDER is one pixel wide, so the child's client area starts one pixel inside its window
    // rectangle.
    EXPECT_EQ(p.x, w.left + 1);
    EXPECT_EQ(p.y, w.top + 1);
    POINT q{5, 5};
    MapWindowPoints(child, frame, &q, 1);
    EXPECT_EQ(q.x, 5 + 10 + 1);
    EXPECT_EQ(q.y, 5 + 20 + 1);
    // p still holds the child's client origin on the screen, (115, 94). The frame's client origin
    // is (104, 73), which leaves (11, 21).
    ScreenToClient(frame, &p);
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.y, 21);

    // Moving the parent moves the child with it.
    SetWindowPos(frame, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    GetWindowRect(child, &w);
    // The frame is now at (0, 0), so only its border, its caption and the child's own offset
    // remain: (14, 43).
    EXPECT_EQ(w.left, kSizingFrame + 10);
    EXPECT_EQ(w.top, kSizingFrame + kCaption + 20);
}

TEST_F(WindowGeometry, MinimizedWindowHasNoClientAreaAndRestoreBringsItBack) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    // Creation sends a WM_SIZE as well, so the log is emptied to leave only what minimizing sends.
    MessageLog().clear();
    ShowWindow(frame, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(frame));
    EXPECT_EQ(ClientSize(frame).cx, 0);
    EXPECT_EQ(ClientSize(frame).cy, 0);
    bool sawMinimizedSize = false;
    for (const LoggedMessage& m : MessageLog()) {
        // lParam packs the client width and height, so 0 means both are zero.
        if (m.hwnd == frame && m.message == WM_SIZE && m.wParam == SIZE_MINIMIZED && m.lParam == 0) {
            sawMinimizedSize = true;
        }
    }
    EXPECT_TRUE(sawMinimizedSize);
    ShowWindow(frame, SW_RESTORE);
    EXPECT_FALSE(IsIconic(frame));
    EXPECT_EQ(ClientSize(frame).cx, 300 - 2 * kSizingFrame);
    ShowWindow(frame, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(frame));
    // Maximized, the side frames take nothing from the client, which is as wide as the screen.
    EXPECT_EQ(ClientSize(frame).cx, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(WindowGeometry, SurfaceHoldsMenuBarEdgesAndClient) {
    HWND frame = CreateTopLevel(WS_SYSMENU | WS_VISIBLE, 510, 380, OneItemMenu());
    const gdi::Surface* surface = TopLevelSurface(frame);
    ASSERT_NE(surface, nullptr);
    // The surface leaves out the frame and caption but includes the menu bar: 504 by 380 - 6 - 19
    // = 355. The client starts 19 rows down, which leaves the 336 rows found for this size in the
    // first test.
    EXPECT_EQ(surface->width(), 510 - 2 * kFixedFrame);
    EXPECT_EQ(surface->height(), 380 - 2 * kFixedFrame - kCaption);
    POINT origin{};
    ASSERT_TRUE(ClientOriginOnSurface(frame, &origin));
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, kMenu);
    const display::HeadlessWindow* native = m_driver->window(NativeWindowOf(frame));
    ASSERT_NE(native, nullptr);
    // The native window covers the surface and not the outer frame, so it starts at (100 + 3, 50 +
    // 3 + 19) = (103, 72).
    EXPECT_EQ(native->desc.bounds.x, 100 + kFixedFrame);
    EXPECT_EQ(native->desc.bounds.y, 50 + kFixedFrame + kCaption);
    EXPECT_FALSE(native->desc.resizable);
    EXPECT_TRUE(native->desc.has_close_box);
}

TEST_F(WindowGeometry, ExtremeSizesAndPositionsStayUsable) {
    // Adding this width to this left edge would overflow an int, so the size has to be limited
    // before the right edge is worked out.
    HWND popup = CreateWindowExA(0, PlainClass(), "big", WS_POPUP | WS_VISIBLE, 0x7FFFFFF0, -0x7FFFFFF0, 0x7FFFFFFF,
                                 0x7FFFFFFF, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(popup);
    RECT r{};
    GetWindowRect(popup, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMAXTRACK));
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMAXTRACK));
    EXPECT_LT(r.left, r.right);
    EXPECT_NE(TopLevelSurface(popup), nullptr);
    HWND child = CreateChild(popup, WS_VISIBLE, 0, RECT{0, 0, 10, 10});
    EXPECT_TRUE(SetWindowPos(child, nullptr, -0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, SWP_NOZORDER));
    GetWindowRect(child, &r);
    // A right or bottom edge that had wrapped round would end up on the wrong side of its
    // opposite.
    EXPECT_LT(r.left, r.right);
    EXPECT_LT(r.top, r.bottom);
    // A negative size is accepted and counts as empty; it must not give a client rectangle with
    // negative sides.
    EXPECT_TRUE(SetWindowPos(popup, nullptr, 0, 0, -5, -5, SWP_NOZORDER));
    GetClientRect(popup, &r);
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(r.bottom, 0);
    Drain();
}

TEST_F(WindowGeometry, SystemMetricsAreTheClassicOnes) {
    const std::pair<int, int> metrics[] = {
        {SM_CYCAPTION, 19},   {SM_CXBORDER, 1},    {SM_CXFIXEDFRAME, 3}, {SM_CXSIZEFRAME, 4}, {SM_CYMENU, 19},
        {SM_CXEDGE, 2},       {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4},  {SM_CXICON, 32},     {SM_CXSMICON, 16},
        {SM_CYSMCAPTION, 15}, {SM_CXVSCROLL, 16},  {SM_CXSCREEN, 1024},  {SM_CYSCREEN, 768},
    };
    for (auto [index, value] : metrics) {
        EXPECT_EQ(GetSystemMetrics(index), value) << index;
    }
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), RGB(223, 223, 223));
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    // Both calls give the same handle: the brush is shared by its users and is not the caller's to
    // delete.
    EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), GetSysColorBrush(COLOR_WINDOW));
}

}  // namespace
}  // namespace gdisuite::user::testing
