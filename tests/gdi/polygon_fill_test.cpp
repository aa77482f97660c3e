// Polygon interiors by the poly fill mode, PolyPolygon and RoundRect.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"
#include "geometry.h"

namespace gdisuite::gdi::test {
namespace {

// Paints polygons and a round rectangle on small canvases and compares the result pixel by pixel
// with a geometric model. FillWithoutPen draws fills alone, so the first test can hold them
// against winding numbers, while the outline test adds the distance from the edges. kStar, shared
// by two of the tests, crosses itself: its centre is wound twice, and the two fill modes disagree
// there.
const std::vector<POINT> kStar = {{50, 5}, {79, 95}, {3, 39}, {97, 39}, {21, 95}};

// Flattens the polygons into one point array and one array of vertex counts, the layout
// PolyPolygon reads. The null pen keeps an outline from adding pixels that the winding model would
// not expect.
void FillWithoutPen(Canvas& canvas, int fillMode, const std::vector<std::vector<POINT>>& polygons) {
    HDC dc = canvas.dc();
    SetPolyFillMode(dc, fillMode);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (const auto& p : polygons) {
        points.insert(points.end(), p.begin(), p.end());
        counts.push_back(static_cast<INT>(p.size()));
    }
    // The star goes through Polygon and the paired squares through PolyPolygon, so both calls are
    // held to the same model.
    if (polygons.size() == 1)
        Polygon(dc, points.data(), counts[0]);
    else
        PolyPolygon(dc, points.data(), counts.data(), static_cast<int>(counts.size()));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
}

TEST(PolygonFillTest, AlternateAndWindingFollowTheCrossingCount) {
    const std::vector<std::vector<POINT>> shapes[] = {
        {kStar},
        {{{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}},  // same direction
        {{{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {{30, 30}, {30, 70}, {70, 70}, {70, 30}}},  // opposite
    };
    for (const auto& polygons : shapes) {
        for (int mode : {ALTERNATE, WINDING}) {
            Canvas canvas(100, 100);
            FillWithoutPen(canvas, mode, polygons);
            int wrong = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    int winding = 0, crossings = 0;
                    for (const auto& p : polygons) {
                        int w = Winding(x, y, p);
                        winding += w;
                        // ALTERNATE needs only parity, and abs(w) has the parity of the crossings.
                        // Inside the inner square, equal directions give a winding of size 2 and 2
                        // crossings, filled by WINDING alone; opposite directions give 0 and 2, a
                        // hole in both modes.
                        crossings += std::abs(w);
                    }
                    bool inside = mode == WINDING ? winding != 0 : crossings % 2 == 1;
                    wrong += (canvas.at(x, y) == kBlack) != inside;
                }
            EXPECT_EQ(wrong, 0) << "mode " << mode << " polygons " << polygons.size();
        }
    }
    // The star's centre is a hole only in ALTERNATE mode.
    Canvas alternate(100, 100), winding(100, 100);
    FillWithoutPen(alternate, ALTERNATE, {kStar});
    FillWithoutPen(winding, WINDING, {kStar});
    EXPECT_EQ(alternate.at(50, 50), kWhite);
    EXPECT_EQ(winding.at(50, 50), kBlack);
}

TEST(PolygonFillTest, RoundRectCutsItsCornersByTheCornerEllipse) {
    Canvas canvas(100, 80);
    HDC dc = canvas.dc();
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    RoundRect(dc, 10, 10, 90, 70, 30, 20);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            bool inside = InRect(x, y, 10, 10, 90, 70);
            // Corner zones: the quarter ellipses of a 30 x 20 ellipse.
            if (inside && x < 25 && y < 20) inside = InEllipse(x, y, 10, 10, 40, 30);
            // Boxes at the right and bottom are measured back from the far edges: 90 - 30 = 60 and
            // 70 - 20 = 50. A zone reaches half an ellipse inward, 15 columns and 10 rows.
            if (inside && x >= 75 && y < 20) inside = InEllipse(x, y, 60, 10, 90, 30);
            if (inside && x < 25 && y >= 60) inside = InEllipse(x, y, 10, 50, 40, 70);
            if (inside && x >= 75 && y >= 60) inside = InEllipse(x, y, 60, 50, 90, 70);
            ASSERT_EQ(canvas.at(x, y) == kBlack, inside) << x << "," << y;
        }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
}

TEST(PolygonFillTest, OutlinedPolygonMixesEachPixelOnce) {
    Canvas canvas(100, 100, kWhite);
    HDC dc = canvas.dc();
    SetROP2(dc, R2_XORPEN);
    SetPolyFillMode(dc, WINDING);
    Selected pen(dc, CreatePen(PS_SOLID, 6, RGB(255, 255, 255)));
    Selected brush(dc, CreateSolidBrush(RGB(255, 255, 255)));
    Polygon(dc, kStar.data(), static_cast<int>(kStar.size()));
    // Pen and brush are both white: a pixel hit twice would come back white.
    int black = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            bool covered = Winding(x, y, kStar) != 0;
            // Edges matter only where the interior misses the pixel. The modulo joins the last
            // vertex to the first, and 3 is half the pen width; the pen's round joins make
            // distance to a segment the whole rule.
            for (std::size_t i = 0; i < kStar.size() && !covered; ++i) {
                POINT a = kStar[i], b = kStar[(i + 1) % kStar.size()];
                covered = CentreDistance(x, y, a.x, a.y, b.x, b.y) <= 3;
            }
            ASSERT_EQ(canvas.at(x, y) == kBlack, covered) << x << "," << y;
            black += covered;
        }
    EXPECT_GT(black, 1000);
}

}  // namespace
}  // namespace gdisuite::gdi::test
