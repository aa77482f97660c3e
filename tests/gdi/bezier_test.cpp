// PolyBezier and PolyBezierTo against their control points: the curve starts
// and ends on its end points, passes through B(1/2), stays within the hull
// of its control points, and bad counts fail.
#include <gtest/gtest.h>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

int BlackIn(const Canvas& canvas, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += canvas.at(x, y) == kBlack ? 1 : 0;
    return count;
}

TEST(PolyBezier, AStraightCurveIsTheLineWithoutItsLastPixel) {
    Canvas canvas(64, 32);
    const POINT points[] = {{10, 10}, {20, 10}, {30, 10}, {40, 10}};
    ASSERT_TRUE(PolyBezier(canvas.dc(), points, 4));
    for (int x = 10; x < 40; ++x) EXPECT_EQ(canvas.at(x, 10), kBlack) << x;
    EXPECT_EQ(canvas.at(40, 10), kWhite);
    EXPECT_EQ(BlackIn(canvas, 0, 0, 64, 32), 30);
}

TEST(PolyBezier, AnArchMeetsItsControlPointsRules) {
    Canvas canvas(64, 64);
    // B(1/2) = (p0 + 3 p1 + 3 p2 + p3) / 8 = (30, 20).
    const POINT points[] = {{10, 50}, {10, 10}, {50, 10}, {50, 50}};
    ASSERT_TRUE(PolyBezier(canvas.dc(), points, 4));
    EXPECT_EQ(canvas.at(10, 50), kBlack) << "the start";
    EXPECT_EQ(canvas.at(30, 20), kBlack) << "the middle of the curve";
    EXPECT_EQ(BlackIn(canvas, 30, 0, 31, 19), 0) << "nothing above the middle";
    EXPECT_EQ(BlackIn(canvas, 30, 22, 31, 64), 0) << "nothing below the middle";
    // Within the hull of the control points.
    EXPECT_EQ(BlackIn(canvas, 0, 0, 10, 64) + BlackIn(canvas, 51, 0, 64, 64) + BlackIn(canvas, 0, 51, 64, 64), 0);
    // Every point of the curve has an inked pixel next to it.
    for (int step = 0; step < 20; ++step) {
        const double t = step / 20.0, u = 1 - t;
        const double x = u * u * u * 10 + 3 * u * u * t * 10 + 3 * u * t * t * 50 + t * t * t * 50;
        const double y = u * u * u * 50 + 3 * u * u * t * 10 + 3 * u * t * t * 10 + t * t * t * 50;
        const int px = static_cast<int>(x + 0.5), py = static_cast<int>(y + 0.5);
        EXPECT_GT(BlackIn(canvas, px - 1, py - 1, px + 2, py + 2), 0) << "t = " << t;
    }
}

TEST(PolyBezier, ToStartsAtAndMovesTheCurrentPosition) {
    Canvas canvas(64, 32);
    MoveToEx(canvas.dc(), 5, 20, nullptr);
    const POINT points[] = {{15, 20}, {25, 20}, {35, 20}, {35, 20}, {35, 25}, {35, 30}};
    ASSERT_TRUE(PolyBezierTo(canvas.dc(), points, 6));
    POINT now{};
    GetCurrentPositionEx(canvas.dc(), &now);
    EXPECT_EQ(now.x, 35);
    EXPECT_EQ(now.y, 30);
    EXPECT_EQ(canvas.at(5, 20), kBlack);
    EXPECT_EQ(canvas.at(35, 24), kBlack);
    EXPECT_EQ(canvas.at(35, 30), kWhite) << "the last pixel is left out";
}

TEST(PolyBezier, BadCountsAndHandlesFail) {
    Canvas canvas(16, 16);
    const POINT points[7] = {};
    struct Case {
        bool to;
        DWORD count;
    };
    for (const Case& c : {Case{false, 0}, Case{false, 1}, Case{false, 3}, Case{false, 5}, Case{true, 0}, Case{true, 2},
                          Case{true, 4}}) {
        SetLastError(0);
        EXPECT_FALSE(c.to ? PolyBezierTo(canvas.dc(), points, c.count) : PolyBezier(canvas.dc(), points, c.count))
            << c.count;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << c.count;
    }
    EXPECT_FALSE(PolyBezier(canvas.dc(), nullptr, 4));
    SetLastError(0);
    EXPECT_FALSE(PolyBezier(reinterpret_cast<HDC>(0x5678), points, 4));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(BlackIn(canvas, 0, 0, 16, 16), 0);
}

}  // namespace
}  // namespace gdisuite::gdi::test
