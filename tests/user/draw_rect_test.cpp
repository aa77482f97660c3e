// FillRect, FrameRect, InvertRect, DrawFocusRect and DrawEdge on a surface
// whose pixels the test reads back.
#include <gtest/gtest.h>
#include <windows.h>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"

namespace {

using gdisuite::gdi::Surface;

// Swaps red and blue between COLORREF's 0x00BBGGRR and the surface's 0x00RRGGBB; green stays in
// the middle byte.
std::uint32_t Px(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

class DrawRect : public ::testing::Test {
protected:
    void SetUp() override { dc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr); }
    void TearDown() override { DeleteDC(dc); }
    Surface surface{40, 30, 0x00FFFFFF};
    HDC dc = nullptr;
};

TEST_F(DrawRect, FillExcludesRightAndBottomAndTakesSystemColourValues) {
    RECT r{5, 6, 15, 12};
    // COLOR_HIGHLIGHT + 1 stands for the highlight brush.
    ASSERT_TRUE(FillRect(dc, &r, reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1)));
    std::uint32_t navy = Px(GetSysColor(COLOR_HIGHLIGHT));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Columns 5 to 14 and rows 6 to 11, 60 pixels in all; column 15 and row 12 must keep
            // the white background.
            bool inside = x >= 5 && x < 15 && y >= 6 && y < 12;
            // ASSERT leaves the test at the first wrong pixel, so a bad fill does not report up to
            // 1200 failures.
            ASSERT_EQ(surface.pixel(x, y), inside ? navy : 0x00FFFFFFu) << x << "," << y;
        }
    // The DC's own brush is left as it was.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
}

TEST_F(DrawRect, FrameIsOnePixelInsideTheRectangle) {
    RECT r{2, 3, 12, 9};
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            bool inRect = x >= 2 && x < 12 && y >= 3 && y < 9;
            // The last column and row are 11 and 8, one less than right and bottom. The 10 x 6
            // rectangle thus has an outline of 2 * 10 + 2 * 4 = 28 pixels, and its inside stays
            // white.
            bool edge = inRect && (x == 2 || x == 11 || y == 3 || y == 8);
            ASSERT_EQ(surface.pixel(x, y), edge ? 0u : 0x00FFFFFFu) << x << "," << y;
        }
}

TEST_F(DrawRect, InvertAndFocusRectUndoThemselves) {
    for (auto& p : surface.pixels()) p = 0x00336699;
    RECT r{1, 1, 20, 15};
    InvertRect(dc, &r);
    // Inverting is an XOR with white: 0x00336699 becomes 0x00CC9966, and a second XOR brings it
    // back.
    EXPECT_EQ(surface.pixel(1, 1), 0x00336699u ^ 0x00FFFFFFu);
    EXPECT_EQ(surface.pixel(20, 15), 0x00336699u);
    // Restores the even colour first, so that any difference seen next comes from the focus
    // rectangle alone.
    InvertRect(dc, &r);
    DrawFocusRect(dc, &r);
    // Dotted: pixels of the outline alternate.
    EXPECT_NE(surface.pixel(2, 1), surface.pixel(3, 1));
    EXPECT_EQ(surface.pixel(5, 5), 0x00336699u);
    DrawFocusRect(dc, &r);
    // Checks the whole surface, so a dot left behind outside the rectangle is caught too.
    for (std::uint32_t p : surface.pixels()) ASSERT_EQ(p, 0x00336699u);
}

TEST_F(DrawRect, EdgesTakeTheirClassicColoursAndAdjustTheRectangle) {
    RECT r{0, 0, 10, 8};
    // A raised edge is two rings of one pixel each, so BF_ADJUST moves every side in by 2: 0, 0,
    // 10, 8 becomes 2, 2, 8, 6.
    ASSERT_TRUE(DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST));
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.right, 8);
    EXPECT_EQ(r.bottom, 6);
    EXPECT_EQ(surface.pixel(0, 3), Px(GetSysColor(COLOR_3DLIGHT)));     // outer top-left
    EXPECT_EQ(surface.pixel(9, 3), Px(GetSysColor(COLOR_3DDKSHADOW)));  // outer bottom-right
    EXPECT_EQ(surface.pixel(1, 3), Px(GetSysColor(COLOR_3DHILIGHT)));   // inner top-left
    EXPECT_EQ(surface.pixel(8, 3), Px(GetSysColor(COLOR_3DSHADOW)));    // inner bottom-right
    EXPECT_EQ(surface.pixel(9, 0), Px(GetSysColor(COLOR_3DDKSHADOW)));  // far corner goes to bottom-right
    EXPECT_EQ(surface.pixel(4, 4), 0x00FFFFFFu);                        // no BF_MIDDLE: inside untouched

    // Lies clear of the first rectangle, whose columns end at 9, so the earlier drawing cannot
    // affect these checks.
    RECT s{20, 0, 30, 8};
    // Only the top side is asked for: it takes rows 0 and 1, and the middle fills the rest out to
    // the left, right and bottom limits.
    DrawEdge(dc, &s, EDGE_SUNKEN, BF_TOP | BF_MIDDLE);
    EXPECT_EQ(s.top, 0);  // no BF_ADJUST
    EXPECT_EQ(surface.pixel(25, 0), Px(GetSysColor(COLOR_3DSHADOW)));
    EXPECT_EQ(surface.pixel(25, 1), Px(GetSysColor(COLOR_3DDKSHADOW)));
    EXPECT_EQ(surface.pixel(25, 5), Px(GetSysColor(COLOR_3DFACE)));
    EXPECT_EQ(surface.pixel(20, 5), Px(GetSysColor(COLOR_3DFACE)));  // no left border asked for
}

}  // namespace
