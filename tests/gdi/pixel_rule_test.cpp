// Which pixels a primitive covers: cosmetic lines, geometric pens, fills.
#include <windows.h>

#include <gtest/gtest.h>

#include "canvas.h"
#include "geometry.h"

namespace gdisuite::gdi::test {
namespace {

// The pixel at `from` is expected to be drawn and the one at `to` left out.
struct CosmeticCase {
    POINT from, to;
};

// A one-pixel line from a to b visits max(|dx|, |dy|) pixels and never b.
TEST(PixelRuleTest, CosmeticLineToExcludesItsLastPixel) {
    // Both directions along each axis, two 45-degree diagonals, and one shallow slope, where dx =
    // 14 and dy = 5 give 14 pixels.
    const CosmeticCase cases[] = {{{2, 5}, {12, 5}},  {{12, 7}, {2, 7}},  {{4, 1}, {4, 15}}, {{6, 15}, {6, 1}},
                                  {{1, 1}, {11, 11}}, {{14, 2}, {3, 13}}, {{1, 3}, {15, 8}}};
    for (const CosmeticCase& c : cases) {
        Canvas canvas(16, 16);
        MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
        LineTo(canvas.dc(), c.to.x, c.to.y);
        int black = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) black += canvas.at(x, y) == kBlack;
        int expected = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
        EXPECT_EQ(black, expected);
        // The count alone would also fit a line that dropped its first pixel, so both ends are
        // checked.
        EXPECT_EQ(canvas.at(c.from.x, c.from.y), kBlack);
        EXPECT_EQ(canvas.at(c.to.x, c.to.y), kWhite);
        POINT cp{};
        GetCurrentPositionEx(canvas.dc(), &cp);
        // The position moves to the end point although that pixel is not drawn, so a following
        // LineTo starts by drawing it.
        EXPECT_EQ(cp.x, c.to.x);
        EXPECT_EQ(cp.y, c.to.y);
    }
}

// PolylineTo starts at the current position and leaves it at its last point; Polyline leaves it alone.
TEST(PixelRuleTest, PolylineToContinuesFromTheCurrentPosition) {
    Canvas canvas(20, 20);
    HDC dc = canvas.dc();
    MoveToEx(dc, 2, 2, nullptr);
    const POINT to[] = {{10, 2}, {10, 12}};
    ASSERT_TRUE(PolylineTo(dc, to, 2));
    POINT cp{};
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(cp.x, 10);
    EXPECT_EQ(cp.y, 12);
    // Includes x = 10: the first segment leaves out the corner (10, 2), but the second starts
    // there and draws it.
    for (int x = 2; x <= 10; ++x) EXPECT_EQ(canvas.at(x, 2), kBlack) << x;
    for (int y = 2; y < 12; ++y) EXPECT_EQ(canvas.at(10, y), kBlack) << y;
    EXPECT_EQ(canvas.at(10, 12), kWhite) << "the last point stays out";
    const POINT line[] = {{1, 15}, {6, 15}};
    ASSERT_TRUE(Polyline(dc, line, 2));
    GetCurrentPositionEx(dc, &cp);
    // Still 10, from PolylineTo, not 6, the end of the Polyline.
    EXPECT_EQ(cp.x, 10);
    EXPECT_EQ(canvas.at(5, 15), kBlack);
    // A single point makes no segment, so Polyline refuses it.
    EXPECT_FALSE(Polyline(dc, line, 1));
}

// Unlike a cosmetic line, the end point counts here: the pen covers the area around both ends.
struct WideCase {
    int width;
    POINT from, to;
};

// A geometric pen covers the pixels whose centre is within width / 2 of the segment.
TEST(PixelRuleTest, GeometricPenCoversCentresWithinHalfTheWidth) {
    // A vertical, a horizontal and a slanted line, then one of zero length, whose expected shape
    // is a disc of radius 3.
    const WideCase cases[] = {{16, {190, 10}, {190, 380}},
                              {8, {170, 20}, {480, 20}},
                              {10, {30, 40}, {200, 150}},
                              {6, {300, 300}, {300, 300}}};
    for (const WideCase& c : cases) {
        Canvas canvas(500, 400);
        Selected pen(canvas.dc(), CreatePen(PS_SOLID, c.width, RGB(255, 0, 0)));
        MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
        LineTo(canvas.dc(), c.to.x, c.to.y);
        int wrong = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                bool covered = CentreDistance(x, y, c.from.x, c.from.y, c.to.x, c.to.y) <= c.width / 2.0;
                // Counts missing and extra pixels alike, so each case reports one total instead of
                // up to 200,000 failures.
                wrong += (canvas.at(x, y) == kRed) != covered;
            }
        EXPECT_EQ(wrong, 0) << "width " << c.width;
    }
}

