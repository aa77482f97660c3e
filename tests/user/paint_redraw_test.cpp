// RedrawWindow's flags, internal paints, update regions as regions, ScrollWindow.
#include "gdi/surface_dc.h"
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using PaintRedraw = WindowTest;

// WS_CLIPCHILDREN on the frame is what leaves the child out when neither child flag is given;
// RDW_ALLCHILDREN overrides it.
TEST_F(PaintRedraw, ChildrenFollowTheFlagsAndClipChildren) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 300, 200);
    HWND child = CreateChild(frame, WS_VISIBLE, 0, RECT{10, 10, 60, 60});
    Drain();
    struct Case {
        UINT flags;
        std::vector<HWND> painted;
    };
    const Case cases[] = {
        {RDW_INVALIDATE, {frame}},  // WS_CLIPCHILDREN keeps the child out
        {RDW_INVALIDATE | RDW_ALLCHILDREN, {frame, child}},
        {RDW_INVALIDATE | RDW_NOCHILDREN, {frame}},
        {RDW_INTERNALPAINT, {frame}},
    };
    for (const Case& c : cases) {
        RedrawWindow(frame, nullptr, nullptr, c.flags);
        // The next case relies on this call using up the paints it reports: the child from the
        // second case would otherwise turn up in the third.
        EXPECT_EQ(PaintsWaiting(), c.painted) << c.flags;
    }
    // RDW_UPDATENOW paints before it returns; RDW_VALIDATE takes the need away.
    MessageLog().clear();
    // Nothing is drained between this call and the checks, so the logged WM_PAINT messages must
    // have arrived during the call.
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(OnlyThese(MessagesOf(frame), {WM_PAINT}).size(), 1u);
    EXPECT_EQ(OnlyThese(MessagesOf(child), {WM_PAINT}).size(), 1u);
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE);
    RedrawWindow(frame, nullptr, nullptr, RDW_VALIDATE);
    EXPECT_TRUE(PaintsWaiting().empty());
}

// The client edge gives the child a frame of its own, so its frame and client area can be invalid
// separately.
TEST_F(PaintRedraw, AnInvalidFrameAloneIsPaintedWithoutWmPaint) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND view = CreateChild(frame, WS_VISIBLE, WS_EX_CLIENTEDGE, RECT{0, 0, 100, 100});
    Drain();
    MessageLog().clear();
    RedrawWindow(view, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
    // Takes back the client part alone. The frame is still due, which brings WM_NCPAINT without a
    // WM_PAINT.
    ValidateRect(view, nullptr);
    Drain();
    EXPECT_EQ(OnlyThese(MessagesOf(view), {WM_NCPAINT, WM_PAINT}), std::vector<UINT>{WM_NCPAINT});
    EXPECT_TRUE(PaintsWaiting().empty());
}

TEST_F(PaintRedraw, WindowsLeaveNoGdiObjectsBehind) {
    // The system colour brushes live for the whole process: make them first.
    for (int color = 0; color <= COLOR_MENUBAR; ++color) {
        GetSysColorBrush(color);
    }
    // Counted after the brushes exist and before the first window, so whatever a round fails to
    // free shows as a difference at the end.
    int before = gdi::LiveObjectCount();
    for (int round = 0; round < 3; ++round) {
        HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
        HWND view = CreateChild(frame, WS_VISIBLE | WS_BORDER, WS_EX_CLIENTEDGE, RECT{0, 0, 100, 100}, 1, ViewClass());
        Drain();
        RECT part{1, 1, 5, 5};
        // Leaves an update region pending while the window is moved, resized, scrolled and
        // destroyed, so regions held at those moments are covered too.
        InvalidateRect(view, &part, TRUE);
        GetDC(view);  // never released: destroying the window releases it
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(view, rgn, FALSE);
        // GetUpdateRgn copies into a region the caller made, so the caller deletes it.
        DeleteObject(rgn);
        SetWindowPos(view, nullptr, 5, 5, 120, 90, SWP_NOZORDER);
        ScrollWindow(view, 3, 3, nullptr, nullptr);
        // Takes the view down with its parent.
        DestroyWindow(frame);
        Drain();
    }
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

TEST_F(PaintRedraw, SetRedrawOffHoldsPaintingBack) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND list = CreateChild(frame, WS_VISIBLE, 0, RECT{0, 0, 100, 100});
    Drain();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(list, nullptr, TRUE);
    EXPECT_TRUE(PaintsWaiting().empty());
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    // Invalidated again after drawing is turned back on, so the paint expected below does not
    // depend on whether the earlier request was remembered.
    InvalidateRect(list, nullptr, TRUE);
    EXPECT_EQ(PaintsWaiting(), std::vector<HWND>{list});
}

