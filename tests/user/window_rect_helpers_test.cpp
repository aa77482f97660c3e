// The rectangle helpers of USER: empty rules, intersection, union and subtraction.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

bool Same(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

TEST(WindowRectHelpers, IntersectUnionAndEmptyRules) {
    struct Case {
        RECT a, b, intersection, unionRect;
        BOOL intersects;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}, TRUE},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}, FALSE},  // touching edges do not overlap
        {{0, 0, 10, 10}, {3, 3, 3, 8}, {0, 0, 0, 0}, {0, 0, 10, 10}, FALSE},     // an empty rect adds nothing
        {{-5, -5, 0, 0}, {-10, -2, -4, 4}, {-5, -2, -4, 0}, {-10, -5, 0, 4}, TRUE},
    };
    for (const Case& c : cases) {
        RECT r{};
        EXPECT_EQ(IntersectRect(&r, &c.a, &c.b), c.intersects);
        EXPECT_TRUE(Same(r, c.intersection));
        EXPECT_TRUE(UnionRect(&r, &c.a, &c.b));
        EXPECT_TRUE(Same(r, c.unionRect));
    }
    RECT inverted{10, 10, 5, 20};
    EXPECT_TRUE(IsRectEmpty(&inverted));
    RECT r{0, 0, 10, 10};
    EXPECT_TRUE(PtInRect(&r, POINT{0, 0}));
    EXPECT_FALSE(PtInRect(&r, POINT{10, 5}));  // right and bottom edges are outside
    EXPECT_FALSE(PtInRect(&r, POINT{5, 10}));
    InflateRect(&r, 2, -1);
    EXPECT_TRUE(Same(r, RECT{-2, 1, 12, 9}));
    OffsetRect(&r, 3, 4);
    EXPECT_TRUE(Same(r, RECT{1, 5, 15, 13}));
    SetRectEmpty(&r);
    EXPECT_TRUE(IsRectEmpty(&r));
}

TEST(WindowRectHelpers, SubtractRectRemovesOnlyAWholeSide) {
    const RECT a{0, 0, 10, 10};
    struct Case {
        RECT b, expected;
        BOOL nonEmpty;
    };
    const Case cases[] = {
        {{0, 0, 10, 4}, {0, 4, 10, 10}, TRUE},     // the top band
        {{0, 6, 12, 12}, {0, 0, 10, 6}, TRUE},     // the bottom band
        {{-1, -1, 3, 11}, {3, 0, 10, 10}, TRUE},   // the left band
        {{7, 0, 10, 10}, {0, 0, 7, 10}, TRUE},     // the right band
        {{2, 2, 8, 8}, {0, 0, 10, 10}, TRUE},      // a hole cannot be expressed: a stays
        {{0, 0, 5, 5}, {0, 0, 10, 10}, TRUE},      // a corner neither
        {{-1, -1, 11, 11}, {0, 0, 0, 0}, FALSE},   // everything
        {{20, 20, 30, 30}, {0, 0, 10, 10}, TRUE},  // nothing in common
    };
    for (const Case& c : cases) {
        RECT r{};
        EXPECT_EQ(SubtractRect(&r, &a, &c.b), c.nonEmpty);
        EXPECT_TRUE(Same(r, c.expected)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

}  // namespace