TEST(PixelRuleTest, SixteenPixelBarAtX190CoversColumns182To197) {
    Canvas canvas(300, 100);
    Selected pen(canvas.dc(), CreatePen(PS_SOLID, 16, RGB(255, 0, 0)));
    MoveToEx(canvas.dc(), 190, 10, nullptr);
    // The line runs past the bottom of the 100-row canvas. Row 50 is 40 pixels below its start,
    // far from the round end, so the bar has its full width there.
    LineTo(canvas.dc(), 190, 380);
    // Column 182 has its centre at 182.5, 7.5 from the line and within the half width of 8; column
    // 181 is 8.5 away. On the other side, 197 is in and 198 is out.
    for (int x = 175; x < 205; ++x) EXPECT_EQ(canvas.at(x, 50) == kRed, x >= 182 && x <= 197) << x;
}

TEST(PixelRuleTest, EightPixelLineAtY20CoversRows16To23) {
    Canvas canvas(300, 60);
    Selected pen(canvas.dc(), CreatePen(PS_SOLID, 8, RGB(255, 0, 0)));
    MoveToEx(canvas.dc(), 170, 20, nullptr);
    LineTo(canvas.dc(), 280, 20);
    // Row 16 has its centre at 16.5, 3.5 from the line and within the half width of 4; row 15 is
    // 4.5 away. Column 200 is 30 pixels past the start, clear of the round end.
    for (int y = 10; y < 30; ++y) EXPECT_EQ(canvas.at(200, y) == kRed, y >= 16 && y <= 23) << y;
}

TEST(PixelRuleTest, FillsExcludeTheRightAndBottomEdges) {
    Canvas canvas(40, 40);
    HDC dc = canvas.dc();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HRGN rgn = CreateRectRgn(10, 10, 20, 20);
    FillRgn(dc, rgn, red);
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 25; ++x) ASSERT_EQ(canvas.at(x, y) == kRed, InRect(x, y, 10, 10, 20, 20)) << x << "," << y;
    DeleteObject(rgn);

    Canvas poly(40, 40);
    HGDIOBJ oldBrush = SelectObject(poly.dc(), red);
    // Without an outline, only the fill decides which edge pixels are red.
    SelectObject(poly.dc(), GetStockObject(NULL_PEN));
    const POINT square[] = {{5, 5}, {30, 5}, {30, 25}, {5, 25}};
    Polygon(poly.dc(), square, 4);
    // The polygon follows the same rule as the region: columns 5 to 29 and rows 5 to 24, without
    // column 30 or row 25.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(poly.at(x, y) == kRed, InRect(x, y, 5, 5, 30, 25)) << x << "," << y;
    // The brush serves both canvases and must leave this DC before it is deleted.
    SelectObject(poly.dc(), oldBrush);
    DeleteObject(red);
}

