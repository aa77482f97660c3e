// Skelmir run headless: the axes and ticks in MM_LOMETRIC at 96 dpi, the line
// between the end points set in the dialog, and its label.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "support/about_box.h"
#include "support/bmp_image.h"
#include "support/pixel_check.h"
#include "support/program_run.h"
#include "support/reference_text.h"
#include "support/window_dump.h"

namespace {

using namespace programs_test;

constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

// MM_LOMETRIC on the headless 1024 x 768 screen at 96 dpi: the window extent is
// the screen's size in 0.1 mm (HORZSIZE, VERTSIZE rounded to whole mm), the
// viewport extent its size in pixels, y pointing up; origin at pixel (250, 200).
const double kScaleX = 1024.0 / (10 * std::floor(1024 * 25.4 / 96 + 0.5));
// 768 * 25.4 / 96 is 203.2, which rounds to 203 mm and gives 768 / 2030, about 0.3783 pixels per
// unit. Across it is 271 mm and 1024 / 2710, about 0.3779, so the two scales are not
// interchangeable.
const double kScaleY = 768.0 / (10 * std::floor(768 * 25.4 / 96 + 0.5));
// floor(v + 0.5) rounds to nearest on both sides of the origin, where a bare cast would cut
// towards zero: -500 gives -188.9, so -189 and column 61; the cast would give 62.
int DeviceX(int x) {
    return 250 + static_cast<int>(std::floor(x * kScaleX + 0.5));
}
// The minus turns y over, since logical y points up and rows count down: 500 gives row 11, -500
// row 389.
int DeviceY(int y) {
    return 200 + static_cast<int>(std::floor(-y * kScaleY + 0.5));
}

ProgramRun RunProgram(const std::string& script) {
    return RunHeadless(PROGRAM_EXECUTABLE, script);
}

// Types straight after opening the dialog, so the focus must start in the first edit. The values
// are in graph units, each 100 of the logical units that DeviceX and DeviceY take.
std::string SetLine(const char* x1, const char* y1, const char* x2, const char* y2) {
    // Tab order: 1000 (x1), 1001 (y1), 1002 (x2), 1003 (y2).
    return std::string("menu Graph \"Graph Line...\"\ntype ") + x1 + "\nkey Tab\ntype " + y1 + "\nkey Tab\ntype " + x2 +
           "\nkey Tab\ntype " + y2 + "\nkey Enter\n";
}

// Red within one pixel of the ideal line at several points between its ends.
void ExpectRedLine(const BmpImage& image, int x1, int y1, int x2, int y2) {
    // The ends are skipped, since GDI leaves out a line's last pixel. BmpImage::at does no range
    // check, so the nine points must lie at least one pixel inside the picture.
    for (int step = 1; step < 10; ++step) {
        const double t = step / 10.0;
        // Interpolates between the rounded device ends. For (100, 200) to (400, -300) these are
        // (288, 124) and (401, 313), so step 5 looks around (345, 219).
        const int x = static_cast<int>(std::lround(DeviceX(x1) + t * (DeviceX(x2) - DeviceX(x1))));
        const int y = static_cast<int>(std::lround(DeviceY(y1) + t * (DeviceY(y2) - DeviceY(y1))));
        bool red = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.at(x + dx, y + dy) == kRed) red = true;
        EXPECT_TRUE(red) << "the line near (" << x << ", " << y << ")";
    }
}

