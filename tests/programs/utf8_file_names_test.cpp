// File names as Linux writes them, in UTF-8, through a program's Open dialog,
// its caption, its recent-file menu and its files on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/program_run.h"
#include "support/window_dump.h"

namespace programs_test {
namespace {

const std::string kCafe = "caf\xc3\xa9 \xc3\xbc.txt";  // café ü.txt
const std::string kSaved = "ne\xc3\xbc \xc3\x9f.txt";  // neü ß.txt
const std::string kProgram = " - Ostrelan";

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The main frame's caption shows `name`, and the recent-file menu lists it first.
void ExpectShownAsLatest(const WindowDump& dump, const std::string& name) {
    ASSERT_FALSE(dump.windows.empty());
    EXPECT_EQ(dump.windows[0].caption, name + kProgram);
    const DumpItem* first = dump.item(57616);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "&1 " + name);
}

// A scratch folder holding "café ü.txt", removed with the fixture.
class Utf8FileNames : public ::testing::Test {
protected:
    Utf8FileNames() : folder(ScratchFolder("utf8-names")), owner(folder) {
        std::ofstream(folder / kCafe, std::ios::binary) << "kept";
    }

    const std::filesystem::path folder;
    const ScratchFolderOwner owner;
};

TEST_F(Utf8FileNames, OpenedAndSavedThroughTheDialogTheyReadRightInCaptionAndMenu) {
    const ProgramRun run = RunHeadlessIn(folder, PROGRAM_EXECUTABLE,
                                         "menu File Open...\n"
                                         "type " +
                                             kCafe +
                                             "\n"
                                             "key Enter\n"
                                             "dump opened.txt\n"
                                             "menu File \"Save As...\"\n"
                                             "type " +
                                             kSaved +
                                             "\n"
                                             "key Enter\n"
                                             "dump saved.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;

    ExpectShownAsLatest(WindowDump::Load(run.file("opened.txt")), kCafe);

    const WindowDump saved = WindowDump::Load(run.file("saved.txt"));
    ExpectShownAsLatest(saved, kSaved);
    const DumpItem* older = saved.item(57617);
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->text, "&2 " + kCafe);

    // Opening reads nothing away; Save As makes the new, empty file under its UTF-8 name.
    EXPECT_EQ(Contents(folder / kCafe), "kept");
    ASSERT_TRUE(std::filesystem::exists(folder / kSaved));
    EXPECT_EQ(std::filesystem::file_size(folder / kSaved), 0u);
}

TEST_F(Utf8FileNames, TheOpenDialogListsTheNameAsItStands) {
    // The list holds [..] and then the files in order: the second entry is the
    // name, and choosing it puts it into the name edit.
    const ProgramRun run = RunHeadlessIn(folder, PROGRAM_EXECUTABLE,
                                         "menu File Open...\n"
                                         "key Tab\n"
                                         "key Down\n"
                                         "key Down\n"
                                         "dump dialog.txt\n"
                                         "key Escape\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump dump = WindowDump::Load(run.file("dialog.txt"));
    const DumpWindow* dialog = dump.window("Open");
    ASSERT_NE(dialog, nullptr);
    bool found = false;
    for (const DumpControl& control : dialog->controls) {
        if (control.className == "Edit") {
            EXPECT_EQ(control.text, kCafe);
            found = true;
        }
    }
    EXPECT_TRUE(found) << "the dialog has no name edit";
}

TEST_F(Utf8FileNames, ANameOnTheCommandLineOpens) {
    const ProgramRun run = RunHeadlessIn(folder, PROGRAM_EXECUTABLE, "dump state.txt\n", {(folder / kCafe).string()});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectShownAsLatest(WindowDump::Load(run.file("state.txt")), kCafe);
}

}  // namespace
}  // namespace programs_test
