// The shell's services through the real programs: the registry shared by many
// processes at once, a damaged registry file, unregistering, the recent-file
// list across runs, Save and Save As on an existing file, and the file dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/window_dump.h"

namespace {

using namespace programs_test;
namespace fs = std::filesystem;

// Runs the built executables without a display and judges them by what they leave behind: the
// registry text, window dumps, exit status and documents. Most tests make a scratch folder, pass a
// script of keys and dump commands to RunHeadlessIn, then load the dumps. State passes between
// runs only through registry.reg in that folder, so the order of runs within a test matters. The
// concurrency test uses Start instead, as it needs processes that overlap. This constant has an
// opening bracket but no closing one, so it can match the shared key or be extended with a
// program's name.
const std::string kAppKey = "[HKEY_CURRENT_USER\\Software\\Local AppWizard-Generated Applications";

std::string ReadText(const fs::path& path) {
    // Binary mode keeps each byte as stored, which the byte-for-byte comparisons need. A file that
    // cannot be opened gives an empty string, so a missing file shows up as a failed search or
    // comparison.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Program {
    const char* name;
    const char* executable;
};
// The order matters to the concurrency test, which picks programs by index modulo 8.
const Program kPrograms[] = {{"Pellorin", PELLORIN_EXECUTABLE}, {"Vastrel", VASTREL_EXECUTABLE},
                             {"Quombit", QUOMBIT_EXECUTABLE},   {"Dorvane", DORVANE_EXECUTABLE},
                             {"Skelmir", SKELMIR_EXECUTABLE},   {"Brunvik", BRUNVIK_EXECUTABLE},
                             {"Ostrelan", OSTRELAN_EXECUTABLE}, {"Wendlow", WENDLOW_EXECUTABLE}};

// Starts `executable --headless [file]` in `folder` with the given registry file; returns its pid.
pid_t Start(const std::string& executable, const fs::path& folder, const fs::path& registry, const std::string& file) {
    const pid_t pid = fork();
    // The folder and environment change only in the child, so the test process and later children
    // are unaffected. If chdir or exec fails, _exit ends the child with 127 without running the
    // test program's own cleanup or going on with its tests, and the parent sees a nonzero status.
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("GDISUITE_REGISTRY", registry.c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (file.empty())
            execl(executable.c_str(), executable.c_str(), "--headless", static_cast<char*>(nullptr));
        else
            execl(executable.c_str(), executable.c_str(), "--headless", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

TEST(ShellServices, SixteenProcessesAtOnceLoseNoProgramsSettings) {
    const fs::path folder = ScratchFolder("gdisuite-concurrent");
    const fs::path registry = folder / "registry.reg";
    std::vector<pid_t> pids;
    std::vector<std::string> files;
    for (int i = 0; i < 16; ++i) {
        // Each program runs twice, as i and i + 8: Pellorin opens Pellorin-0.txt and
        // Pellorin-8.txt. That makes both different programs and two copies of the same one
        // compete for the registry file.
        const Program& program = kPrograms[i % 8];
        const fs::path file = folder / (std::string(program.name) + "-" + std::to_string(i) + ".txt");
        std::ofstream(file) << "opened by " << program.name << "\n";
        files.push_back(file.string());
        // No waiting inside this loop, or the processes would run one after another and never
        // compete.
        pids.push_back(Start(program.executable, folder, registry, file.string()));
    }
    // All writers must have ended before the registry is read.
    for (pid_t pid : pids) EXPECT_EQ(WaitWithLimit(pid), 0);
    const std::string text = ReadText(registry);
    // Calling rfind with position 0 can only match at the start, so this is a prefix test.
    ASSERT_EQ(text.rfind("REGEDIT4", 0), 0u) << "the file parses from its first line";
    for (int i = 0; i < 8; ++i) {
        const std::string name = kPrograms[i].name;
        std::string recentKey = kAppKey;
        recentKey += "\\";
        recentKey += name;
        recentKey += "\\Recent File List]";
        EXPECT_NE(text.find(recentKey), std::string::npos) << name;
        // Both instances of a program ran; the one that ended last wrote its file first.
        const bool either = text.find("\"File1\"=\"" + files[i] + "\"") != std::string::npos ||
                            text.find("\"File1\"=\"" + files[i + 8] + "\"") != std::string::npos;
        // Which copy writes last is a matter of timing, so either file is accepted as File1;
        // losing both is the failure.
        EXPECT_TRUE(either) << name << "'s recent file";
    }
    for (const std::string& file : files) EXPECT_NE(ReadText(file).find("opened by"), std::string::npos);
}

TEST(ShellServices, ADamagedRegistryFileIsKeptAsideAndTheProgramStarts) {
    const fs::path folder = ScratchFolder("gdisuite-damaged");
    // Three kinds of damage: a key without its closing bracket, a dword that is not hexadecimal
    // and a string without its closing quote.
    const std::string damaged = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\n\"broken\"=dword:zz\n\"unterminated\n";
    std::ofstream(folder / "registry.reg") << damaged;
    const ProgramRun run = RunHeadlessIn(folder, PELLORIN_EXECUTABLE, "quit\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_FALSE(run.errorOutput.empty()) << "the user is told";
    // Set by the loop below only when a file whose name starts with registry.reg.bad- holds the
    // damaged text unchanged. What follows the prefix is left open.
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("registry.reg.bad-", 0) == 0)
            keptAside = ReadText(entry.path()) == damaged;
    EXPECT_TRUE(keptAside);
    // A fresh registry file must have replaced the damaged one, with this program's key in it.
    EXPECT_NE(ReadText(folder / "registry.reg").find(kAppKey + "\\Pellorin]"), std::string::npos);
}

TEST(ShellServices, UnregisterRemovesTheKeysAndWritesNothingBack) {
    const fs::path folder = ScratchFolder("gdisuite-unregister");
    // Both programs run once first, so that there are keys to remove and one that must stay.
    ASSERT_EQ(RunHeadlessIn(folder, PELLORIN_EXECUTABLE, "quit\n").exitStatus, 0);
    ASSERT_EQ(RunHeadlessIn(folder, WENDLOW_EXECUTABLE, "quit\n").exitStatus, 0);
    // The dump comes before Enter, because Enter closes the message box that the dump has to show.
    ProgramRun run = RunHeadlessIn(folder, PELLORIN_EXECUTABLE, "dump box.txt\nkey Enter\n", {"/Unregister"});
    const WindowDump box = WindowDump::Load(run.file("box.txt"));
    ASSERT_FALSE(box.windows.empty()) << "a message box says so";
    std::string text = ReadText(folder / "registry.reg");
    // Without a closing bracket the search also finds subkeys such as the recent-file list. As the
    // program has ended by now, a match would also reveal settings written back on exit.
    EXPECT_EQ(text.find(kAppKey + "\\Pellorin"), std::string::npos);
    EXPECT_NE(text.find(kAppKey + "\\Wendlow]"), std::string::npos) << "another program's key stays";

    // Uses the other spelling of the switch, with a dash, so both forms are covered.
    run = RunHeadlessIn(folder, WENDLOW_EXECUTABLE, "key Enter\n", {"-unregserver"});
    text = ReadText(folder / "registry.reg");
    EXPECT_EQ(text.find(kAppKey), std::string::npos) << "the last program's key takes the shared key with it";
}

TEST(ShellServices, TheRecentFileListSurvivesARestartInQuombitsMenu) {
    const fs::path folder = ScratchFolder("gdisuite-recent");
    const fs::path file = folder / "picture-notes.txt";
    std::ofstream(file) << "notes\n";
    // The first run has no file and an empty registry, the second opens a file, and the third has
    // no argument again. Whatever the third run's menu shows can therefore only have come from the
    // registry.
    ProgramRun run = RunHeadlessIn(folder, QUOMBIT_EXECUTABLE, "key Enter\ndump first.txt\n");
    const WindowDump first = WindowDump::Load(run.file("first.txt"));
    ASSERT_NE(first.item(57616), nullptr);
    EXPECT_TRUE(first.item(57616)->has("grayed")) << "the place-holder while the list is empty";

    run = RunHeadlessIn(folder, QUOMBIT_EXECUTABLE, "key Enter\ndump opened.txt\n", {file.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(WindowDump::Load(run.file("opened.txt")).windows.at(0).caption, "Quombit") << "a replaced style";

    run = RunHeadlessIn(folder, QUOMBIT_EXECUTABLE, "key Enter\ndump again.txt\n");
    const WindowDump again = WindowDump::Load(run.file("again.txt"));
    // 57616 is the place-holder's id too, so the first recent file takes over that entry instead
    // of adding one.
    const DumpItem* entry = again.item(57616);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->has("grayed"));
    EXPECT_EQ(entry->text.rfind("&1 ", 0), 0u) << entry->text;
    EXPECT_NE(entry->text.find("picture-notes.txt"), std::string::npos) << entry->text;
    // The "&1 " in front takes 3 characters, so the limit is 33. The file name alone has 17 and
    // fits whole; the shortening has to come out of the folder part.
    EXPECT_LE(entry->text.size(), 3u + 30u) << "shortened to 30 characters";
}

TEST(ShellServices, SaveAndSaveAsLeaveAnExistingFileByteForByte) {
    const fs::path folder = ScratchFolder("gdisuite-save");
    const fs::path file = folder / "kept.bin";
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty. The zero and 0xFF bytes would reveal a save that passed the contents through text
    // handling.
    const std::string bytes("\x00\x01 binary \xFF contents\n", 21);
    std::ofstream(file, std::ios::binary) << bytes;
    // Save runs first, then Save As with the file's own name typed in, so both write paths meet a
    // target that already exists.
    const ProgramRun run = RunHeadlessIn(folder, OSTRELAN_EXECUTABLE,
                                         "dump opened.txt\nkey S ctrl\nmenu File \"Save As...\"\ntype kept.bin\n"
                                         "key Enter\ndump saved.txt\n",
                                         {file.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(WindowDump::Load(run.file("opened.txt")).windows.at(0).caption, "kept.bin - Ostrelan");
    EXPECT_EQ(ReadText(file), bytes);
}

// The current folder is the dialog's first static text.
std::string FolderShown(const WindowDump& dump) {
    const DumpWindow* dialog = dump.window("Open");
    if (!dialog) return "(no dialog)";
    for (const DumpControl& c : dialog->controls)
        if (c.className == "Static" && !c.text.empty() && c.text[0] == '/') return c.text;
    return "(no folder)";
}

TEST(ShellServices, TheOpenDialogEntersAFolderGoesUpPicksAFileOrCancels) {
    const fs::path folder = ScratchFolder("gdisuite-dialog");
    fs::create_directory(folder / "inner");
    std::ofstream(folder / "inner" / "deep.txt") << "x\n";
    // One run covers the whole sequence, and each dump records the state just after a step. The
    // dialog stays open through the folder changes until Escape, then is opened a second time to
    // pick a file by a relative path.
    const ProgramRun run = RunHeadlessIn(folder, OSTRELAN_EXECUTABLE,
                                         "menu File Open...\ndump top.txt\n"
                                         "type inner\nkey Enter\ndump inner.txt\n"
                                         "type ..\nkey Enter\ndump up.txt\n"
                                         "key Escape\ndump cancelled.txt\n"
                                         "menu File Open...\ntype inner/deep.txt\nkey Enter\ndump picked.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const std::string top = FolderShown(WindowDump::Load(run.file("top.txt")));
    // Compared with the folder the dialog showed at first, not with the scratch path. It also
    // guards the next check: had no folder been found, top + "/inner" could not match anything
    // FolderShown returns.
    EXPECT_EQ(FolderShown(WindowDump::Load(run.file("inner.txt"))), top + "/inner") << "a typed folder is entered";
    EXPECT_EQ(FolderShown(WindowDump::Load(run.file("up.txt"))), top) << "\"..\" goes up";
    const WindowDump cancelled = WindowDump::Load(run.file("cancelled.txt"));
    EXPECT_EQ(cancelled.window("Open"), nullptr);
    EXPECT_EQ(cancelled.windows.at(0).caption, "Untitled - Ostrelan") << "cancel opens nothing";
    const WindowDump picked = WindowDump::Load(run.file("picked.txt"));
    EXPECT_EQ(picked.window("Open"), nullptr);
    EXPECT_EQ(picked.windows.at(0).caption, "deep.txt - Ostrelan") << "the picked file is opened";
}

}  // namespace
