// Dorvane run headless: in each of its four displays every tile equals its
// raster operation applied bit by bit to the source picture S, the view's
// pixel D (khaki, or a red line) and the pattern P (white, or the black
// HS_CROSS hatch on the white background); the background shows khaki and
// the 3-pixel red lines.
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cstdint>
#include <string>

#include "support/about_box.h"
#include "support/bmp_image.h"
#include "support/dorvane_picture.h"
#include "support/pixel_check.h"
#include "support/program_run.h"

namespace {

using namespace programs_test;

constexpr std::uint32_t kKhaki = Rgb(176, 150, 33);
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// A fixed 510 x 348 frame less the fixed frame (3), caption (19), menu bar (19)
// and client edges (2): a 500 x 300 view.
constexpr int kViewWidth = 510 - 2 * 3 - 2 * 2;
constexpr int kViewHeight = 348 - 19 - 2 * 3 - 19 - 2 * 2;

struct Tile {
    int x, y;
    std::uint32_t rop;
};

constexpr std::array<Tile, 15> kTiles{{
    {10, 10, 0x00000042},
    {100, 10, 0x00550009},
    {190, 10, 0x00C000CA},
    {280, 10, 0x00BB0226},
    {370, 10, 0x00330008},
    {10, 100, 0x001100A6},
    {100, 100, 0x00F00021},
    {190, 100, 0x005A0049},
    {280, 100, 0x00FB0A09},
    {370, 100, 0x008800C6},
    {10, 190, 0x00CC0020},
    {100, 190, 0x00440328},
    {190, 190, 0x00660046},
    {280, 190, 0x00EE0086},
    {370, 190, 0x00FF0062},
}};

// The ternary operation's truth table is the third byte of the code, indexed
// by (P, S, D) with P the most significant bit.
std::uint32_t Rop3(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    const std::uint32_t table = (rop >> 16) & 0xFF;
    std::uint32_t out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        const std::uint32_t index = ((p >> bit & 1) << 2) | ((s >> bit & 1) << 1) | (d >> bit & 1);
        out |= ((table >> index) & 1) << bit;
    }
    return out;
}

struct Display {
    const char* name;
    bool lines;
    bool hatch;
};

// Test names and messages show the case by its name.
void PrintTo(const Display& value, std::ostream* out) {
    *out << value.name;
}

bool OnLine(int y) {
    for (int line = 0; line < 350; line += 35)
        if (y >= line - 1 && y <= line + 1) return true;
    return false;
}

std::uint32_t Background(const Display& d, int y) {
    return d.lines && OnLine(y) ? kRed : kKhaki;
}

// HS_CROSS: row 3 and column 4 of every 8 x 8 cell from the view's origin;
// the other pattern pixels take the white background colour.
std::uint32_t Pattern(const Display& d, int x, int y) {
    if (!d.hatch) return kWhite;
    return (y % 8 == 3 || x % 8 == 4) ? kBlack : kWhite;
}

const Tile* TileAt(int x, int y) {
    for (const Tile& t : kTiles)
        if (x >= t.x && x < t.x + 80 && y >= t.y && y < t.y + 80) return &t;
    return nullptr;
}

// The script's order: right click for the lines, left click for the hatch.
constexpr std::array<Display, 4> kDisplays{{
    {"plain", false, false},
    {"lines", true, false},
    {"lines_and_hatch", true, true},
    {"hatch", false, true},
}};

constexpr const char* kDisplaysScript =
    "screenshot plain.bmp\n"
    "click right 455 150\n"
    "screenshot lines.bmp\n"
    "click left 455 150\n"
    "screenshot lines_and_hatch.bmp\n"
    "click right 455 150\n"
    "screenshot hatch.bmp\n";

class DorvaneDisplays : public ::testing::TestWithParam<Display> {};

// Every view pixel of the display against the rules.
void ExpectDisplay(const BmpImage& image, const Display& display) {
    ASSERT_EQ(image.width(), kViewWidth);
    ASSERT_EQ(image.height(), kViewHeight);
    PixelCheck check(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {  // the lines' round ends lie at x = 0 and 500
            if (const Tile* tile = TileAt(x, y)) {
                const std::uint32_t s = kStandard16[DorvanePictureIndex(x - tile->x, y - tile->y)];
                check.expect(x, y, Rop3(tile->rop, Pattern(display, x, y), s, Background(display, y)),
                             "tile at " + std::to_string(tile->x) + ", " + std::to_string(tile->y));
            } else {
                check.expect(x, y, Background(display, y), "background");
            }
        }
    }
}

TEST_P(DorvaneDisplays, TilesAreTheirOperationsOverKhakiAndLines) {
    const ProgramRun& run = RunOnce(PROGRAM_EXECUTABLE, kDisplaysScript);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectDisplay(BmpImage::Load(run.file(std::string(GetParam().name) + ".bmp")), GetParam());
}

TEST(DorvaneMouse, ADoubleClickFlipsOnceAndTheButtonReleaseNothing) {
    const ProgramRun run = RunHeadless(PROGRAM_EXECUTABLE,
                                       "dblclick right 455 150\n"
                                       "press left 455 150\n"
                                       "screenshot after.bmp\n"
                                       "release left 455 150\n"
                                       "screenshot released.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectDisplay(BmpImage::Load(run.file("after.bmp")), {"lines_and_hatch", true, true});
    ExpectDisplay(BmpImage::Load(run.file("released.bmp")), {"lines_and_hatch", true, true});
}

INSTANTIATE_TEST_SUITE_P(Dorvane, DorvaneDisplays, ::testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DorvaneRules, WhitePatternMakesMergeCopyEqualSourceCopy) {
    for (int index = 0; index < 16; ++index) {
        const std::uint32_t s = kStandard16[index];
        EXPECT_EQ(Rop3(0x00C000CA, kWhite, s, kKhaki), Rop3(0x00CC0020, kWhite, s, kKhaki));
        EXPECT_EQ(Rop3(0x00F00021, kWhite, s, kKhaki), kWhite);
        EXPECT_EQ(Rop3(0x005A0049, kWhite, s, kKhaki), kKhaki ^ 0xFFFFFF);
    }
}

TEST(Dorvane, TheAboutBoxLinesRead) {
    ExpectAboutBoxLines(RunHeadless(PROGRAM_EXECUTABLE, AboutBoxScript("Dorvane")), "Dorvane", true);
}

}  // namespace
