// Update regions, WM_PAINT scheduling, erasing, BeginPaint's clip and the frame edges.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

// Drives windows through creation, invalidation, resizing and direct drawing, then compares update
// rectangles, logged messages and surface pixels with exact values. Most tests drain the pending
// messages first, so that the paints caused by creating the windows don't mix with those under
// test. Pixels are read from the surface of the top-level window, which its child windows share,
// so a test can see whether parent drawing reached a child. A test that needs a known colour first
// installs a WM_PAINT handler that fills the client area, and replacing that handler changes the
// colour of later paints.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

class PaintUpdate : public WindowTest {
protected:
    // The surface pixel under a point of hwnd's client area.
    static std::uint32_t Pixel(HWND hwnd, POINT client) {
        // The surface belongs to the root window, so a child's point is looked up there after
        // translation from its own client origin. Points with negative coordinates reach the
        // child's border.
        HWND top = GetAncestor(hwnd, GA_ROOT);
        const gdi::Surface* surface = TopLevelSurface(top);
        POINT p = OnSurface(hwnd, client);
        EXPECT_NE(surface, nullptr);
        // EXPECT_NE does not stop the function, so a null surface must be caught here. The value
        // returned then has bits above the 24 used for colours and can't equal an expected pixel.
        return surface ? surface->pixel(p.x, p.y) : 0xDEADBEEF;
    }

    // Paints with the given raster operation over the whole client area, inside BeginPaint.
    static void PaintWith(DWORD rop, std::vector<RECT>* paintRects = nullptr) {
        // The lambda keeps the vector's address, not the vector, so the vector must outlive the
        // last WM_PAINT this handler takes. Messages other than WM_PAINT return false and are left
        // to the window's usual handling.
        MessageHandler() = [rop, paintRects](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT& result) {
            if (msg != WM_PAINT) {
                return false;
            }
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            RECT client;
            GetClientRect(hwnd, &client);
            // The fill asks for the whole client area on purpose: whatever stays unchanged was
            // kept out by the clip of BeginPaint.
            PatBlt(hdc, 0, 0, client.right, client.bottom, rop);
            if (paintRects) {
                paintRects->push_back(ps.rcPaint);
            }
            EndPaint(hwnd, &ps);
            result = 0;
            return true;
        };
    }
};

TEST_F(PaintUpdate, PaintIsMadeOnlyForInvalidWindowsParentsFirst) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND child = CreateChild(frame, WS_VISIBLE, 0, RECT{10, 10, 60, 60});
    Drain();
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    RECT part{0, 0, 5, 5};
    InvalidateRect(child, &part, FALSE);
    // Reading the waiting paints also uses them up, as the empty second reading further down
    // shows. The child is therefore valid again before the frame is invalidated.
    EXPECT_EQ(PaintsWaiting(), std::vector<HWND>{child});
    InvalidateRect(frame, nullptr, TRUE);  // no WS_CLIPCHILDREN: the child is invalid too
    EXPECT_EQ(PaintsWaiting(), (std::vector<HWND>{frame, child}));
    EXPECT_TRUE(PaintsWaiting().empty());
    // A hidden window is not painted, and validation removes the need.
    InvalidateRect(child, nullptr, FALSE);
    ValidateRect(child, nullptr);
    EXPECT_TRUE(PaintsWaiting().empty());
}

TEST_F(PaintUpdate, EraseUsesTheClassBrushAndSystemColourValues) {
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    const char* greenClass = RecordingClass("UserTestGreen", 0, green);
    // A class brush may be a system colour index plus one instead of a brush handle; the added one
    // keeps index 0 apart from a null brush.
    const char* faceClass = RecordingClass("UserTestFace", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, nullptr, greenClass);
    HWND face = CreateChild(frame, WS_VISIBLE, 0, RECT{100, 100, 150, 150}, 2, faceClass);
    Drain();
    EXPECT_EQ(Pixel(frame, POINT{0, 0}), 0x008000u);
    // (99, 99) is the frame's last pixel before the child, which starts at (100, 100).
    EXPECT_EQ(Pixel(frame, POINT{99, 99}), 0x008000u);
    EXPECT_EQ(Pixel(face, POINT{0, 0}), 0xC0C0C0u);
    // The child is 150 - 100 = 50 pixels wide and high, so (49, 49) is its last pixel.
    EXPECT_EQ(Pixel(face, POINT{49, 49}), 0xC0C0C0u);
}

