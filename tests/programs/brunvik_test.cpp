// Brunvik run headless: for each of its ten displays (five combine modes,
// two or three regions) every view pixel is red exactly where the combination
// of the rectangle R, the ellipse E and the polygon P says, with a pixel
// inside a shape when its centre (x + 0.5, y + 0.5) is; the texts stay clear.
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cstdint>
#include <string>

#include "support/about_box.h"
#include "support/bmp_image.h"
#include "support/pixel_check.h"
#include "support/program_run.h"
#include "support/reference_text.h"

namespace {

using namespace programs_test;

constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);

enum class Mode { And, Or, Xor, Diff, Copy };

// Shapes are tested at doubled coordinates, where every pixel centre is an
// integer: X = 2x + 1, Y = 2y + 1.
bool InRectangle(std::int64_t X, std::int64_t Y) {
    // The limits are the edges 40 and 300 doubled. X is odd and the limits are even, so no centre
    // falls on an edge: the first pixel inside is x = 40 (X = 81) and the last is x = 299 (X =
    // 599), 260 pixels each way.
    return X > 80 && X < 600 && Y > 80 && Y < 600;
}

bool InEllipse(std::int64_t X, std::int64_t Y) {
    // Inscribed in 160,160 - 550,300: centre (355, 230), semi-axes 195 and 70.
    const std::int64_t dx = X - 710, dy = Y - 460, a = 390, b = 140;
    // The ellipse equation multiplied through by a * a * b * b, which keeps the test in exact
    // integers. The right side is 2,981,160,000, more than a 32-bit int holds, hence the 64-bit
    // coordinates.
    return dx * dx * b * b + dy * dy * a * a < a * a * b * b;
}

// Counts how often the outline winds round the point, with the vertices given at doubled
// coordinates. An edge counts only if it crosses the row Y and the point lies on the proper side
// of it. For X = 401, Y = 201 the edge from (240, 40) to (840, 300) has side 54740 and adds 1, and
// no other edge counts, so the point is inside.
bool InPolygon(std::int64_t X, std::int64_t Y) {
    constexpr std::array<std::array<std::int64_t, 2>, 5> v{{{240, 40}, {840, 300}, {840, 360}, {260, 460}, {40, 40}}};
    int winding = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        // The modulo joins the last vertex to the first and closes the outline.
        const auto& b = v[(i + 1) % v.size()];
        const std::int64_t side = (b[0] - a[0]) * (Y - a[1]) - (X - a[0]) * (b[1] - a[1]);
        // One end of the edge is included and the other is not, so a vertex shared by two edges is
        // not counted twice, and a horizontal edge never counts.
        if (a[1] <= Y && b[1] > Y && side > 0) ++winding;
        if (a[1] > Y && b[1] <= Y && side < 0) --winding;
    }
    return winding != 0;
}

bool Combine(Mode mode, bool a, bool b) {
    switch (mode) {
        case Mode::And:
            return a && b;
        case Mode::Or:
            return a || b;
        case Mode::Xor:
            return a != b;
        case Mode::Diff:
            // The only mode in which the order of the operands matters while both are used: the
            // second shape is cut out of the first.
            return a && !b;
        case Mode::Copy:
            return a;
    }
    // Each of the five modes returns inside the switch, so only a value outside the enumeration
    // gets here.
    return false;
}

struct Display {
    // Serves as the screenshot's file name and as the suffix of the test name, so it must be
    // unique and hold only letters, digits and underscores.
    const char* name;
    Mode mode;
    bool twoRegions;
    const char* modeText;  // at (400, 20)
    const char* caption;   // at (400, 40)
};

// Test names and messages show the case by its name.
void PrintTo(const Display& value, std::ostream* out) {
    *out << value.name;
}

// Combines from the left, (R op E) op P, and leaves P out for two regions. With Diff this is R
// without E and without P; with Xor a pixel is filled when it lies in an odd number of shapes.
// Copy gives R either way, so only the caption tells its two displays apart.
bool Filled(const Display& d, int x, int y) {
    const std::int64_t X = 2 * x + 1, Y = 2 * y + 1;
    const bool first = Combine(d.mode, InRectangle(X, Y), InEllipse(X, Y));
    return d.twoRegions ? first : Combine(d.mode, first, InPolygon(X, Y));
}

// The order of the script below: five left clicks step through the modes,
// a right click switches to two regions.
constexpr std::array<Display, 10> kDisplays{{
    {"xor_three", Mode::Xor, false, "RGN_XOR", "Three Regions Combined"},
    {"and_three", Mode::And, false, "RGN_AND", "Three Regions Combined"},
    {"copy_three", Mode::Copy, false, "RGN_COPY", "Three Regions Combined"},
    {"diff_three", Mode::Diff, false, "RGN_DIFF", "Three Regions Combined"},
    {"or_three", Mode::Or, false, "RGN_OR", "Three Regions Combined"},
    {"xor_two", Mode::Xor, true, "RGN_XOR", "Two Regions Combined"},
    {"and_two", Mode::And, true, "RGN_AND", "Two Regions Combined"},
    {"copy_two", Mode::Copy, true, "RGN_COPY", "Two Regions Combined"},
    {"diff_two", Mode::Diff, true, "RGN_DIFF", "Two Regions Combined"},
    {"or_two", Mode::Or, true, "RGN_OR", "Two Regions Combined"},
}};

