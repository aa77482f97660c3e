// Mapping modes: the isotropic fit, metric scales and extreme values.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>

#include "canvas.h"
#include "geometry.h"

namespace gdisuite::gdi::test {
namespace {

// Wendlow's figure on a 600 x 400 client with a 30-unit red pen; returns the canvas.
void DrawWendlowSquare(Canvas& canvas, int mode) {
    HDC dc = canvas.dc();
    Selected pen(dc, CreatePen(PS_SOLID, 30, RGB(255, 0, 0)));
    // The order matters: the fixed modes ignore extents, and the isotropic fit made by
    // SetViewportExtEx needs the window extent already in place.
    SetMapMode(dc, mode);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, 600, 400, nullptr);
    Rectangle(dc, 50, 50, 950, 950);
}

// Expected figures, worked out by hand. Isotropic cuts the 600 x 400 viewport to 400 x 400, a
// scale of 0.4: 50 becomes 20, 950 becomes 380 and the pen 12. Anisotropic keeps 0.6 across,
// giving 30, 570 and a pen of 18, and 0.4 down.
struct MappedCase {
    int mode;
    double left, right, top, bottom;  // device edges of the rectangle
    double penWidth;                  // 30 units scaled horizontally
};

TEST(MappingModeTest, WendlowRectangleEdges) {
    const MappedCase cases[] = {{MM_ISOTROPIC, 20, 380, 20, 380, 12}, {MM_ANISOTROPIC, 30, 570, 20, 380, 18}};
    for (const MappedCase& c : cases) {
        Canvas canvas(600, 400);
        DrawWendlowSquare(canvas, c.mode);
        // The same half width serves the horizontal edges below, so in the anisotropic case they
        // too must be 18 pixels thick, not 30 * 0.4 = 12.
        double r = c.penWidth / 2;
        // This row and column run between the edges parallel to them, so each scan meets the pen
        // just twice.
        int row = 200, column = 300;
        for (int x = 0; x < 600; ++x) {
            // A pixel belongs to the pen when its centre is within r of the edge: for edge 20 and
            // r = 6 that is x = 14..25, twelve pixels.
            bool pen = std::abs(x + 0.5 - c.left) <= r || std::abs(x + 0.5 - c.right) <= r;
            ASSERT_EQ(canvas.at(x, row) == kRed, pen) << "mode " << c.mode << " x " << x;
        }
        for (int y = 0; y < 400; ++y) {
            bool pen = std::abs(y + 0.5 - c.top) <= r || std::abs(y + 0.5 - c.bottom) <= r;
            ASSERT_EQ(canvas.at(column, y) == kRed, pen) << "mode " << c.mode << " y " << y;
        }
    }
}

TEST(MappingModeTest, IsotropicShrinksTheLargerViewportExtentKeepingSigns) {
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, 600, -400, nullptr);
    SIZE ext{};
    GetViewportExtEx(dc, &ext);
    EXPECT_EQ(ext.cx, 400);
    EXPECT_EQ(ext.cy, -400);
    // The fit starts again from the extents passed here, not from the 400 stored before: 900 is
    // cut to 300 and each sign stays with its own axis.
    SetViewportExtEx(dc, -300, 900, nullptr);
    GetViewportExtEx(dc, &ext);
    EXPECT_EQ(ext.cx, -300);
    EXPECT_EQ(ext.cy, 300);
}

TEST(MappingModeTest, ZeroExtentIsRefusedAndTheOldOneKept) {
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    ASSERT_TRUE(SetWindowExtEx(dc, 50, 60, nullptr));
    // The other extent in each refused call is valid, so reading back both 50 and 60 shows that no
    // half of the call was applied.
    EXPECT_FALSE(SetWindowExtEx(dc, 0, 10, nullptr));
    EXPECT_FALSE(SetViewportExtEx(dc, 10, 0, nullptr));
    SIZE ext{};
    GetWindowExtEx(dc, &ext);
    EXPECT_EQ(ext.cx, 50);
    EXPECT_EQ(ext.cy, 60);
}

TEST(MappingModeTest, LometricAt96DpiMakes500Logical189Pixels) {
    // The size in millimetres follows from the pixels at 96 DPI, so the screen size is set before
    // the caps are read.
    SetScreenSize(1024, 768);
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 271);  // round(1024 * 25.4 / 96)
    EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), 203);
    SetMapMode(dc, MM_LOMETRIC);
    SetViewportOrgEx(dc, 250, 200, nullptr);
    // A unit is 0.1 mm, so 500 units are 50 mm, or 50 / 25.4 * 96 = 188.98, rounded to 189 pixels.
    // Logical y grows upwards, hence the minus for positive y.
    POINT points[] = {{500, 0}, {0, 500}, {-500, -500}, {0, 0}};
    LPtoDP(dc, points, 4);
    EXPECT_EQ(points[0].x, 250 + 189);
    EXPECT_EQ(points[0].y, 200);
    EXPECT_EQ(points[1].x, 250);
    EXPECT_EQ(points[1].y, 200 - 189);
    EXPECT_EQ(points[2].x, 250 - 189);
    EXPECT_EQ(points[2].y, 200 + 189);
    EXPECT_EQ(points[3].x, 250);
    POINT back[] = {{439, 11}};
    DPtoLP(dc, back, 1);
    // The way back can't be exact: 189 pixels are 189 * 254 / 96 = 500.06 units, and one pixel
    // spans about 2.6 of them.
    EXPECT_NEAR(back[0].x, 500, 2);
    EXPECT_NEAR(back[0].y, 500, 2);
}