TEST_F(PaintUpdate, BeginPaintClipsToTheUpdateRegionAndValidatesIt) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    // Black goes over the whole client area first, so that white pixels afterwards can only come
    // from the second, partial paint.
    PaintWith(BLACKNESS);
    Drain();
    EXPECT_EQ(Pixel(frame, POINT{50, 50}), kBlack);
    std::vector<RECT> painted;
    PaintWith(WHITENESS, &painted);
    RECT part{10, 20, 30, 25};
    InvalidateRect(frame, &part, FALSE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(frame, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &part));
    Drain();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(EqualRect(&painted[0], &part));
    EXPECT_FALSE(GetUpdateRect(frame, &update, FALSE));
    struct Probe {
        POINT p;
        std::uint32_t expected;
    };
    // Right and bottom of the rectangle are exclusive: it covers x 10 to 29 and y 20 to 24. The
    // white probes are its first and last pixels, the black ones lie one pixel outside on each
    // side.
    const Probe probes[] = {{{10, 20}, kWhite}, {{29, 24}, kWhite}, {{30, 24}, kBlack},
                            {{29, 25}, kBlack}, {{9, 20}, kBlack},  {{10, 19}, kBlack}};
    for (const Probe& probe : probes) {
        EXPECT_EQ(Pixel(frame, probe.p), probe.expected) << probe.p.x << "," << probe.p.y;
    }
}

TEST_F(PaintUpdate, EraseMessageOnlyWhenInvalidationAskedForIt) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    struct Case {
        BOOL erase;
        size_t erasures;
    };
    for (const Case& c : {Case{FALSE, 0}, Case{TRUE, 1}}) {
        // The log is cleared per case, otherwise the messages of creation and of the previous case
        // would be counted too.
        MessageLog().clear();
        InvalidateRect(frame, nullptr, c.erase);
        // UpdateWindow sends WM_PAINT at once, so no message loop has to run before the log is
        // read.
        UpdateWindow(frame);
        EXPECT_EQ(OnlyThese(MessagesOf(frame), {WM_ERASEBKGND}).size(), c.erasures);
        EXPECT_EQ(OnlyThese(MessagesOf(frame), {WM_PAINT}).size(), 1u);
    }
}

TEST_F(PaintUpdate, RedrawClassStylesInvalidateEverythingOnResize) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
    HWND view = CreateChild(frame, WS_VISIBLE, 0, RECT{0, 0, 100, 100}, 1, ViewClass());
    HWND plain = CreateChild(frame, WS_VISIBLE, 0, RECT{200, 0, 300, 100}, 2);
    Drain();
    SetWindowPos(view, nullptr, 0, 0, 120, 100, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(plain, nullptr, 0, 0, 120, 100, SWP_NOMOVE | SWP_NOZORDER);
    RECT r{};
    ASSERT_TRUE(GetUpdateRect(view, &r, FALSE));
    // std::data gives a pointer into a temporary list, which lives until the end of this full
    // expression and so long enough for EqualRect.
    EXPECT_TRUE(EqualRect(&r, std::data({RECT{0, 0, 120, 100}})));
    ASSERT_TRUE(GetUpdateRect(plain, &r, FALSE));
    EXPECT_TRUE(EqualRect(&r, std::data({RECT{100, 0, 120, 100}})));  // only what grew
    // The strip left invalid by growing must be painted before the shrink, or the next update
    // rectangle would still report it.
    Drain();
    SetWindowPos(plain, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_FALSE(GetUpdateRect(plain, &r, FALSE));  // shrinking uncovers nothing
}

TEST_F(PaintUpdate, ClientEdgeIsTheSunkenTwoPixelEdge) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND view = CreateChild(frame, WS_VISIBLE, WS_EX_CLIENTEDGE, RECT{10, 10, 110, 60});
    Drain();
    // Points of the view's window rect, given relative to its client origin (edge 2).
    struct Probe {
        POINT p;
        std::uint32_t expected;
    };
    // The window is 100 by 50 and the edge takes 2 pixels per side, so the client is 96 by 46.
    // Outer edge pixels lie at -2 and at 97 or 47, inner ones at -1 and at 96 or 46. At the top
    // right corner, (97, -2), the right side's colour wins over the top's.
    const Probe probes[] = {
        {{-2, -2}, 0x808080}, {{50, -2}, 0x808080}, {{-2, 20}, 0x808080},  // outer top/left: button shadow
        {{97, -2}, 0xFFFFFF}, {{97, 20}, 0xFFFFFF}, {{20, 47}, 0xFFFFFF},  // outer bottom/right: highlight
        {{-1, -1}, 0x000000}, {{50, -1}, 0x000000}, {{-1, 20}, 0x000000},  // inner top/left: dark shadow
        {{96, 20}, 0xDFDFDF}, {{20, 46}, 0xDFDFDF}, {{96, 46}, 0xDFDFDF},  // inner bottom/right: 3D light
        {{0, 0}, 0xFFFFFF},
    };
    RECT client{};
    GetClientRect(view, &client);
    ASSERT_EQ(client.right, 96);
    ASSERT_EQ(client.bottom, 46);
    for (const Probe& probe : probes) {
        EXPECT_EQ(Pixel(view, probe.p), probe.expected) << probe.p.x << "," << probe.p.y;
    }
}