TEST(PixelRuleTest, CosmeticRectangleOutlinesTheOuterPixelsAndFillsInside) {
    // A red canvas keeps untouched pixels apart from the default black pen and white brush.
    Canvas canvas(40, 40, kRed);
    Rectangle(canvas.dc(), 5, 8, 25, 30);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            bool inside = InRect(x, y, 5, 8, 25, 30);
            // The right and bottom arguments are exclusive, so 25 and 30 put the last edges at
            // column 24 and row 29.
            bool edge = inside && (x == 5 || x == 24 || y == 8 || y == 29);
            std::uint32_t want = edge ? kBlack : inside ? kWhite : kRed;
            ASSERT_EQ(canvas.at(x, y), want) << x << "," << y;
        }
}

TEST(PixelRuleTest, EllipseFillsCentresInsideTheInscribedEllipse) {
    Canvas canvas(120, 80);
    HDC dc = canvas.dc();
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, blue);
    SelectObject(dc, GetStockObject(NULL_PEN));
    // The box is 103 by 61, both odd, so the ellipse is centred on the centre of pixel (58, 35),
    // with half axes 51.5 and 30.5.
    Ellipse(dc, 7, 5, 110, 66);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(canvas.at(x, y) == kBlue, InEllipse(x, y, 7, 5, 110, 66)) << x << "," << y;
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(blue);
}

// HS_CROSS: row 3 and column 4 of each 8 x 8 cell from the brush origin.
TEST(PixelRuleTest, HatchBrushFollowsTheBrushOriginAndTheBackgroundMode) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Surface surface(64, 64, 0x00123456);
        // The DC's origin lies at (5, 3) on the surface, so the brush origin has to count from
        // there and not from the surface's corner.
        HDC dc = CreateSurfaceDC(surface, POINT{5, 3}, nullptr);
        SetBkMode(dc, mode);
        SetBkColor(dc, RGB(0, 255, 0));
        SetBrushOrgEx(dc, 2, 1, nullptr);
        HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 255));
        HRGN rgn = CreateRectRgn(0, 0, 40, 40);
        FillRgn(dc, rgn, hatch);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // The added 8 keeps the remainder in 0 to 7 left of the origin: x = 0 gives -2,
                // then 6. At x = 6, u is 4, a line column, read from the surface at x = 11.
                int u = ((x - 2) % 8 + 8) % 8, v = ((y - 1) % 8 + 8) % 8;
                bool line = u == 4 || v == 3;
                // Gaps take the green background in OPAQUE mode; in TRANSPARENT mode they keep the
                // surface's starting value.
                std::uint32_t want = line ? kBlue : mode == OPAQUE ? 0x0000FF00 : 0x00123456;
                ASSERT_EQ(surface.pixel(x + 5, y + 3), want) << x << "," << y;
            }
        DeleteObject(rgn);
        DeleteObject(hatch);
        DeleteDC(dc);
    }
}

TEST(PixelRuleTest, SetPixelAndGetPixelRespectTheClip) {
    Canvas canvas(20, 20);
    EXPECT_EQ(SetPixel(canvas.dc(), 3, 4, RGB(1, 2, 3)), RGB(1, 2, 3));
    // The surface stores 0x00RRGGBB, while the COLORREF for RGB(1, 2, 3) is 0x00030201.
    EXPECT_EQ(canvas.at(3, 4), 0x00010203u);
    EXPECT_EQ(GetPixel(canvas.dc(), 3, 4), RGB(1, 2, 3));
    // Column 25 is off the 20-pixel canvas, so there is no colour to return.
    EXPECT_EQ(GetPixel(canvas.dc(), 25, 4), CLR_INVALID);
    // Leaves only columns and rows 0 to 2 drawable, so SetPixel at (5, 5) must both report failure
    // and leave the pixel white.
    IntersectClipRect(canvas.dc(), 0, 0, 3, 3);
    EXPECT_EQ(SetPixel(canvas.dc(), 5, 5, RGB(9, 9, 9)), CLR_INVALID);
    EXPECT_EQ(canvas.at(5, 5), kWhite);
}

}  // namespace
}  // namespace gdisuite::gdi::test