TEST(Skelmir, AxesEndAt189PixelsFromTheOriginWithElevenTicksEach) {
    const ProgramRun run = RunProgram("screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage image = BmpImage::Load(run.file("view.bmp"));
    ASSERT_EQ(image.width(), 518);
    ASSERT_EQ(image.height(), 400);
    // Pins the helpers to known numbers first; were they wrong, the checks below would look at the
    // wrong pixels.
    ASSERT_EQ(DeviceX(-500), 250 - 189);
    ASSERT_EQ(DeviceY(-500), 200 + 189);
    PixelCheck check(image);
    // The zero-length red line of the start lies on the crossing point.
    auto nearCrossing = [](int x, int y) { return std::abs(x - 250) <= 2 && std::abs(y - 200) <= 2; };
    // Stops short of DeviceX(500), column 439, as GDI leaves out a line's end pixel; that column
    // itself goes unchecked.
    for (int x = DeviceX(-500); x < DeviceX(500); ++x)
        if (!nearCrossing(x, 200)) check.expect(x, 200, kBlack, "x axis");
    check.expect(DeviceX(500) + 1, 200, kWhite, "past the x axis");
    check.expect(DeviceX(-500) - 1, 200, kWhite, "before the x axis");
    for (int y = DeviceY(500) + 16; y < DeviceY(-500); ++y)
        if (!nearCrossing(250, y)) check.expect(250, y, kBlack, "y axis");
    check.expect(250, DeviceY(-500) + 1, kWhite, "past the y axis");
    for (int i = -5; i <= 5; ++i) {
        // The ticks at 0 would lie on the axes and their crossing, so they can't be told apart.
        if (i == 0) continue;
        for (int y = DeviceY(10); y < DeviceY(-10); ++y) check.expect(DeviceX(100 * i), y, kBlack, "x tick");
        check.expect(DeviceX(100 * i), DeviceY(10) - 2, kWhite, "above an x tick");
        if (i != 5) {  // the topmost tick lies under the label
            for (int x = DeviceX(-10); x < DeviceX(10); ++x) check.expect(x, DeviceY(100 * i), kBlack, "y tick");
        }
    }
    EXPECT_EQ(CheckOpaqueText(image, DeviceX(-500), DeviceY(500), "(0,0)(0,0)"), "");
}

TEST(Skelmir, TheLineRunsBetweenTheEndPointsInGraphUnits) {
    const ProgramRun run = RunProgram(SetLine("1", "2", "4", "-3") + "screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage image = BmpImage::Load(run.file("view.bmp"));
    ExpectRedLine(image, 100, 200, 400, -300);
    EXPECT_EQ(CheckOpaqueText(image, DeviceX(-500), DeviceY(500), "(1,2)(4,-3)"), "");
}

// A line at y = 5 lies on row 11, the label's own top row. The text check passes only if the label
// hides the line there; the red to its right shows that the line is drawn at all.
TEST(Skelmir, TheLabelCellCoversTheLineAlongTheTopRow) {
    const ProgramRun run = RunProgram(SetLine("-5", "5", "5", "5") + "screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage image = BmpImage::Load(run.file("view.bmp"));
    const int row = DeviceY(500);
    const std::string label = "(-5,5)(5,5)";
    EXPECT_EQ(CheckOpaqueText(image, DeviceX(-500), row, label), "") << "the cell covers the line";
    const int labelRight = DeviceX(-500) + ReferenceFont::System().Render(label).width;
    PixelCheck check(image);
    for (int x = labelRight; x < DeviceX(500) - 4; ++x) check.expect(x, row, kRed, "right of the label");
}

TEST(Skelmir, ValuesBeyondTheAxesAndExtremeValuesAreDrawn) {
    const ProgramRun run =
        RunProgram(SetLine("-8", "0", "8", "0") + "screenshot beyond.bmp\n" +
                   SetLine("2147483647", "-2147483648", "-2147483648", "2147483647") + "screenshot extreme.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage beyond = BmpImage::Load(run.file("beyond.bmp"));
    PixelCheck check(beyond);
    check.expect(DeviceX(-700), 200, kRed, "past the left end of the x axis");
    // Column 515: past the axis end at 439 but still inside the 518-pixel view.
    check.expect(DeviceX(700), 200, kRed, "past the right end of the x axis");
    // These values times 100 don't fit in 32 bits, so no line position is checked here, just the
    // label.
    const BmpImage extreme = BmpImage::Load(run.file("extreme.bmp"));
    EXPECT_EQ(CheckOpaqueText(beyond, DeviceX(-500), DeviceY(500), "(-8,0)(8,0)"), "");
    EXPECT_EQ(CheckOpaqueText(extreme, DeviceX(-500), DeviceY(500), "(2147483647,-2147483648)(-2147483648,2147483647)"),
              "");
}

// The first x keeps its valid 0 while the first y and second x both get bad text. One Enter tries
// to accept, the next closes the message. Focus on 1002 then shows that the second x was read
// before the first y, against the tab order.
TEST(Skelmir, ExchangeOrderReportsTheSecondXBeforeTheFirstY) {
    const ProgramRun run = RunProgram(
        "menu Graph \"Graph Line...\"\n"
        "dump open.txt\n"
        "key Tab\ntype y?\nkey Tab\ntype x?\nkey Enter\n"
        "key Enter\n"
        "dump after.txt\n"
        "key Escape\n"
        "screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump openDump = WindowDump::Load(run.file("open.txt"));
    const DumpWindow* open = openDump.window("Graph Line");
    ASSERT_NE(open, nullptr);
    int zeros = 0;
    for (const DumpControl& c : open->controls)
        if (c.className == "Edit" && c.text == "0") ++zeros;
    EXPECT_EQ(zeros, 4) << "all four edits show 0 at the first opening";
    const WindowDump afterDump = WindowDump::Load(run.file("after.txt"));
    const DumpWindow* after = afterDump.window("Graph Line");
    ASSERT_NE(after, nullptr) << "the dialog stays open";
    ASSERT_NE(after->control("x?"), nullptr);
    EXPECT_EQ(after->control("x?")->id, 1002);
    EXPECT_TRUE(after->control("x?")->flags.contains("focus"));
    const BmpImage image = BmpImage::Load(run.file("view.bmp"));
    // Escape drops the entries, so the label still shows the start values.
    EXPECT_EQ(CheckOpaqueText(image, DeviceX(-500), DeviceY(500), "(0,0)(0,0)"), "") << "unchanged";
}

TEST(Skelmir, TheAboutBoxLinesRead) {
    ExpectAboutBoxLines(RunProgram(AboutBoxScript("Skelmir")), "Skelmir", true);
}

}  // namespace
