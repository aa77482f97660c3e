// The integer display scale: which one the desktop asks for, and the
// nearest-neighbour copy and rectangle mapping that go with it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "display/sdl/display_scale.h"
#include "display/sdl/scaled_copy.h"

namespace gdisuite::display {
namespace {

// One row: a chosen of 0 leaves the decision to the desktop's settings; a null gdkScale or a dpi
// without a value means that source is missing.
struct ScaleCase {
    int chosen;
    const char* gdkScale;
    std::optional<double> dpi;
    int expected;
};

// The dpi counts in whole steps of 96, rounded down and kept within 1 to 4: 191 gives 1, 287 gives
// 2 and 960, ten steps, gives 4. A GDK_SCALE of 0 or x falls through to the dpi, while 9 is used
// and cut to 4. A nonzero choice wins even when it is the lower one.
TEST(DisplayScale, TheUsersChoiceThenGdkScaleThenXftDpi) {
    const ScaleCase cases[] = {
        {0, nullptr, std::nullopt, 1},
        {0, nullptr, 96.0, 1},
        {0, nullptr, 191.0, 1},
        {0, nullptr, 192.0, 2},
        {0, nullptr, 287.0, 2},
        {0, nullptr, 288.0, 3},
        {0, nullptr, 960.0, 4},
        {0, "2", 96.0, 2},
        {0, "3", std::nullopt, 3},
        {0, "9", std::nullopt, 4},
        {0, "0", 192.0, 2},
        {0, "1.5", std::nullopt, 1},
        {0, "x", 192.0, 2},
        {0, "", 192.0, 2},
        {1, "2", 192.0, 1},
        {3, nullptr, std::nullopt, 3},
        {4, "2", std::nullopt, 4},
        {2, nullptr, 96.0, 2},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(ChooseScale(c.chosen, c.gdkScale, c.dpi), c.expected)
            << "chosen " << c.chosen << ", GDK_SCALE " << (c.gdkScale ? c.gdkScale : "unset") << ", dpi "
            << c.dpi.value_or(0);
    }
}

// A tab or a space may follow the colon and the wildcard name counts too. A value that is no
// number gives no dpi, not 0.
TEST(DisplayScale, XftDpiIsReadFromTheResources) {
    EXPECT_EQ(XftDpiOf("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), std::optional<double>(192.0));
    EXPECT_EQ(XftDpiOf("Xft.dpi: 144.5\n"), std::optional<double>(144.5));
    EXPECT_EQ(XftDpiOf("*dpi:\t288\n"), std::optional<double>(288.0));
    EXPECT_EQ(XftDpiOf("Xft.antialias:\t1\n"), std::nullopt);
    EXPECT_EQ(XftDpiOf("Xft.dpi:\tmany\n"), std::nullopt);
    EXPECT_EQ(XftDpiOf(""), std::nullopt);
}

TEST(ScaledCopy, EachPixelBecomesABlockOfItsColour) {
    // A 3 x 2 surface; the part (1, 0, 2, 2) is copied at scale 3.
    const std::vector<std::uint32_t> pixels{1, 2, 3, 4, 5, 6};
    const PixelView from{pixels.data(), 3, 2, 3};
    std::vector<std::uint32_t> to(std::size_t{9} * 6, 0);
    // The part keeps its place on the scaled surface: target columns 0 to 2 belong to source
    // column 0, outside the part, and stay 0. Target (8, 5) comes from source (2, 1), the value 6.
    CopyScaled(from, {1, 0, 2, 2}, to.data(), 9, 3);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            const std::uint32_t expected = x < 3 ? 0 : pixels[(static_cast<std::size_t>(y / 3) * 3) + (x / 3)];
            EXPECT_EQ(to[(static_cast<std::size_t>(y) * 9) + x], expected) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(ScaledCopy, RectanglesMapBothWays) {
    EXPECT_EQ(ScaleUp({2, 3, 4, 5}, 2).x, 4);
    EXPECT_EQ(ScaleUp({2, 3, 4, 5}, 2).height, 10);
    // Display pixels 3 to 8 of a scale of 2 touch platform pixels 1 to 4.
    const Rect down = ScaleDown({3, 3, 6, 1}, 2);
    EXPECT_EQ(down.x, 1);
    // The far edge rounds up: 3 + 6 = 9 becomes 5, and 5 - 1 = 4. Halving the width alone would
    // give 3 and lose a column.
    EXPECT_EQ(down.width, 4);
    EXPECT_EQ(down.y, 1);
    EXPECT_EQ(down.height, 1);
    const Rect negative = ScaleDown({-3, -1, 2, 2}, 2);
    // The near edge rounds down, not towards zero: -3 / 2 in C++ is -1, which would miss a column.
    EXPECT_EQ(negative.x, -2);
    EXPECT_EQ(negative.width, 2);
    EXPECT_EQ(negative.y, -1);  // display rows -1 and 0 lie in platform rows -1 and 0
    EXPECT_EQ(negative.height, 2);
    const Rect clipped = ClipToSurface({-5, 8, 20, 20}, 10, 10);
    EXPECT_EQ(clipped.x, 0);
    EXPECT_EQ(clipped.width, 10);
    EXPECT_EQ(clipped.height, 2);
    // Column 10 is already past the last one, 9, so nothing is left.
    EXPECT_EQ(ClipToSurface({10, 0, 5, 5}, 10, 10).width, 0);
}

}  // namespace
}  // namespace gdisuite::display
