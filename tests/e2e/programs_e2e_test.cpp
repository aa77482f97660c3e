// The five programs of this build tree on a real X server: found by their
// window name, clicked with real input and photographed with import.
// Under no window manager a window shows its surface: the menu bar (19) and
// the 2-pixel client edge lie above and left of the view.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include "support/bmp_image.h"
#include "support/pellorin_chart.h"
#include "x_session.h"

namespace {

using programs_test::BmpImage;
using programs_test::Rgb;

constexpr int kViewX = 2;
constexpr int kViewY = 19 + 2;

class RealDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (e2e::ToolsPresent()) s_server = std::make_unique<e2e::XServer>();
    }
    static void TearDownTestSuite() { s_server.reset(); }
    void SetUp() override {
        if (!e2e::ToolsPresent()) GTEST_SKIP() << "Xvfb, xdotool, xwininfo or ImageMagick's import is missing";
        ASSERT_TRUE(s_server && s_server->running()) << "Xvfb did not start";
    }
    static std::unique_ptr<e2e::XServer> s_server;
};

std::unique_ptr<e2e::XServer> RealDisplay::s_server;

int CountColour(const BmpImage& image, std::uint32_t colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.at(x, y) == colour;
    return count;
}

TEST_F(RealDisplay, PellorinShowsItsChartAndARealClickTogglesTheBars) {
    e2e::RunningProgram program(*s_server, "pellorin");
    ASSERT_FALSE(program.findWindow("Pellorin").empty()) << "no Pellorin window";
    const auto before = program.screenshot("before");
    ASSERT_TRUE(before);
    programs_test::pellorin::ExpectChart(BmpImage::Load(*before), false, kViewX, kViewY);

    ASSERT_TRUE(program.click(kViewX + 300, kViewY + 150));
    const auto after = program.screenshot("after");
    ASSERT_TRUE(after);
    programs_test::pellorin::ExpectChart(BmpImage::Load(*after), true, kViewX, kViewY);

    EXPECT_EQ(program.exitThroughMenu(), std::optional<int>(0)) << "File Exit ends the program normally";
}

struct Sighting {
    const char* program;
    const char* windowName;
    int clickX, clickY;  // in the view
    int button;          // 1 left, 3 right
    int probeX, probeY;  // a view pixel whose colour the click decides
    std::uint32_t before, after;
};

// Test names and messages show the case by its name.
void PrintTo(const Sighting& value, std::ostream* out) {
    *out << value.program;
}

class RealDisplayPrograms : public RealDisplay, public ::testing::WithParamInterface<Sighting> {};

TEST_P(RealDisplayPrograms, StartsPaintsAndAnswersARealClick) {
    const Sighting& s = GetParam();
    e2e::RunningProgram program(*s_server, s.program);
    ASSERT_FALSE(program.findWindow(s.windowName).empty()) << "no window named " << s.windowName;
    const auto before = program.screenshot("before");
    ASSERT_TRUE(before);
    const BmpImage first = BmpImage::Load(*before);
    EXPECT_GT(CountColour(first, Rgb(255, 0, 0)) + CountColour(first, Rgb(176, 150, 33)), 0) << "nothing painted";
    EXPECT_EQ(first.at(kViewX + s.probeX, kViewY + s.probeY), s.before)
        << programs_test::Describe(first.at(kViewX + s.probeX, kViewY + s.probeY));

    ASSERT_TRUE(program.click(kViewX + s.clickX, kViewY + s.clickY, s.button));
    const auto after = program.screenshot("after");
    ASSERT_TRUE(after);
    const BmpImage second = BmpImage::Load(*after);
    EXPECT_EQ(second.at(kViewX + s.probeX, kViewY + s.probeY), s.after)
        << programs_test::Describe(second.at(kViewX + s.probeX, kViewY + s.probeY));
}

// Probes: Brunvik's XOR turns into AND, which drops the rectangle's part
// outside the ellipse and the polygon at (45, 280); Dorvane's right button
// lays the red line y = 35 on the background at (5, 35); Ostrelan's second
// mode fills without outlines, so the square's top edge at (500, 50) turns
// from red to a white hatch gap; Wendlow ignores clicks.
INSTANTIATE_TEST_SUITE_P(
    Programs, RealDisplayPrograms,
    ::testing::Values(Sighting{"brunvik", "Brunvik", 650, 420, 1, 45, 280, Rgb(255, 0, 0), Rgb(255, 255, 255)},
                      Sighting{"dorvane", "Dorvane", 455, 150, 3, 5, 35, Rgb(176, 150, 33), Rgb(255, 0, 0)},
                      Sighting{"ostrelan", "Ostrelan", 650, 420, 1, 500, 50, Rgb(255, 0, 0), Rgb(255, 255, 255)},
                      Sighting{"wendlow", "Wendlow", 100, 100, 1, 10, 10, Rgb(255, 255, 255), Rgb(255, 255, 255)}),
    [](const auto& info) { return std::string(info.param.program); });

}  // namespace