// One inch in each metric mode is 96 pixels across and up.
TEST(MappingModeTest, MetricModesMapAnInchTo96Pixels) {
    SetScreenSize(1024, 768);
    struct Inch {
        int mode;
        int units;
    };
    // Each entry holds the number of logical units that make one inch in its mode.
    const Inch inches[] = {
        {MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100}, {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440}};
    Canvas canvas(10, 10);
    for (const Inch& inch : inches) {
        ASSERT_NE(SetMapMode(canvas.dc(), inch.mode), 0);
        POINT p{inch.units, inch.units};
        LPtoDP(canvas.dc(), &p, 1);
        EXPECT_EQ(p.x, 96) << inch.mode;
        EXPECT_EQ(p.y, -96) << inch.mode;
    }
    // Going back to MM_TEXT must drop the metric scale and the upward y axis.
    SetMapMode(canvas.dc(), MM_TEXT);
    POINT p{7, 9};
    LPtoDP(canvas.dc(), &p, 1);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 9);
}

// Device = logical - window origin + viewport origin, so x is 10 - 10 + 30 = 30 and y is 5 - 5 +
// 20 = 20.
TEST(MappingModeTest, OriginsMoveTheFigure) {
    Canvas canvas(100, 100);
    HDC dc = canvas.dc();
    SetViewportOrgEx(dc, 30, 20, nullptr);
    SetWindowOrgEx(dc, 10, 5, nullptr);
    SetPixel(dc, 10, 5, RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(30, 20), kRed);
    POINT p{10, 5};
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 20);
}

// A line from -2^31 to 2^31 - 1 is clipped, not walked; it still lands on the diagonal.
TEST(MappingModeTest, ExtremeCoordinatesDrawWithoutOverflowOrHang) {
    Canvas canvas(100, 100);
    HDC dc = canvas.dc();
    MoveToEx(dc, INT_MIN, INT_MIN, nullptr);
    LineTo(dc, INT_MAX, INT_MAX);
    for (int k = 0; k < 100; ++k) ASSERT_EQ(canvas.at(k, k), kBlack) << k;

    const POINT extremes[] = {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN + 1, -1}, {0, 0}, {INT_MAX - 1, 1}};
    // The window origin takes the pair swapped, so that the two origins add up instead of
    // cancelling. With the first pair, x = INT_MIN maps to INT_MIN - INT_MAX + INT_MIN, about -3 *
    // 2^31, which needs more than 32 bits. No pixels are compared here; the calls only have to
    // return.
    for (POINT org : extremes) {
        SetViewportOrgEx(dc, org.x, org.y, nullptr);
        SetWindowOrgEx(dc, org.y, org.x, nullptr);
        for (int width : {1, 20}) {
            Selected pen(dc, CreatePen(PS_SOLID, width, RGB(0, 0, 255)));
            MoveToEx(dc, INT_MIN, 0, nullptr);
            LineTo(dc, INT_MAX, INT_MAX);
            Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
            Ellipse(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
            RoundRect(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
            const POINT poly[] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}};
            Polygon(dc, poly, 3);
            TextOutA(dc, INT_MAX, INT_MIN, "extreme", 7);
        }
    }
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    // One logical unit becomes about 2^31 pixels, so the far end of the line below maps to
    // products near 2^62. The origins go back to zero so that the scale alone is tried.
    SetViewportExtEx(dc, INT_MAX, INT_MIN, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    Selected pen(dc, CreatePen(PS_SOLID, 3, RGB(0, 255, 0)));
    MoveToEx(dc, -5, -5, nullptr);
    LineTo(dc, INT_MAX, INT_MIN);
    Ellipse(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // Both edges far out on the same side: their sums must not overflow either.
    Ellipse(dc, INT_MAX - 1, INT_MIN, INT_MAX, INT_MIN + 1);
    RoundRect(dc, INT_MAX - 1, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX, INT_MIN);
    Rectangle(dc, INT_MAX - 1, INT_MIN, INT_MAX, INT_MIN + 1);
    HRGN rgn = CreateEllipticRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    FillRgn(dc, rgn, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    DeleteObject(rgn);
    // The first offset moves the origin from 0 to INT_MAX; the second would make 2^32 - 2, which
    // no int holds.
    OffsetViewportOrgEx(dc, INT_MAX, INT_MAX, nullptr);
    OffsetViewportOrgEx(dc, INT_MAX, INT_MAX, nullptr);
    // A tiny scale: logical answers clamp to the int range.
    SetWindowExtEx(dc, INT_MAX, INT_MAX, nullptr);
    // One pixel now stands for INT_MAX logical units, so a text two pixels wide would already
    // measure 2^32 - 2 and has to clamp.
    SetViewportExtEx(dc, 1, 1, nullptr);
    SIZE extent{};
    EXPECT_TRUE(GetTextExtentPoint32A(dc, "wide", 4, &extent));
    EXPECT_EQ(extent.cx, INT_MAX);
    TEXTMETRICA tm{};
    EXPECT_TRUE(GetTextMetricsA(dc, &tm));
    RECT clip{};
    GetClipBox(dc, &clip);
    POINT far[] = {{INT_MAX, INT_MIN}};
    DPtoLP(dc, far, 1);
    // With TA_UPDATECP the text starts at the current position, left at (INT_MAX, INT_MIN) by the
    // last LineTo, and not at the 0, 0 passed; moving that position on by the text's width is the
    // point of the call.
    SetTextAlign(dc, TA_UPDATECP);
    TextOutA(dc, 0, 0, "cp", 2);
    // Getting this far without a crash or a hang is the result.
    SUCCEED();
}

}  // namespace
}  // namespace gdisuite::gdi::test
