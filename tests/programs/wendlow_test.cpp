// Wendlow run headless: the figure's edges in both mapping modes for chosen
// client sizes, the check marks of the Mode popup, a square client area, and
// client areas too small to draw in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/about_box.h"
#include "support/bmp_image.h"
#include "support/pixel_check.h"
#include "support/program_run.h"
#include "support/window_dump.h"

namespace {

using namespace programs_test;

// Scripts size the window, choose a mapping mode and take screenshots or dumps, which are compared
// with a figure computed for that client size. ResizeForClient turns the wanted client size into
// the window size that the script needs, and ExpectFigure repeats the mapping arithmetic to find
// the edges. ShootBothModes counts on the program starting in isotropic mode, so it takes that
// picture before it touches the menu.
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

// A sizeable frame adds the sizing frame (4) on each side, the caption (19),
// the menu bar (19) and the client edges (2) around the view.
std::string ResizeForClient(int width, int height) {
    // A client of 600 by 400 needs a window of 600 + 8 + 4 = 612 by 400 + 19 + 8 + 19 + 4 = 450.
    // One line of menu bar is counted.
    return "resize " + std::to_string(width + 2 * 4 + 2 * 2) + " " + std::to_string(height + 19 + 2 * 4 + 19 + 2 * 2) +
           "\n";
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
int Round(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// The rectangle 50..950 and its diagonals, mapped onto a w x h client area.
void ExpectFigure(const BmpImage& image, int w, int h, bool isotropic) {
    // A fatal assertion leaves only this function; the calling test goes on after it.
    ASSERT_EQ(image.width(), w);
    ASSERT_EQ(image.height(), h);
    // 1000 logical units span the client. For 600 by 400 the anisotropic scales are 0.6 and 0.4,
    // while isotropic mode uses the smaller side for both, 0.4 and 0.4.
    const double sx = (isotropic ? std::min(w, h) : w) / 1000.0;
    const double sy = (isotropic ? std::min(w, h) : h) / 1000.0;
    const int left = Round(50 * sx), right = Round(950 * sx), top = Round(50 * sy), bottom = Round(950 * sy);
    // The pen is 30 logical units wide and scaled by sx for all edges: at 0.4 it is 12 pixels and
    // its half 6, at 0.6 it is 18 and 9.
    const int halfPen = Round(30 * sx) / 2;
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    PixelCheck check(image);
    check.expect(left, midY, kRed, "left edge");
    check.expect(right, midY, kRed, "right edge");
    check.expect(midX, top, kRed, "top edge");
    check.expect(midX, bottom, kRed, "bottom edge");
    check.expect(midX, midY, kRed, "where the diagonals cross");
    // Just beyond the pen on both sides of each edge, away from the diagonals.
    const int gap = halfPen + 3;
    for (int d : {-gap, gap}) {
        check.expect(left + d, midY, kWhite, "beside the left edge");
        check.expect(right + d, midY, kWhite, "beside the right edge");
        check.expect(midX, top + d, kWhite, "beside the top edge");
        check.expect(midX, bottom + d, kWhite, "beside the bottom edge");
    }
    // Beyond the figure the view's background stays white.
    check.expectRect(right + gap, 0, w, h, kWhite, "right of the figure");
    check.expectRect(0, bottom + gap, w, h, kWhite, "below the figure");
}

ProgramRun RunProgram(const std::string& script) {
    return RunHeadless(PROGRAM_EXECUTABLE, script);
}

// Screenshots of a w x h client, first isotropic, then anisotropic.
struct BothModes {
    BmpImage iso, aniso;
};

BothModes ShootBothModes(int w, int h) {
    // No resize comes between the menu command and the second picture, so that picture also shows
    // whether a change of mode repaints the view.
    const ProgramRun run = RunProgram(ResizeForClient(w, h) +
                                      "screenshot iso.bmp\n"
                                      "menu Mode MM_ANISOTROPIC\n"
                                      "screenshot aniso.bmp\n");
    // A fatal assertion cannot be used here, because googletest allows it only in functions that
    // return void.
    EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
    return {BmpImage::Load(run.file("iso.bmp")), BmpImage::Load(run.file("aniso.bmp"))};
}

TEST(Wendlow, ClientOf600By400PutsTheEdgesWhereEachModeSays) {
    const auto [iso, aniso] = ShootBothModes(600, 400);
    ExpectFigure(iso, 600, 400, true);
    ExpectFigure(aniso, 600, 400, false);
    // The numbers as the rules give them for 600 x 400.
    PixelCheck check(iso);
    // Literal edges that do not depend on ExpectFigure's arithmetic: 50 * 0.4 = 20 and 950 * 0.4 =
    // 380, and further down 50 * 0.6 = 30 and 950 * 0.6 = 570.
    for (int edge : {20, 380}) {
        check.expect(edge, 200, kRed, "isotropic vertical edge");
        check.expect(200, edge, kRed, "isotropic horizontal edge");
    }
    PixelCheck anisoCheck(aniso);
    for (int edge : {30, 570}) anisoCheck.expect(edge, 200, kRed, "anisotropic vertical edge");
    for (int edge : {20, 380}) anisoCheck.expect(300, edge, kRed, "anisotropic horizontal edge");
}

TEST(Wendlow, ASquareClientGivesTheSamePictureInBothModes) {
    const auto [iso, aniso] = ShootBothModes(400, 400);
    ExpectFigure(iso, 400, 400, true);
    // The sizes must match before the loop reads both images at the same coordinates.
    ASSERT_EQ(aniso.width(), 400);
    ASSERT_EQ(aniso.height(), 400);
    int different = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) different += iso.at(x, y) != aniso.at(x, y);
    EXPECT_EQ(different, 0);
}

TEST(Wendlow, AResizeIsFollowedByThePictureOfTheNewSize) {
    // The last size before each screenshot counts: 800 by 300 puts the isotropic edges at 15 and
    // 285, and 500 by 450 puts the anisotropic vertical ones at 25 and 475.
    const ProgramRun run = RunProgram(ResizeForClient(600, 400) + ResizeForClient(800, 300) +
                                      "screenshot iso.bmp\n"
                                      "menu Mode MM_ANISOTROPIC\n" +
                                      ResizeForClient(500, 450) + "screenshot aniso.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectFigure(BmpImage::Load(run.file("iso.bmp")), 800, 300, true);
    ExpectFigure(BmpImage::Load(run.file("aniso.bmp")), 500, 450, false);
}

TEST(Wendlow, ModePopupChecksTheCurrentModeOnly) {
    const ProgramRun run = RunProgram(
        "dump start.txt\n"
        "menu Mode MM_ANISOTROPIC\n"
        "dump aniso.txt\n"
        "menu Mode MM_ANISOTROPIC\n"
        "dump again.txt\n"
        "menu Mode MM_ISOTROPIC\n"
        "dump iso.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    struct Expected {
        const char* file;
        bool isotropic;
    };
    // The mode is chosen a second time before again.txt, where the mark must stay and not toggle
    // off.
    for (const Expected& e : {Expected{"start.txt", true}, Expected{"aniso.txt", false}, Expected{"again.txt", false},
                              Expected{"iso.txt", true}}) {
        const WindowDump dump = WindowDump::Load(run.file(e.file));
        // Fatal, because menus[1] is read next.
        ASSERT_EQ(dump.menus.size(), 3u) << e.file;
        EXPECT_EQ(dump.menus[1].text, "&Mode");
        const DumpItem* iso = dump.item(32771);
        const DumpItem* aniso = dump.item(32772);
        ASSERT_NE(iso, nullptr);
        ASSERT_NE(aniso, nullptr);
        EXPECT_EQ(iso->text, "MM_ISOTROPIC");
        EXPECT_EQ(aniso->text, "MM_ANISOTROPIC");
        EXPECT_EQ(iso->has("checked"), e.isotropic) << e.file;
        EXPECT_EQ(aniso->has("checked"), !e.isotropic) << e.file;
        EXPECT_FALSE(iso->has("grayed") || iso->has("disabled"));
        EXPECT_FALSE(aniso->has("grayed") || aniso->has("disabled"));
    }
}

TEST(Wendlow, TinyAndEmptyClientAreasPaintNothingAndDoNotCrash) {
    // Client heights of 0: the frame holds the caption, menu bar and edges only.
    const ProgramRun run = RunProgram("resize 300 " + std::to_string(19 + 2 * 4 + 19 + 2 * 2) +
                                      "\n"
                                      "screenshot empty.bmp frame\n"
                                      "menu Mode MM_ANISOTROPIC\n"
                                      "screenshot empty_aniso.bmp frame\n"
                                      "resize 0 0\n"
                                      "resize 1 1\n"
                                      "dump state.txt\n" +
                                      ResizeForClient(600, 400) + "screenshot back.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    for (const char* name : {"empty.bmp", "empty_aniso.bmp"}) {
        const BmpImage frame = BmpImage::Load(run.file(name));
        // The whole picture is counted, so red drawn over the caption or menu bar would fail too.
        int red = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) red += frame.at(x, y) == kRed;
        EXPECT_EQ(red, 0) << name;
    }
    // The mode chosen before the window shrank still holds, so the figure is expected anisotropic.
    ExpectFigure(BmpImage::Load(run.file("back.bmp")), 600, 400, false);
}

TEST(Wendlow, TheAboutBoxLinesRead) {
    ExpectAboutBoxLines(RunProgram(AboutBoxScript("Wendlow")), "Wendlow", true);
}

}  // namespace