TEST_F(PaintRedraw, InternalPaintHasAnEmptyPaintRect) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    RECT painted{1, 1, 1, 1};
    // An internal paint brings WM_PAINT without an invalid area, so BeginPaint has no region from
    // which to fill rcPaint.
    MessageHandler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT&) {
        if (msg != WM_PAINT) {
            return false;
        }
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        painted = ps.rcPaint;
        EndPaint(hwnd, &ps);
        return true;
    };
    RedrawWindow(frame, nullptr, nullptr, RDW_INTERNALPAINT);
    EXPECT_EQ(PaintsWaiting(), std::vector<HWND>{frame});
    EXPECT_TRUE(IsRectEmpty(&painted));
}

// The two squares do not touch. The point (15, 15) lies inside their bounding box but in neither
// square, which tells a real region from a mere rectangle.
TEST_F(PaintRedraw, UpdateRegionKeepsItsShape) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    RECT a{0, 0, 10, 10};
    RECT b{20, 20, 30, 30};
    InvalidateRect(frame, &a, FALSE);
    InvalidateRect(frame, &b, FALSE);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(frame, rgn, FALSE), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(rgn, 5, 5));
    EXPECT_TRUE(PtInRegion(rgn, 25, 25));
    EXPECT_FALSE(PtInRegion(rgn, 15, 15));
    RECT box{};
    GetUpdateRect(frame, &box, FALSE);
    // The update rectangle is the bounding box of both squares, gap included.
    EXPECT_TRUE(EqualRect(&box, std::data({RECT{0, 0, 30, 30}})));
    HRGN part = CreateRectRgn(0, 0, 10, 10);
    // Takes the first square out. The one left is a single rectangle, so the kind changes from
    // complex to simple, and then to null once everything is validated.
    ValidateRgn(frame, part);
    EXPECT_EQ(GetUpdateRgn(frame, rgn, FALSE), SIMPLEREGION);
    ValidateRect(frame, nullptr);
    EXPECT_EQ(GetUpdateRgn(frame, rgn, FALSE), NULLREGION);
    // Outside the client area nothing is invalid.
    RECT outside{400, 400, 500, 500};
    InvalidateRect(frame, &outside, TRUE);
    EXPECT_FALSE(GetUpdateRect(frame, nullptr, FALSE));
    DeleteObject(part);
    DeleteObject(rgn);
}

// The black square from 0 to 10 moves by 20 and 5, to x 20 to 30 and y 5 to 15. The uncovered area
// is x below 20 and y below 5, so (20, 5) is the first point outside it.
TEST_F(PaintRedraw, ScrollWindowMovesPixelsAndInvalidatesWhatItUncovered) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    HDC hdc = GetDC(frame);
    PatBlt(hdc, 0, 0, 10, 10, BLACKNESS);
    ReleaseDC(frame, hdc);
    ASSERT_TRUE(ScrollWindow(frame, 20, 5, nullptr, nullptr));
    RECT client{};
    GetClientRect(frame, &client);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(frame, rgn, FALSE);
    EXPECT_TRUE(PtInRegion(rgn, 19, 100));  // the strip on the left
    EXPECT_TRUE(PtInRegion(rgn, 100, 4));   // and on top
    EXPECT_FALSE(PtInRegion(rgn, 20, 5));
    DeleteObject(rgn);
    ValidateRect(frame, nullptr);
    // The surface covers the whole top-level window, so client points are converted first. (25,
    // 10) is inside the moved square; (30, 15) is just past its corner and still background.
    const gdi::Surface* surface = TopLevelSurface(frame);
    POINT moved = OnSurface(frame, POINT{25, 10});
    POINT after = OnSurface(frame, POINT{30, 15});
    EXPECT_EQ(surface->pixel(moved.x, moved.y), 0x000000u);
    EXPECT_EQ(surface->pixel(after.x, after.y), 0xFFFFFFu);
}

}  // namespace
}  // namespace gdisuite::user::testing