std::string DisplaysScript() {
    std::string script;
    for (std::size_t i = 0; i < kDisplays.size(); ++i) {
        script += std::string("screenshot ") + kDisplays[i].name + ".bmp\n";
        // The screenshot comes before the click because the first entry is the state at start.
        // After the fifth one the left click brings the mode round to xor, and the right click
        // then switches to two regions. The click after the last screenshot affects no image.
        script += i == 4 ? "click left 650 420\nclick right 650 420\n" : "click left 650 420\n";
    }
    return script;
}

class BrunvikDisplays : public ::testing::TestWithParam<Display> {};

// Every view pixel of the display against the combination, and the two texts.
void ExpectDisplay(const BmpImage& image, const Display& display) {
    // The ellipse's bounding box ends at (550, 300), so a smaller view could cut shapes off and
    // still pass the pixel loop.
    ASSERT_GE(image.width(), 551);
    ASSERT_GE(image.height(), 301);
    PixelCheck check(image);
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The filled test comes first, so the text band relaxes the rule only for pixels
            // outside the combination. There black passes as well as white, and whether the black
            // pixels form the right letters is left to the two text checks at the end.
            if (Filled(display, x, y)) {
                ++red;
                check.expect(x, y, kRed, "inside the combination");
            } else if (y >= 20 && y < 56 && x >= 400) {
                if (image.at(x, y) != kBlack) check.expect(x, y, kWhite, "text cells");
            } else {
                check.expect(x, y, kWhite, "outside the combination");
            }
        }
    }
    // Guards against an expectation that is empty, with which a blank white view would pass the
    // loop.
    EXPECT_GT(red, 0) << "every display fills something";
    EXPECT_EQ(CheckOpaqueText(image, 400, 20, display.modeText), "") << "mode name";
    EXPECT_EQ(CheckOpaqueText(image, 400, 40, display.caption), "") << "region count";
}

TEST_P(BrunvikDisplays, RedExactlyWhereTheCombinationIsAndTextsClear) {
    // The script is the same for every parameter and takes all ten screenshots; each test then
    // looks only at the one named after its display.
    const ProgramRun& run = RunOnce(PROGRAM_EXECUTABLE, DisplaysScript());
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectDisplay(BmpImage::Load(run.file(std::string(GetParam().name) + ".bmp")), GetParam());
}

TEST(BrunvikMouse, ADoubleClickStepsOnceAndFiveStepsComeRound) {
    // The first double click must lead from xor to and; two steps would show copy. Four more left
    // clicks make five steps and return to xor. On the right, the double click and the single
    // click switch the region count twice, back to three, so the last image equals the first
    // display.
    const ProgramRun run = RunHeadless(PROGRAM_EXECUTABLE,
                                       "dblclick left 650 420\n"
                                       "screenshot once.bmp\n"
                                       "click left 650 420\nclick left 650 420\nclick left 650 420\n"
                                       "click left 650 420\n"
                                       "dblclick right 650 420\nclick right 650 420\n"
                                       "screenshot round.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectDisplay(BmpImage::Load(run.file("once.bmp")), kDisplays[1]);
    ExpectDisplay(BmpImage::Load(run.file("round.bmp")), kDisplays[0]);
}

INSTANTIATE_TEST_SUITE_P(Brunvik, BrunvikDisplays, ::testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the expectation itself, without running the program, so that an error in the shape
// functions shows up here and not as a wrong verdict on the view.
TEST(BrunvikRules, CopyIsTheRectangleAndAndLeavesTheSmallOverlap) {
    int copy = 0, andThree = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            copy += Filled(kDisplays[2], x, y);
            andThree += Filled(kDisplays[1], x, y);
            if (Filled(kDisplays[1], x, y)) {
                // Each bound comes from one shape: the ellipse's box starts at 160 both ways, the
                // rectangle ends before x = 300, and the polygon's lowest vertex is at y = 230.
                EXPECT_GE(x, 160);
                EXPECT_LT(x, 300);
                EXPECT_GE(y, 160);
                EXPECT_LT(y, 230);
            }
        }
    }
    EXPECT_EQ(copy, 260 * 260);
    EXPECT_GT(andThree, 0);
}

TEST(Brunvik, TheAboutBoxLinesRead) {
    ExpectAboutBoxLines(RunHeadless(PROGRAM_EXECUTABLE, AboutBoxScript("Brunvik")), "Brunvik", true);
}

}  // namespace
