// PolyBezier and PolyBezierTo against the analytic cubic of their control
// points: the ends exact, every pixel within a pixel of the curve, the curve
// covered, and the argument rules of the calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

// Kept in doubles, so distances to pixels are measured before any rounding.
struct Sample {
    double x, y;
};

// Dense points of the cubics through points[0], points[3], ... (1 + 3k points).
std::vector<Sample> Analytic(const std::vector<POINT>& p) {
    std::vector<Sample> out;
    // Steps by three because neighbouring cubics share their joint: 7 points give i = 0 and i = 3.
    // Fewer than 4 points give an empty result.
    for (std::size_t i = 0; i + 3 < p.size(); i += 3) {
        for (int s = 0; s <= 2000; ++s) {
            // Bernstein weights of the four control points; they sum to 1, and t = 0 and t = 1
            // give the end points exactly. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, which puts
            // the middle of "an S" at (60, 80).
            double t = s / 2000.0, u = 1 - t;
            double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            out.push_back({a * p[i].x + b * p[i + 1].x + c * p[i + 2].x + d * p[i + 3].x,
                           a * p[i].y + b * p[i + 1].y + c * p[i + 2].y + d * p[i + 3].y});
        }
    }
    return out;
}

double DistanceToCurve(const std::vector<Sample>& curve, double x, double y) {
    // Far beyond the canvas sizes used here, so an empty curve fails the caller's limit of 1.0.
    double best = 1e9;
    for (const Sample& s : curve) best = std::min(best, std::hypot(s.x - x, s.y - y));
    return best;
}

struct Curve {
    const char* what;
    std::vector<POINT> points;
};

const Curve kCurves[] = {
    {"an S", {{10, 80}, {40, 0}, {80, 160}, {110, 80}}},
    {"a loop", {{20, 20}, {140, 120}, {-20, 120}, {100, 20}}},
    {"two joined", {{5, 5}, {60, 5}, {5, 60}, {60, 60}, {100, 60}, {110, 20}, {130, 100}}},
    {"a point", {{50, 50}, {50, 50}, {50, 50}, {50, 50}}},
    {"tight", {{30, 30}, {120, 90}, {120, 30}, {30, 90}}},
};

// Needs a canvas that was white before the black curve was drawn. The first scan catches stray
// pixels, the second catches gaps. A failed ASSERT returns from this helper only; the calling test
// carries on.
void ExpectFollowsTheCurve(Canvas& canvas, const std::vector<POINT>& points) {
    const std::vector<Sample> curve = Analytic(points);
    int drawn = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.at(x, y) != kBlack) continue;
            ++drawn;
            ASSERT_LE(DistanceToCurve(curve, x, y), 1.0) << x << "," << y;
        }
    }
    // Coverage: every point of the curve short of the very end has a pixel within one.
    const POINT end = points.back();
    for (const Sample& s : curve) {
        // The curve's last pixel is left undrawn, so samples close to the end are not held to the
        // coverage rule.
        if (std::hypot(s.x - end.x, s.y - end.y) < 1.5) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy) {
            for (int dx = -1; dx <= 1 && !near; ++dx) {
                int x = static_cast<int>(std::lround(s.x)) + dx, y = static_cast<int>(std::lround(s.y)) + dy;
                // The bounds are tested first, so canvas.at is not asked for a pixel outside. A
                // sample at (60.4, 79.6) rounds to (60, 80) and looks at columns 59 to 61 and rows
                // 79 to 81.
                near = x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height() && canvas.at(x, y) == kBlack;
            }
        }
        ASSERT_TRUE(near) << s.x << "," << s.y;
    }
    // The start is exact, as is each joint between two curves.
    for (std::size_t i = 0; i + 1 < points.size(); i += 3) {
        // The loop bound leaves out the last point: of 7 points, 0 and 3 are checked and 6 is not.
        EXPECT_EQ(canvas.at(points[i].x, points[i].y), kBlack) << "point " << i;
    }
    EXPECT_GT(drawn, 0);
}

