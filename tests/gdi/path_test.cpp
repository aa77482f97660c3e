// Ostrelan's path: three closed figures stroked, filled, or both.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"
#include "geometry.h"

namespace gdisuite::gdi::test {
namespace {

// The three shapes are simple and don't overlap, so alternate and winding fill agree and Inside
// can test each one alone. A shape that overlaps another would end that.
const std::vector<std::vector<POINT>> kFigures = {
    {{20, 20}, {400, 100}, {500, 300}, {100, 200}},
    {{450, 50}, {550, 50}, {550, 150}, {450, 150}},
    {{50, 250}, {100, 250}, {100, 300}, {50, 300}},
};

// Leaves a finished path in the DC for one painting call. Each shape starts with MoveToEx, and
// CloseFigure adds the edge back to its first point.
void RecordFigures(HDC dc) {
    BeginPath(dc);
    for (const auto& f : kFigures) {
        MoveToEx(dc, f[0].x, f[0].y, nullptr);
        for (std::size_t i = 1; i < f.size(); ++i) LineTo(dc, f[i].x, f[i].y);
        CloseFigure(dc);
    }
    EndPath(dc);
}

bool NearOutline(int x, int y, double radius) {
    for (const auto& f : kFigures)
        for (std::size_t i = 0; i < f.size(); ++i) {
            // The modulo pairs the last point with the first: for four points, i = 3 gives the
            // edge that CloseFigure adds.
            POINT a = f[i], b = f[(i + 1) % f.size()];
            if (CentreDistance(x, y, a.x, a.y, b.x, b.y) <= radius) return true;
        }
    return false;
}

bool Inside(int x, int y) {
    for (const auto& f : kFigures)
        if (Winding(x, y, f) != 0) return true;
    return false;
}

enum class Render { Stroke, Fill, Both };

void Paint(Canvas& canvas, Render mode) {
    HDC dc = canvas.dc();
    RecordFigures(dc);
    EXPECT_EQ(canvas.at(300, 100), kWhite) << "nothing is drawn while recording";
    // The path holds only geometry, so the pen and brush can be selected after recording; the
    // painting call uses whichever are selected then.
    Selected pen(dc, CreatePen(PS_SOLID, 2, RGB(255, 0, 0)));
    Selected brush(dc, CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255)));
    BOOL ok = mode == Render::Stroke ? StrokePath(dc) : mode == Render::Fill ? FillPath(dc) : StrokeAndFillPath(dc);
    EXPECT_TRUE(ok);
}

TEST(PathTest, StrokeFillAndBothCoverTheRightPixels) {
    // A painting call uses up the path, so each mode records it again on a fresh canvas.
    for (Render mode : {Render::Stroke, Render::Fill, Render::Both}) {
        Canvas canvas(600, 400);
        Paint(canvas, mode);
        int wrong = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 600; ++x) {
                std::uint32_t p = canvas.at(x, y);
                // Radius 1.0 is half the pen width of 2; change both together.
                bool outline = mode != Render::Fill && NearOutline(x, y, 1.0);
                // The stroke lies over the fill, so a pixel near an edge counts as outline even
                // when it is also inside.
                bool fill = mode != Render::Stroke && Inside(x, y) && !outline;
                if (outline)
                    wrong += p != kRed;
                else if (fill)
                    wrong += p != kBlue && p != kWhite;
                else
                    wrong += p != kWhite;
            }
        EXPECT_EQ(wrong, 0) << static_cast<int>(mode);
    }
}

TEST(PathTest, HatchedFillShowsBlueLinesOnWhite) {
    Canvas canvas(600, 400);
    Paint(canvas, Render::Fill);
    int blue = 0, white = 0;
    // The window keeps 10 pixels clear of the second square's edges and spans 10 x 10 hatch cells.
    // With 16 line pixels per cell that is 1600 blue and 4800 white, well above the limits of 800
    // and 3200.
    for (int y = 60; y < 140; ++y)
        for (int x = 460; x < 540; ++x) (canvas.at(x, y) == kBlue ? blue : white)++;
    EXPECT_EQ(blue + white, 80 * 80);
    EXPECT_GT(blue, 80 * 80 / 8);
    EXPECT_GT(white, 80 * 80 / 2);
}

TEST(PathTest, CallsInTheWrongStateFailCleanly) {
    Canvas canvas(50, 50);
    HDC dc = canvas.dc();
    EXPECT_FALSE(StrokePath(dc));
    EXPECT_FALSE(EndPath(dc));
    EXPECT_FALSE(CloseFigure(dc));
    EXPECT_EQ(PathToRegion(dc), nullptr);
    BeginPath(dc);
    // This failure must leave the bracket open, because the lines below are still recorded and
    // EndPath succeeds.
    EXPECT_FALSE(FillPath(dc)) << "the bracket is still open";
    MoveToEx(dc, 5, 5, nullptr);
    LineTo(dc, 40, 5);
    LineTo(dc, 40, 40);
    EXPECT_TRUE(EndPath(dc));
    // The region closes the open figure along the diagonal from (40, 40) to (5, 5), so (35, 10) is
    // in the triangle and (10, 35) is not.
    HRGN region = PathToRegion(dc);
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(PtInRegion(region, 35, 10));
    EXPECT_FALSE(PtInRegion(region, 10, 35));
    EXPECT_FALSE(StrokePath(dc)) << "the path was used up";
    DeleteObject(region);
    BeginPath(dc);
    Rectangle(dc, 10, 10, 20, 20);
    EXPECT_TRUE(AbortPath(dc));
    EXPECT_FALSE(FillPath(dc));
    // The rectangle was only recorded and then dropped, so no pixel may have changed.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(canvas.at(x, y), kWhite);
}

TEST(PathTest, SelectClipPathLimitsDrawingToThePath) {
    Canvas canvas(50, 50);
    HDC dc = canvas.dc();
    BeginPath(dc);
    Rectangle(dc, 10, 10, 30, 30);
    EndPath(dc);
    EXPECT_TRUE(SelectClipPath(dc, RGN_COPY));
    HRGN all = CreateRectRgn(0, 0, 50, 50);
    // The fill covers the whole canvas, so the black pixels show exactly the clip.
    FillRgn(dc, all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(canvas.at(x, y) == kBlack, InRect(x, y, 10, 10, 30, 30));
    DeleteObject(all);
}

}  // namespace
}  // namespace gdisuite::gdi::test
