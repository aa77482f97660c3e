// Ostrelan run headless: the three renderings of its path (outlines in the
// 2-pixel red pen, the blue diagonal cross-hatch inside only, or both), the
// cycle of the left button, and the label at (200, 20).
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "support/about_box.h"
#include "support/bmp_image.h"
#include "support/pixel_check.h"
#include "support/program_run.h"
#include "support/reference_text.h"
#include "support/window_dump.h"

namespace {

using namespace programs_test;

// Works out the expected picture from the figures' geometry and compares screenshots with it.
// Locate measures a pixel centre against kFigures, and kCycle says whether each display shows
// outlines, hatch or both, and under which label. The same table generates the script behind
// CycleRun, so Shot finds a display's file by its mode name. The menu, edit-key and About box
// tests use scripts of their own.
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kBlue = Rgb(0, 0, 255);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

using Figure = std::array<std::array<double, 2>, 4>;
constexpr std::array<Figure, 3> kFigures{{
    {{{20, 20}, {400, 100}, {500, 300}, {100, 200}}},
    {{{450, 50}, {550, 50}, {550, 150}, {450, 150}}},
    {{{50, 250}, {100, 250}, {100, 300}, {50, 300}}},
}};

double SegmentDistance(double px, double py, const std::array<double, 2>& a, const std::array<double, 2>& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    // The clamp keeps the nearest point on the segment instead of on its endless line. For the
    // edge (450, 50) to (550, 50) and the point (440.5, 50.5), t is -0.095 and becomes 0, so the
    // distance is taken to the corner. A zero-length edge would divide by zero; kFigures has none.
    const double t = std::clamp(((px - a[0]) * dx + (py - a[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (a[0] + t * dx), py - (a[1] + t * dy));
}

// Distance from the pixel centre to the nearest outline, and whether the
// centre lies inside a figure.
struct Place {
    // Larger than any distance in the view, so the first edge measured replaces it.
    double distance = 1e9;
    bool inside = false;
};

Place Locate(int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    Place place;
    for (const Figure& f : kFigures) {
        bool inside = false;
        for (std::size_t i = 0; i < f.size(); ++i) {
            const auto& a = f[i];
            const auto& b = f[(i + 1) % f.size()];
            place.distance = std::min(place.distance, SegmentDistance(px, py, a, b));
            // Even-odd test with a ray to the right: each edge crossed flips the flag. Pixel (500,
            // 100) crosses only the square's right edge at 550 and ends up inside. Comparing both
            // ends with the same strict test counts a shared corner once and skips horizontal
            // edges, which would otherwise divide by zero.
            if ((a[1] > py) != (b[1] > py) && px < a[0] + (py - a[1]) * (b[0] - a[0]) / (b[1] - a[1])) inside = !inside;
        }
        // The figures do not overlap, so the result is the same whichever polygon fill mode is in
        // use.
        place.inside = place.inside || inside;
    }
    return place;
}

// HS_DIAGCROSS: both diagonals of every 8 x 8 cell, on the white background.
std::uint32_t Hatch(int x, int y) {
    // In row 1 the blue pixels of the first cell are x = 1 and x = 6. The cells are counted from
    // the view's origin, not from a figure's corner.
    return (x % 8 == y % 8 || x % 8 == 7 - y % 8) ? kBlue : kWhite;
}

struct Mode {
    const char* name;
    bool stroke;
    bool fill;
    const char* label;  // at (200, 20)
};

// Test names and messages show the case by its name.
void PrintTo(const Mode& value, std::ostream* out) {
    *out << value.name;
}

// The order must follow the left-button cycle. The last entry repeats the first mode to cover the
// wrap-around, under a different name because the names also serve as file names and test names.
constexpr std::array<Mode, 4> kCycle{{
    {"stroked", true, false, "Stroked Path"},
    {"filled", false, true, "Filled Path"},
    {"stroked_and_filled", true, true, "Stroked and Filled Path"},
    {"stroked_again", true, false, "Stroked Path"},
}};

// The upper bounds are exclusive. These pixels are left out of the geometric check because the
// label's text is compared separately.
bool InLabel(int x, int y) {
    return x >= 200 && x < 430 && y >= 20 && y < 36;
}

std::string CycleScript() {
    std::string script;
    // The shot comes before the click, so the first one shows the start-up display. The click
    // point (600, 400) lies outside all the figures.
    for (const Mode& mode : kCycle) script += std::string("screenshot ") + mode.name + ".bmp\nclick left 600 400\n";
    return script;
}

const ProgramRun& CycleRun() {
    return RunOnce(PROGRAM_EXECUTABLE, CycleScript());
}

BmpImage Shot(const std::string& name) {
    return BmpImage::Load(CycleRun().file(name + ".bmp"));
}

class OstrelanModes : public ::testing::TestWithParam<Mode> {};

TEST_P(OstrelanModes, OutlinesAreTwoPixelsAndTheFillStaysInside) {
    ASSERT_EQ(CycleRun().exitStatus, 0) << CycleRun().errorOutput;
    const Mode& mode = GetParam();
    const BmpImage image = Shot(mode.name);
    // The figures reach x = 550 and y = 300. In a smaller view the loops would skip part of them
    // without any failure.
    ASSERT_GE(image.width(), 551);
    ASSERT_GE(image.height(), 301);
    PixelCheck check(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (InLabel(x, y)) continue;
            const Place place = Locate(x, y);
            // The 2-pixel pen reaches 1 pixel to either side of an edge. Centres between 0.8 and
            // 1.3 away are left open, since the rounding of slanted edges decides them. Around the
            // square's top at y = 50, rows 49 and 50 lie 0.5 away and must be red, while rows 48
            // and 51 lie 1.5 away and must not.
            if (place.distance < 0.8) {
                if (mode.stroke) check.expect(x, y, kRed, "outline");
            } else if (place.distance > 1.3) {
                check.expect(x, y, place.inside && mode.fill ? Hatch(x, y) : kWhite,
                             place.inside ? "interior" : "outside");
            }
            // Also covers the pixels on and near the edges, which the branches above leave
            // unchecked when there is no stroke.
            if (!mode.stroke) check.expectNot(x, y, kRed, "no outline when only filling");
        }
    }
    EXPECT_EQ(CheckOpaqueText(image, 200, 20, mode.label), "");
}

INSTANTIATE_TEST_SUITE_P(Ostrelan, OstrelanModes, ::testing::ValuesIn(kCycle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OstrelanLabel, TheLongestIsErasedWhenTheCycleComesRound) {
    ASSERT_EQ(CycleRun().exitStatus, 0) << CycleRun().errorOutput;
    const int stroked = TextRightEdge(Shot("stroked"), 200, 20, 16, 430);
    const int both = TextRightEdge(Shot("stroked_and_filled"), 200, 20, 16, 430);
    const int again = TextRightEdge(Shot("stroked_again"), 200, 20, 16, 430);
    EXPECT_GT(both, stroked) << "\"Stroked and Filled Path\" is longer than \"Stroked Path\"";
    // If the short label did not erase the long one, the old text would still push the right edge
    // out.
    EXPECT_EQ(again, stroked) << "the cycle comes back to \"Stroked Path\" with nothing left over";
}

TEST(OstrelanMenus, FullFileAndEditWithTheEditItemsDisabled) {
    const ProgramRun run = RunHeadless(PROGRAM_EXECUTABLE, "dump state.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump dump = WindowDump::Load(run.file("state.txt"));
    ASSERT_EQ(dump.menus.size(), 3u);
    EXPECT_EQ(dump.menus[0].text, "&File");
    EXPECT_EQ(dump.menus[1].text, "&Edit");
    EXPECT_EQ(dump.menus[2].text, "&Help");
    for (int id : {57643, 57635, 57634, 57637}) {
        const DumpItem* item = dump.item(id);
        ASSERT_NE(item, nullptr) << id;
        // Either flag counts as unavailable here, while the enabled items further down must carry
        // neither.
        EXPECT_TRUE(item->has("grayed") || item->has("disabled")) << id << ": nothing handles it";
    }
    const DumpItem* recent = dump.item(57616);
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->has("grayed")) << "the recent-file list is empty";
    for (int id : {57600, 57601, 57603, 57604, 57665}) {
        const DumpItem* item = dump.item(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->has("grayed") || item->has("disabled")) << id;
    }
}

TEST(OstrelanMenus, TheEditKeysChangeNothing) {
    const ProgramRun run = RunHeadless(
        PROGRAM_EXECUTABLE, "key X ctrl\nkey C ctrl\nkey V ctrl\nkey Z ctrl\nkey F6\nscreenshot after.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage image = BmpImage::Load(run.file("after.bmp"));
    // Still the first display: the outlines without a fill, the label of the stroke.
    PixelCheck check(image);
    // Stays ten pixels clear of the corners at 450 and 550. Row 100 would show blue wherever x % 8
    // is 3 or 4 if the hatch were drawn, so white along the whole run rules out a fill.
    for (int x = 460; x < 540; ++x) {
        check.expect(x, 49, kRed, "the square's top outline");
        check.expect(x, 50, kRed, "the square's top outline");
        check.expect(x, 100, kWhite, "the square's inside is not filled");
    }
    EXPECT_EQ(TextRightEdge(image, 200, 20, 16, 430), TextRightEdge(Shot("stroked"), 200, 20, 16, 430));
}

TEST(Ostrelan, TheAboutBoxLinesRead) {
    ExpectAboutBoxLines(RunHeadless(PROGRAM_EXECUTABLE, AboutBoxScript("Ostrelan")), "Ostrelan", false);
}

}  // namespace
