// Brunvik's three regions in every combine mode, checked pixel by pixel
// against the shapes evaluated by the centre rule.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "canvas.h"
#include "geometry.h"

namespace gdisuite::gdi::test {
namespace {

// Exercises GDI regions by what they paint, by the complexity codes the calls return and by their
// bounding boxes. The first test runs every combine mode twice, through PaintBrunvik and through
// the predicates InR, InE and InP folded by Combine, and compares the two on each pixel; the shape
// coordinates in both must therefore stay equal. The later tests use small rectangles whose
// results can be worked out by hand, for queries, frames, clipping, shifted origins and
// coordinates at the limits of int.
const std::vector<POINT> kPolygon = {{120, 20}, {420, 150}, {420, 180}, {130, 230}, {20, 20}};

bool InR(int x, int y) {
    return InRect(x, y, 40, 40, 300, 300);
}
bool InE(int x, int y) {
    return InEllipse(x, y, 160, 160, 550, 300);
}
bool InP(int x, int y) {
    return Winding(x, y, kPolygon) != 0;
}

// Models CombineRgn for one pixel, with a as the first source and b as the second. The order
// matters for RGN_DIFF, and RGN_COPY ignores b.
bool Combine(int mode, bool a, bool b) {
    switch (mode) {
        case RGN_AND:
            return a && b;
        case RGN_OR:
            return a || b;
        case RGN_XOR:
            return a != b;
        case RGN_DIFF:
            return a && !b;
        default:
            return a;  // RGN_COPY
    }
}

// Builds the three regions, combines as Brunvik's view does and fills the result red.
void PaintBrunvik(HDC dc, int mode, bool twoRegions) {
    HRGN rect = CreateRectRgn(40, 40, 300, 300);
    HRGN ellipse = CreateEllipticRgn(160, 160, 550, 300);
    HRGN polygon = CreatePolygonRgn(kPolygon.data(), 5, WINDING);
    // rect is both the first source and the destination, so it accumulates the result: (rect op
    // ellipse) op polygon. With RGN_COPY it stays the plain square.
    CombineRgn(rect, rect, ellipse, mode);
    if (!twoRegions) CombineRgn(rect, rect, polygon, mode);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRgn(dc, rect, red);
    // FillRgn takes the brush as an argument and never selects it into the DC, so it can be
    // deleted at once.
    DeleteObject(red);
    DeleteObject(polygon);
    DeleteObject(ellipse);
    DeleteObject(rect);
}

TEST(RegionCombineTest, BrunvikTableEveryModeTwoAndThreeRegions) {
    for (int mode : {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY}) {
        for (bool two : {true, false}) {
            Canvas canvas(600, 400);
            PaintBrunvik(canvas.dc(), mode, two);
            int wrong = 0, filled = 0;
            for (int y = 0; y < 400; ++y)
                for (int x = 0; x < 600; ++x) {
                    bool want = Combine(mode, InR(x, y), InE(x, y));
                    // Folds in the same order as PaintBrunvik. Pixel (250, 200) lies in all three
                    // shapes, so RGN_XOR gives false for two regions and true once the polygon
                    // joins.
                    if (!two) want = Combine(mode, want, InP(x, y));
                    bool red = canvas.at(x, y) == kRed;
                    wrong += red != want;
                    filled += red;
                }
            EXPECT_EQ(wrong, 0) << "mode " << mode << (two ? " two" : " three");
            EXPECT_GT(filled, 0);
        }
    }
}

TEST(RegionCombineTest, CopyIsTheSquareAndAndOfThreeIsTheSmallOverlap) {
    HRGN rect = CreateRectRgn(40, 40, 300, 300);
    HRGN ellipse = CreateEllipticRgn(160, 160, 550, 300);
    HRGN polygon = CreatePolygonRgn(kPolygon.data(), 5, WINDING);
    // CombineRgn writes into an existing region and cannot create one; this empty rectangle is
    // only a destination to be overwritten.
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(result, rect, ellipse, RGN_COPY), SIMPLEREGION);
    RECT box{};
    EXPECT_EQ(GetRgnBox(result, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 40);
    EXPECT_EQ(box.top, 40);
    EXPECT_EQ(box.right, 300);
    EXPECT_EQ(box.bottom, 300);

    EXPECT_EQ(CombineRgn(result, rect, ellipse, RGN_AND), COMPLEXREGION);
    EXPECT_EQ(CombineRgn(result, result, polygon, RGN_AND), COMPLEXREGION);
    GetRgnBox(result, &box);
    // The limits come from the shapes. The ellipse starts at x = 160 and the square ends at 300.
    // At x = 300 the ellipse's upper arc is at about y = 162.8, and at x = 160 the polygon's lower
    // edge is at about 224.8, so the overlap fits between 162 and 226.
    EXPECT_GE(box.left, 160);
    EXPECT_LE(box.right, 300);
    EXPECT_GE(box.top, 162);
    EXPECT_LE(box.bottom, 226);
    EXPECT_TRUE(PtInRegion(result, 250, 200));
    EXPECT_FALSE(PtInRegion(result, 150, 200));
    for (HRGN r : {rect, ellipse, polygon, result}) DeleteObject(r);
}

TEST(RegionCombineTest, RegionQueriesAndOffsets) {
    HRGN a = CreateRectRgn(10, 10, 20, 20);
    HRGN b = CreateRectRgn(15, 10, 30, 20);
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    // What is left of a is 10..15 on all its rows, a single rectangle.
    EXPECT_EQ(CombineRgn(out, a, b, RGN_DIFF), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(out, a, b, RGN_XOR), COMPLEXREGION);  // 10..15 and 20..30 on the same rows
    EXPECT_EQ(CombineRgn(out, a, a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(CombineRgn(out, a, b, 99), ERROR);
    RECT inside{12, 12, 13, 13}, outside{40, 40, 50, 50};
    EXPECT_TRUE(RectInRegion(a, &inside));
    EXPECT_FALSE(RectInRegion(a, &outside));
    EXPECT_FALSE(PtInRegion(a, 20, 15)) << "right edge is outside";
    // Moves a in place to 15..25, which is why the point query at x = 20 has to come first: after
    // the shift that point is inside.
    EXPECT_EQ(OffsetRgn(a, 5, 0), SIMPLEREGION);
    HRGN c = CreateRectRgn(15, 10, 25, 20);
    EXPECT_TRUE(EqualRgn(a, c));
    EXPECT_TRUE(SetRectRgn(c, 0, 0, 0, 0));
    RECT box{1, 1, 1, 1};
    EXPECT_EQ(GetRgnBox(c, &box), NULLREGION);
    for (HRGN r : {a, b, out, c}) DeleteObject(r);
}

TEST(RegionCombineTest, FrameAndInvertPaintTheRightPixels) {
    Canvas canvas(60, 60, kWhite);
    HRGN rgn = CreateRectRgn(10, 10, 40, 30);
    FrameRgn(canvas.dc(), rgn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 3, 2);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            bool inside = InRect(x, y, 10, 10, 40, 30);
            // The vertical sides are 3 wide and the horizontal ones 2 high, so the untouched
            // interior runs from 10 + 3 = 13 to 40 - 3 = 37 across and from 12 to 28 down.
            bool frame = inside && !InRect(x, y, 13, 12, 37, 28);
            ASSERT_EQ(canvas.at(x, y), frame ? kBlack : kWhite) << x << "," << y;
        }
    // Inverts the whole region, not just its frame: the black frame turns white and the white
    // interior black, while x = 40 is past the exclusive right edge.
    InvertRgn(canvas.dc(), rgn);
    EXPECT_EQ(canvas.at(10, 10), kWhite);
    EXPECT_EQ(canvas.at(20, 20), kBlack);
    EXPECT_EQ(canvas.at(40, 20), kWhite);
    DeleteObject(rgn);
}

TEST(RegionCombineTest, ClipRegionsLimitDrawing) {
    Canvas canvas(50, 50);
    HDC dc = canvas.dc();
    HRGN clip = CreateRectRgn(10, 10, 30, 30);
    EXPECT_EQ(SelectClipRgn(dc, clip), SIMPLEREGION);
    // SelectClipRgn took a copy, so cutting this hole changes the DC's clip but leaves the clip
    // handle a plain square for its second use below. The hole makes the clip complex without
    // moving its bounding box.
    EXPECT_EQ(ExcludeClipRect(dc, 15, 15, 20, 20), COMPLEXREGION);
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 30);
    HRGN all = CreateRectRgn(0, 0, 50, 50);
    FillRgn(dc, all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            bool visible = InRect(x, y, 10, 10, 30, 30) && !InRect(x, y, 15, 15, 20, 20);
            ASSERT_EQ(canvas.at(x, y) == kBlack, visible) << x << "," << y;
        }
    EXPECT_TRUE(PtVisible(dc, 10, 10));
    EXPECT_FALSE(PtVisible(dc, 16, 16));
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn returns 1 when a clip is set and 0 when there is none, as after the null
    // selection below.
    EXPECT_EQ(GetClipRgn(dc, copy), 1);
    EXPECT_FALSE(PtInRegion(copy, 16, 16));
    EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
    EXPECT_EQ(GetClipRgn(dc, copy), 0);
    // The clip region is in device units from the DC's origin, whatever the window origin.
    SetWindowOrgEx(dc, 100, 100, nullptr);
    SelectClipRgn(dc, clip);
    // PtVisible takes logical coordinates: with the window origin at 100, point 110 maps to device
    // 10, the first pixel of the clip.
    EXPECT_TRUE(PtVisible(dc, 110, 110));
    for (HRGN r : {clip, all, copy}) DeleteObject(r);
}

TEST(RegionCombineTest, FillRgnTakesLogicalCoordinates) {
    Canvas canvas(50, 50);
    HDC dc = canvas.dc();
    SetViewportOrgEx(dc, 5, 7, nullptr);
    HRGN rgn = CreateRectRgn(0, 0, 10, 10);
    // Unlike a clip region, this one follows the viewport origin: 0..10 lands on columns 5..15 and
    // rows 7..17.
    FillRgn(dc, rgn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(canvas.at(x, y) == kBlack, InRect(x, y, 5, 7, 15, 17));
    DeleteObject(rgn);
}

TEST(RegionCombineTest, ExtremeRegionsNeitherOverflowNorHang) {
    Canvas canvas(40, 40);
    HDC dc = canvas.dc();
    // The width of this region, INT_MAX - INT_MIN, does not fit in an int, so any size computed in
    // 32 bits would overflow.
    HRGN huge = CreateRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    RECT box{};
    EXPECT_EQ(GetRgnBox(huge, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, INT_MIN);
    EXPECT_EQ(box.right, INT_MAX);
    EXPECT_TRUE(FrameRgn(dc, huge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), INT_MAX, INT_MAX));
    HRGN small = CreateRectRgn(5, 5, 30, 30);
    EXPECT_TRUE(FrameRgn(dc, small, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), INT_MAX, 1));
    EXPECT_EQ(canvas.at(17, 17), kBlack) << "a frame wider than the region covers all of it";
    EXPECT_EQ(canvas.at(30, 17), kWhite);
    DeleteObject(small);
    HRGN ellipse = CreateEllipticRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_NE(CombineRgn(huge, huge, ellipse, RGN_XOR), ERROR);
    // Shifts a region already at the limits both ways. No result is compared; the calls just have
    // to return.
    OffsetRgn(huge, INT_MAX, INT_MAX);
    OffsetRgn(huge, INT_MIN, INT_MIN);
    IntersectClipRect(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    ExcludeClipRect(dc, INT_MIN, INT_MIN, 0, INT_MAX);
    EXPECT_FALSE(PtVisible(dc, 0, 0) && PtVisible(dc, -1, 0));
    InvertRgn(dc, ellipse);
    DeleteObject(ellipse);
    DeleteObject(huge);
}

}  // namespace
}  // namespace gdisuite::gdi::test
