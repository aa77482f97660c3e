// Start-up and the main frame as the shell makes them: the frame's outer size
// and caption per program, the command line (no argument, an existing file, a
// missing file, the print switch) and the registry key left behind.
#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <iterator>
#include <string>

#include "support/bmp_image.h"
#include "support/program_run.h"
#include "support/window_dump.h"

namespace {

using namespace programs_test;

// Runs each program headless with a short script and optional command-line arguments, then judges
// it from outside by its exit status, its output and the files the run leaves behind. The script
// decides which files there are: its screenshot and dump commands name the picture and window list
// that are loaded back through run.file. Size and caption are checked once per program through a
// parameterized fixture, while the remaining tests mostly drive one program as an example. Tests
// of refused start-ups first rule out a main frame and then look for the message box in the same
// dump.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row of the parameter table. The name also becomes the suffix of the test's name, so it must
// be unique and made of letters and digits only, as GoogleTest requires.
struct Frame {
    const char* name;
    const char* executable;
    const char* caption;
    int outerWidth, outerHeight;
    int border;  // fixed frame 3, sizing frame 4
};

// Test names and messages show the case by its name.
void PrintTo(const Frame& value, std::ostream* out) {
    *out << value.name;
}

// The frame's surface is its outer size less the caption (19) and the border on each side.
class MainFrame : public ::testing::TestWithParam<Frame> {};

// Worked out for Pellorin: 510 x 380 with a border of 3 gives a surface of 510 - 6 = 504 by 380 -
// 19 - 6 = 355. For Brunvik the wider border of 4 gives 760 by 549.
TEST_P(MainFrame, HasItsOuterSizeAndCaption) {
    const Frame& f = GetParam();
    const ProgramRun run = RunHeadless(f.executable, "screenshot frame.bmp frame\ndump state.txt\n");
    // Fatal, because a run that failed may have left neither of the two files that are loaded
    // next.
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage frame = BmpImage::Load(run.file("frame.bmp"));
    EXPECT_EQ(frame.width(), f.outerWidth - 2 * f.border);
    EXPECT_EQ(frame.height(), f.outerHeight - 19 - 2 * f.border);
    const WindowDump dump = WindowDump::Load(run.file("state.txt"));
    // Must hold before windows[0] is read below; with an empty list that access would be out of
    // range.
    ASSERT_EQ(dump.windows.size(), 1u) << "one main window";
    EXPECT_EQ(dump.windows[0].caption, f.caption);
}

// Headless, the system's default frame is 768 x 576.
INSTANTIATE_TEST_SUITE_P(Shell, MainFrame,
                         ::testing::Values(Frame{"Pellorin", PELLORIN_EXECUTABLE, "Pellorin", 510, 380, 3},
                                           Frame{"Dorvane", DORVANE_EXECUTABLE, "Dorvane", 510, 348, 3},
                                           Frame{"Brunvik", BRUNVIK_EXECUTABLE, "Untitled - Brunvik", 768, 576, 4},
                                           Frame{"Ostrelan", OSTRELAN_EXECUTABLE, "Untitled - Ostrelan", 768, 576, 4},
                                           Frame{"Wendlow", WENDLOW_EXECUTABLE, "Untitled - Wendlow", 768, 576, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, VersionComesFromTheVersionBlock) {
    // Each executable is paired with the name it has to print in front of its version.
    const std::pair<const char*, const char*> programs[] = {{PELLORIN_EXECUTABLE, "Pellorin"},
                                                            {DORVANE_EXECUTABLE, "Dorvane"},
                                                            {BRUNVIK_EXECUTABLE, "Brunvik"},
                                                            {OSTRELAN_EXECUTABLE, "Ostrelan"},
                                                            {WENDLOW_EXECUTABLE, "Wendlow"}};
    // The checks in the loop are non-fatal, so one wrong program does not hide the results of
    // those after it.
    for (const auto& [executable, name] : programs) {
        const ProgramRun run = RunHeadless(executable, "quit\n", {"--version"});
        EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
        // The whole output is compared, newline included, so an extra line or a missing line end
        // fails too.
        EXPECT_EQ(run.output, std::string(name) + " 1.0.0.1\n");
    }
}

TEST(StartUp, WritesTheProgramsRegistryKey) {
    const ProgramRun run = RunHeadless(PELLORIN_EXECUTABLE, "quit\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // The closing bracket is part of the text searched for, so a subkey of Pellorin does not pass
    // for the key itself. The doubled backslashes are C++ escapes and stand for single ones in the
    // file.
    EXPECT_NE(ReadText(run.file("registry.reg"))
                  .find("[HKEY_CURRENT_USER\\Software\\Local AppWizard-Generated Applications\\Pellorin]"),
              std::string::npos);
}

TEST(StartUp, AnExistingFileGivesItsTitleAndTheFirstRecentFile) {
    const std::filesystem::path folder = ScratchFolder("gdisuite-startup");
    const std::filesystem::path file = folder / "notes.txt";
    // The stream is a temporary: it is closed at the end of this statement, so the text is on disk
    // before the program starts.
    std::ofstream(file) << "left as it is\n";
    const ProgramRun run = RunHeadless(OSTRELAN_EXECUTABLE, "dump state.txt\n", {file.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump dump = WindowDump::Load(run.file("state.txt"));
    ASSERT_EQ(dump.windows.size(), 1u);
    EXPECT_EQ(dump.windows[0].caption, "notes.txt - Ostrelan");
    // The path goes into the pattern unescaped. That fits a path with forward slashes; a backslash
    // or quote would be written escaped in a .reg string and would not be found this way.
    EXPECT_NE(ReadText(run.file("registry.reg")).find("\"File1\"=\"" + file.string() + "\""), std::string::npos);
    // Read again only after the program has ended, so a write made while it closes would show as
    // well.
    EXPECT_EQ(ReadText(file), "left as it is\n") << "nothing is written to the opened file";
}

// Start-ups that end without a main window: each main frame's caption ends in
// " - Ostrelan"; a message box has the program's name alone.
void ExpectNoMainFrame(const ProgramRun& run) {
    // No dump counts as no window and passes. A test that also expects a message box loads the
    // file itself afterwards.
    if (!std::filesystem::exists(run.file("state.txt"))) return;
    for (const DumpWindow& w : WindowDump::Load(run.file("state.txt")).windows)
        EXPECT_EQ(w.caption.find(" - Ostrelan"), std::string::npos) << "a main frame: " << w.caption;
}

TEST(StartUp, AMissingFileIsReportedAndNoFrameIsShown) {
    const ProgramRun run = RunHeadless(OSTRELAN_EXECUTABLE, "dump state.txt\n", {"/nonexistent/missing.txt"});
    // Two separate conditions: the status may be neither 0 nor 2, and only the second prints the
    // program's error output when it fails.
    EXPECT_NE(run.exitStatus, 0) << "start-up ends";
    EXPECT_NE(run.exitStatus, 2) << run.errorOutput;
    ExpectNoMainFrame(run);
    const WindowDump dump = WindowDump::Load(run.file("state.txt"));
    // The box is found by its caption, which is the bare program name; a main frame would have a
    // document title in front of it.
    const DumpWindow* box = dump.window("Ostrelan");
    ASSERT_NE(box, nullptr) << "the framework's message box";
    bool named = false;
    // One control holding the file name is enough. Only the last part of the path is searched for,
    // so the wording around it is left open.
    for (const DumpControl& c : box->controls) named = named || c.text.find("missing.txt") != std::string::npos;
    EXPECT_TRUE(named) << "the message names the file";
}

TEST(StartUp, ThePrintSwitchEndsWithoutShowingAWindow) {
    const std::filesystem::path folder = ScratchFolder("gdisuite-startup");
    std::ofstream(folder / "present.txt") << "x\n";
    const ProgramRun run =
        RunHeadless(OSTRELAN_EXECUTABLE, "dump state.txt\n", {"-p", (folder / "present.txt").string()});
    // Status 0 is accepted here, unlike in the missing-file test, since the file to print does
    // exist.
    EXPECT_NE(run.exitStatus, 2) << run.errorOutput;
    ExpectNoMainFrame(run);
}

TEST(StartUp, AFolderGivenAsTheFileSaysItIsAFolder) {
    const std::filesystem::path folder = ScratchFolder("gdisuite-startup");
    const ProgramRun run = RunHeadless(OSTRELAN_EXECUTABLE, "dump state.txt\n", {folder.string()});
    EXPECT_NE(run.exitStatus, 0) << "start-up ends";
    ExpectNoMainFrame(run);
    const WindowDump dump = WindowDump::Load(run.file("state.txt"));
    const DumpWindow* box = dump.window("Ostrelan");
    ASSERT_NE(box, nullptr);
    // The expected text begins with the folder's own path, followed by two fixed lines, with the
    // line breaks as part of the text.
    EXPECT_NE(box->control(folder.string() + "\nThis is a folder, not a file.\nPlease give the name of a file."),
              nullptr);
    // Comes last because the program needs the folder to exist while it runs, and its path is used
    // up to the check above.
    std::filesystem::remove_all(folder);
}

TEST(StartUp, APrintSwitchWithoutAFileSaysAFileIsNeeded) {
    // The switch is written with a slash here and with a dash in the test with a file, so both
    // prefixes are exercised.
    const ProgramRun run = RunHeadless(OSTRELAN_EXECUTABLE, "dump state.txt\n", {"/p"});
    EXPECT_NE(run.exitStatus, 0);
    ExpectNoMainFrame(run);
    const WindowDump dump = WindowDump::Load(run.file("state.txt"));
    const DumpWindow* box = dump.window("Ostrelan");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->control("Printing needs the name of a file: give it after the print switch."), nullptr);
}

// What --help says of the switches' letter case is what the parser does (the
// framework's command-line table holds the same cases).
TEST(StartUp, HelpStatesTheSwitchesLetterCaseAsTheParserTakesIt) {
    const ProgramRun run = RunHeadless(PELLORIN_EXECUTABLE, "", {"--help"});
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.output.find("(p, pt and dde in lower case only: /P, /PT, /DDE are ignored)"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("(these four in any case: /unregister, /EMBEDDING)"), std::string::npos) << run.output;
    // The closing parenthesis matters: the sentence expected just above contains "any case:"
    // without one, so both checks can hold for the same help text.
    EXPECT_EQ(run.output.find("any case):"), std::string::npos) << "no longer says every switch takes any case";
}

}  // namespace