TEST_F(PaintUpdate, ChildBorderIsOneBlackPixel) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND box = CreateChild(frame, WS_VISIBLE | WS_BORDER, 0, RECT{10, 10, 60, 40});
    Drain();
    RECT client{};
    GetClientRect(box, &client);
    // 50 by 30 less one border pixel on each side gives 48 by 28. The border probes below depend
    // on this size, hence the assertion that stops the test.
    ASSERT_EQ(client.right, 48);
    ASSERT_EQ(client.bottom, 28);
    const POINT border[] = {{-1, -1}, {48, -1}, {-1, 28}, {48, 28}, {20, -1}, {-1, 10}};
    for (POINT p : border) {
        EXPECT_EQ(Pixel(box, p), kBlack) << p.x << "," << p.y;
    }
    EXPECT_EQ(Pixel(box, POINT{0, 0}), kWhite);
    EXPECT_EQ(Pixel(box, POINT{47, 27}), kWhite);
}

TEST_F(PaintUpdate, ClipChildrenKeepsParentDrawingOffItsChildren) {
    for (DWORD clip : {DWORD{0}, DWORD{WS_CLIPCHILDREN}}) {
        HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE | clip, 300, 200);
        HWND child = CreateChild(frame, WS_VISIBLE, 0, RECT{10, 10, 60, 60});
        Drain();
        HDC hdc = GetDC(frame);
        ASSERT_NE(hdc, nullptr);
        EXPECT_EQ(WindowFromDC(hdc), frame);
        // The fill goes straight through the DC without invalidating anything, and the pixels are
        // read before messages run again, so no repaint of the child can hide the result.
        PatBlt(hdc, 0, 0, 300, 200, BLACKNESS);
        EXPECT_EQ(ReleaseDC(frame, hdc), 1);
        EXPECT_EQ(Pixel(frame, POINT{5, 5}), kBlack);
        EXPECT_EQ(Pixel(child, POINT{5, 5}), clip ? kWhite : kBlack);
        DestroyWindow(frame);
    }
}

TEST_F(PaintUpdate, PaintedPixelsArePresentedToTheDriver) {
    HWND frame = CreateTopLevel(WS_SYSMENU | WS_VISIBLE, 200, 150);
    PaintWith(BLACKNESS);
    Drain();
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));  // nothing to do: the idle point presents
    const display::HeadlessWindow* native = m_driver->window(NativeWindowOf(frame));
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->visible);
    ASSERT_EQ(native->width, 200 - 6);
    ASSERT_EQ(native->height, 150 - 6 - 19);
    // Pixels are stored row by row: with a width of 194 the index is 194 * 10 + 10 = 1950, the
    // pixel at (10, 10).
    EXPECT_EQ(native->pixels[static_cast<std::size_t>(native->width) * 10 + 10], kBlack);
}

}  // namespace
}  // namespace gdisuite::user::testing