TEST(BezierTest, PolyBezierFollowsItsControlPoints) {
    for (const Curve& c : kCurves) {
        // Equal ends would break the helper's demand for a black start pixel; of the table, this
        // skips "a point".
        if (c.points.front().x == c.points.back().x && c.points.front().y == c.points.back().y) continue;
        SCOPED_TRACE(c.what);
        Canvas canvas(160, 160, kWhite);
        HDC dc = canvas.dc();
        SelectObject(dc, GetStockObject(BLACK_PEN));
        // No curve in the table starts or ends at (7, 7), so a call that moved the position would
        // show.
        MoveToEx(dc, 7, 7, nullptr);
        ASSERT_TRUE(PolyBezier(dc, c.points.data(), static_cast<DWORD>(c.points.size())));
        ExpectFollowsTheCurve(canvas, c.points);
        POINT at{};
        GetCurrentPositionEx(dc, &at);
        EXPECT_EQ(at.x, 7);  // PolyBezier leaves the current position alone
        EXPECT_EQ(at.y, 7);
    }
}

TEST(BezierTest, PolyBezierToStartsAtAndMovesTheCurrentPosition) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.what);
        Canvas canvas(160, 160, kWhite);
        HDC dc = canvas.dc();
        SelectObject(dc, GetStockObject(BLACK_PEN));
        MoveToEx(dc, c.points[0].x, c.points[0].y, nullptr);
        // The current position serves as the first control point, so the array starts at the
        // second and its count is 3k: 6 for "two joined".
        ASSERT_TRUE(PolyBezierTo(dc, c.points.data() + 1, static_cast<DWORD>(c.points.size() - 1)));
        POINT at{};
        GetCurrentPositionEx(dc, &at);
        EXPECT_EQ(at.x, c.points.back().x);
        EXPECT_EQ(at.y, c.points.back().y);
        if (c.points.front().x != c.points.back().x) ExpectFollowsTheCurve(canvas, c.points);
    }
}

// Control points on the chord at its thirds: the curve is the straight line.
TEST(BezierTest, ControlPointsOnTheChordDrawTheLine) {
    Canvas canvas(100, 5, kWhite);
    HDC dc = canvas.dc();
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // Evenly spaced control points make x = 4 + 90t, so row 2 is black from 4 to 93 and 94, the
    // end, stays white.
    const POINT points[] = {{4, 2}, {34, 2}, {64, 2}, {94, 2}};
    ASSERT_TRUE(PolyBezier(dc, points, 4));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(canvas.at(x, y), (y == 2 && x >= 4 && x < 94) ? kBlack : kWhite) << x << "," << y;
}

TEST(BezierTest, BadArgumentsFailWithoutDrawing) {
    Canvas canvas(20, 20, kWhite);
    HDC dc = canvas.dc();
    SelectObject(dc, GetStockObject(BLACK_PEN));
    const POINT points[7] = {{1, 1}, {5, 9}, {9, 1}, {15, 15}, {2, 2}, {3, 3}, {4, 4}};
    struct Row {
        const char* what;
        BOOL (*call)(HDC, const POINT*, DWORD);
        HDC dc;
        const POINT* points;
        DWORD count;
        DWORD error;
    };
    // Paired below with valid points and counts, so the handle alone can cause the failure.
    HDC stale = reinterpret_cast<HDC>(0x7777);
    const Row rows[] = {
        {"no points", PolyBezier, dc, points, 0, ERROR_INVALID_PARAMETER},
        {"a lone point", PolyBezier, dc, points, 1, ERROR_INVALID_PARAMETER},
        {"not 1 + 3k", PolyBezier, dc, points, 5, ERROR_INVALID_PARAMETER},
        {"null points", PolyBezier, dc, nullptr, 4, ERROR_INVALID_PARAMETER},
        {"stale DC", PolyBezier, stale, points, 4, ERROR_INVALID_HANDLE},
        {"To: not 3k", PolyBezierTo, dc, points, 4, ERROR_INVALID_PARAMETER},
        {"To: no points", PolyBezierTo, dc, points, 0, ERROR_INVALID_PARAMETER},
        {"To: null points", PolyBezierTo, dc, nullptr, 3, ERROR_INVALID_PARAMETER},
        {"To: stale DC", PolyBezierTo, stale, points, 3, ERROR_INVALID_HANDLE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Neighbouring rows expect the same code, so a leftover error could pass for a new one.
        SetLastError(0);
        EXPECT_FALSE(row.call(row.dc, row.points, row.count));
        EXPECT_EQ(GetLastError(), row.error);
    }
    // The rows share one canvas, so a single scan shows that none of them drew.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(canvas.at(x, y), kWhite) << x << "," << y;
}

}  // namespace
}  // namespace gdisuite::gdi::test
