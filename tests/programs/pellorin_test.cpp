// Pellorin run headless: the mix-mode chart over khaki and over the red bars,
// the label cells, the left-button toggle, the About box and the menus.
#include <gtest/gtest.h>

#include "support/about_box.h"
#include "support/bmp_image.h"
#include "support/pellorin_chart.h"
#include "support/program_run.h"
#include "support/window_dump.h"

namespace {

using namespace programs_test;

using namespace programs_test::pellorin;

// Runs the program from short scripts, then compares screenshots with the reference chart and
// window dumps with the expected menus and About box. The flag given to ExpectChart says whether
// the red bars must show; the mouse tests use it to tell how the toggle moved from its starting
// state, without bars. Each test makes its own run, and those that load an output file assert the
// exit status first, so a failed run reports its error output instead of a missing file.
void ExpectViewSize(const BmpImage& image) {
    EXPECT_EQ(image.width(), kViewWidth);
    EXPECT_EQ(image.height(), kViewHeight);
}

ProgramRun RunProgram(const std::string& script) {
    return RunHeadless(PROGRAM_EXECUTABLE, script);
}

TEST(Pellorin, FirstDisplayIsTheChartWithoutBars) {
    const ProgramRun run = RunProgram("screenshot view.bmp client\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage view = BmpImage::Load(run.file("view.bmp"));
    ExpectViewSize(view);
    ExpectChart(view, false);
}

TEST(Pellorin, LeftClicksToggleTheBarsOnAndOff) {
    // The two clicks land at different points, so the toggle must not depend on where the button
    // is pressed.
    const ProgramRun run = RunProgram(
        "click left 300 150\n"
        "screenshot on.bmp\n"
        "click left 30 15\n"
        "screenshot off.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectChart(BmpImage::Load(run.file("on.bmp")), true);
    ExpectChart(BmpImage::Load(run.file("off.bmp")), false);
}

TEST(Pellorin, ADoubleClickTogglesOnce) {
    // Two toggles would cancel out and none would leave the chart as it started, so visible bars
    // mean the pair counted once.
    const ProgramRun run = RunProgram("dblclick left 250 100\nscreenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectChart(BmpImage::Load(run.file("view.bmp")), true);
}

TEST(Pellorin, TheRightButtonDoesNothing) {
    const ProgramRun run = RunProgram("click right 250 100\ndblclick right 100 100\nscreenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectChart(BmpImage::Load(run.file("view.bmp")), false);
}

TEST(Pellorin, MenusAreFileWithExitAloneAndHelp) {
    const ProgramRun run = RunProgram("dump state.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump dump = WindowDump::Load(run.file("state.txt"));
    // Asserted, not just expected, because the indexing below needs both menus to exist.
    ASSERT_EQ(dump.menus.size(), 2u);
    EXPECT_EQ(dump.menus[0].text, "&File");
    ASSERT_EQ(dump.menus[0].items.size(), 1u);
    EXPECT_EQ(dump.menus[0].items[0].id, 57665);
    EXPECT_EQ(dump.menus[0].items[0].text, "E&xit");
    EXPECT_EQ(dump.menus[1].text, "&Help");
    ASSERT_EQ(dump.menus[1].items.size(), 1u);
    EXPECT_EQ(dump.menus[1].items[0].id, 57664);
    EXPECT_EQ(dump.menus[1].items[0].text, "&About Pellorin...");
    ASSERT_FALSE(dump.windows.empty());
    EXPECT_EQ(dump.windows[0].caption, "Pellorin") << "a replaced style shows the program's title alone";
}

TEST(Pellorin, FileExitEndsWithStatusZero) {
    // The screenshot command would leave a file if the program kept running. The exit status alone
    // could not tell the menu command from a script that simply ran out.
    const ProgramRun run = RunProgram("menu File Exit\nscreenshot never.bmp\n");
    EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_FALSE(std::filesystem::exists(run.file("never.bmp"))) << "the script ends with the program";
}

void ExpectAboutBox(const WindowDump& dump) {
    const DumpWindow* about = dump.window("About Pellorin");
    ASSERT_NE(about, nullptr) << "no About box";
    EXPECT_TRUE(about->flags.contains("active"));
    ASSERT_EQ(about->controls.size(), 5u);
    const DumpControl* version = about->control("Pellorin Version 1.0");
    ASSERT_NE(version, nullptr);
    const DumpControl* ok = about->control("OK");
    ASSERT_NE(ok, nullptr);
    // 1 is IDOK, the command that Enter sends through the default button.
    EXPECT_EQ(ok->id, 1);
    EXPECT_TRUE(ok->flags.contains("default"));
    int texts = 0;
    // Static controls share the id -1, so they are counted by having text; one without text, such
    // as an icon, does not count.
    for (const DumpControl& c : about->controls)
        if (c.id == -1 && !c.text.empty()) ++texts;
    EXPECT_GE(texts, 3) << "version, legal notice and author lines";
}

class PellorinAboutBox : public ::testing::TestWithParam<const char*> {};

TEST_P(PellorinAboutBox, OpensOverTheViewAndEndsLeavingItUnchanged) {
    // The parameter is the key command that ends the box. It has to stand between the two dumps,
    // so that the first catches the box open and the second shows it gone.
    const ProgramRun run = RunProgram(std::string("menu Help \"About Pellorin...\"\n"
                                                  "dump open.txt\n") +
                                      GetParam() +
                                      "\n"
                                      "dump closed.txt\n"
                                      "screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectAboutBox(WindowDump::Load(run.file("open.txt")));
    EXPECT_EQ(WindowDump::Load(run.file("closed.txt")).window("About Pellorin"), nullptr);
    ExpectChart(BmpImage::Load(run.file("view.bmp")), false);
}

TEST(Pellorin, TheAboutBoxLinesRead) {
    ExpectAboutBoxLines(RunProgram(AboutBoxScript("Pellorin")), "Pellorin", true);
}

// Covers the default button, cancelling and the system close key, each as a test of its own.
INSTANTIATE_TEST_SUITE_P(Endings, PellorinAboutBox, ::testing::Values("key Enter", "key Escape", "key F4 alt"));

}  // namespace
