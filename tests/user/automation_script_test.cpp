// The automation script's line syntax and the screenshot file formats.
#include <gtest/gtest.h>
#include <windows.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "display/driver.h"
#include "user/automation/image_writer.h"
#include "user/automation/script_command.h"
#include "user/automation/window_dump.h"

namespace gdisuite::user::automation {
namespace {

using Kind = ScriptCommand::Kind;

// Tests the text side of automation: one script line in, one ScriptCommand out, and the files that
// the image writer makes from a surface. A line can end in three ways: a command, nothing for a
// blank or comment line, or a thrown ScriptError carrying the line number and a reason. Parse and
// ErrorOf wrap the first and last of these and pass fixed line numbers, 7 and 3, which the tests
// expect to get back. The image tests read the written bytes directly, and the last one provokes a
// write failure in a child process.
ScriptCommand Parse(const std::string& line) {
    auto command = ParseScriptLine(line, 7);
    EXPECT_TRUE(command.has_value()) << line;
    // A line that wrongly gives nothing yields a default command, so the caller's checks fail one
    // by one instead of reading an empty optional.
    return command.value_or(ScriptCommand{});
}

// An empty result means that no error was thrown, whether the line held a command or was blank.
std::string ErrorOf(const std::string& line) {
    try {
        ParseScriptLine(line, 3);
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line, 3);
        return error.reason;
    }
    return "";
}

TEST(AutomationScript, BlankAndCommentLinesAreSkipped) {
    // A lone "\r" is what an empty line of a file with CRLF line ends looks like after it is split
    // at "\n".
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        EXPECT_FALSE(ParseScriptLine(line, 1).has_value()) << '"' << line << '"';
    }
}

TEST(AutomationScript, MouseCommands) {
    struct Case {
        const char* line;
        Kind kind;
        ScriptCommand::Button button;
        int x, y;
    };
    // Beyond the verbs, the rows cover a trailing comment, a negative coordinate and leading
    // blanks.
    const Case cases[] = {
        {"click left 10 20", Kind::Click, ScriptCommand::Button::Left, 10, 20},
        {"click right 0 0 # trailing comment", Kind::Click, ScriptCommand::Button::Right, 0, 0},
        {"dblclick left 5 -3", Kind::DoubleClick, ScriptCommand::Button::Left, 5, -3},
        {"press right 100 200", Kind::Press, ScriptCommand::Button::Right, 100, 200},
        {"  release left 1 2", Kind::Release, ScriptCommand::Button::Left, 1, 2},
    };
    for (const Case& c : cases) {
        ScriptCommand command = Parse(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.button, c.button) << c.line;
        EXPECT_EQ(command.x, c.x) << c.line;
        EXPECT_EQ(command.y, c.y) << c.line;
        EXPECT_EQ(command.line, 7);
    }
}

TEST(AutomationScript, KeysWithModifiers) {
    ScriptCommand command = Parse("key x ctrl shift");
    EXPECT_EQ(command.kind, Kind::Key);
    // Letters are given in either case, but their virtual-key codes are the upper-case character
    // codes.
    EXPECT_EQ(command.vk, unsigned{'X'});
    EXPECT_EQ(command.modifiers, unsigned{display::ModCtrl | display::ModShift});
    EXPECT_EQ(Parse("key Backspace alt").modifiers, unsigned{display::ModAlt});

    struct Name {
        const char* name;
        unsigned vk;
    };
    // The last three rows are unknown names and give 0, which stands for no key. The function keys
    // checked go up to F12, and F13 is refused.
    const Name names[] = {{"7", '7'},
                          {"Tab", VK_TAB},
                          {"Enter", VK_RETURN},
                          {"Escape", VK_ESCAPE},
                          {"Delete", VK_DELETE},
                          {"Insert", VK_INSERT},
                          {"Home", VK_HOME},
                          {"End", VK_END},
                          {"Left", VK_LEFT},
                          {"Down", VK_DOWN},
                          {"F1", VK_F1},
                          {"F12", VK_F12},
                          {"F13", 0},
                          {"Foo", 0},
                          {"!", 0}};
    for (const Name& n : names) {
        EXPECT_EQ(VirtualKeyFromName(n.name), n.vk) << n.name;
    }
}

TEST(AutomationScript, TypeTakesTheRestOfTheLineExactly) {
    // Only the one blank after the word is a separator; the second blank and the trailing one
    // belong to the text.
    EXPECT_EQ(Parse("type  7 ").text, " 7 ");
    // The # is typed like any other character here, while in a mouse command it starts a comment.
    EXPECT_EQ(Parse("type \t-0\t# not a comment").text, "\t-0\t# not a comment");
    EXPECT_EQ(Parse("type").text, "");
    // A carriage return at the end is the one thing dropped, so scripts with CRLF line ends type
    // the same text.
    EXPECT_EQ(Parse("type abc\r").text, "abc");
}

TEST(AutomationScript, MenuTextsMayBeQuoted) {
    ScriptCommand command = Parse("menu Origins \"Set Viewport Origin...\"");
    EXPECT_EQ(command.kind, Kind::Menu);
    EXPECT_EQ(command.text, "Origins");
    EXPECT_EQ(command.item, "Set Viewport Origin...");
    EXPECT_EQ(Parse("menu \"&File\" E&xit").text, "&File");
    // Without the C++ escapes the line is: menu A "say \"hi\"". Inside quotes a backslash keeps
    // the next quote from closing the text.
    EXPECT_EQ(Parse("menu A \"say \\\"hi\\\"\"").item, "say \"hi\"");
}

TEST(AutomationScript, OtherCommands) {
    // Commands with a single number, such as command and sleep, carry it in x.
    EXPECT_EQ(Parse("command 57665").x, 57665);
    ScriptCommand resize = Parse("resize 640 480");
    EXPECT_EQ(resize.kind, Kind::Resize);
    EXPECT_EQ(resize.x, 640);
    EXPECT_EQ(resize.y, 480);
    EXPECT_EQ(Parse("sleep 250").x, 250);
    ScriptCommand shot = Parse("screenshot out.bmp frame");
    EXPECT_EQ(shot.text, "out.bmp");
    EXPECT_EQ(shot.target, ScriptCommand::Target::Frame);
    // The target may be left out, and the client area is then taken.
    EXPECT_EQ(Parse("screenshot a.png").target, ScriptCommand::Target::Client);
    EXPECT_EQ(Parse("screenshot a.png active").target, ScriptCommand::Target::Active);
    EXPECT_EQ(Parse("dump state.txt").kind, Kind::Dump);
    EXPECT_EQ(Parse("quit").kind, Kind::Quit);
}

TEST(AutomationScript, BadLinesSayWhy) {
    // The cases include missing, surplus and unknown words, an unclosed quote and numbers out of
    // range: 70000 does not fit a 16-bit command id, and 99999999999 does not fit an int.
    const char* bad[] = {"jump 1 2",
                         "click middle 1 2",
                         "click left 1",
                         "click left one 2",
                         "key",
                         "key Foo",
                         "key A meta",
                         "menu File",
                         "command -1",
                         "command 70000",
                         "resize 10",
                         "resize -1 5",
                         "sleep -5",
                         "screenshot",
                         "screenshot a b",
                         "dump",
                         "quit now",
                         "menu \"File Exit",
                         "click left 99999999999 1"};
    for (const char* line : bad) {
        EXPECT_FALSE(ErrorOf(line).empty()) << line;
    }
}

TEST(AutomationDump, EscapesQuotesBackslashesTabsAndNewlines) {
    // A real tab and a real newline each become a backslash and a letter, so a dumped text stays
    // on one line. The ampersand is left alone.
    EXPECT_EQ(EscapeDumpText("a\"b\\c\td\ne&f"), "a\\\"b\\\\c\\td\\ne&f");
}

std::vector<unsigned char> ReadAll(const std::string& path) {
    // Binary mode and stream-buffer iterators give the bytes unchanged; formatted reading would
    // skip whitespace.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AutomationImage, BmpIs24BitBottomUpWithPaddedRows) {
    gdi::Surface surface(4, 3, 0x00000000);
    surface.row(0)[1] = 0x00112233;  // top row of the area below
    surface.row(2)[3] = 0x00AABBCC;  // bottom row
    std::string path = ::testing::TempDir() + "automation_image.bmp";
    std::string error;
    // The area is left, top, width and height: columns 1 to 3 and all three rows, so column 0 is
    // left out.
    ASSERT_TRUE(WriteImage(path, surface, ImageArea{1, 0, 3, 3}, error)) << error;
    std::vector<unsigned char> bytes = ReadAll(path);
    const std::size_t rowBytes = 12;  // 3 pixels * 3 bytes, padded to 4
    // 54 is the 14-byte file header plus the 40-byte info header; with three rows of 12 bytes the
    // file has 90.
    ASSERT_EQ(bytes.size(), 54 + 3 * rowBytes);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(bytes[18], 3);  // width
    EXPECT_EQ(bytes[22], 3);  // height, positive: bottom row first
    EXPECT_EQ(bytes[28], 24);
    // Bottom row (surface row 2), third pixel of the area (x = 3): blue, green, red.
    EXPECT_EQ(bytes[54 + 6], 0xCC);
    EXPECT_EQ(bytes[54 + 7], 0xBB);
    EXPECT_EQ(bytes[54 + 8], 0xAA);
    // Top row (surface row 0) is last; its first pixel is surface x = 1.
    EXPECT_EQ(bytes[54 + 2 * rowBytes + 0], 0x33);
    // The last row starts at 54 + 24 = 78. Red is the third byte of a pixel, here 0x11 from
    // 0x00112233.
    EXPECT_EQ(bytes[54 + 2 * rowBytes + 2], 0x11);
    std::remove(path.c_str());
}

TEST(AutomationImage, PngHasItsSignatureAndAnAreaOutsideIsClipped) {
    gdi::Surface surface(5, 5, 0x00FF0000);
    std::string path = ::testing::TempDir() + "automation_image.png";
    std::string error;
    // The area starts at 3 on a surface of 5 and asks for 10, so 5 - 3 = 2 pixels remain each way.
    ASSERT_TRUE(WriteImage(path, surface, ImageArea{3, 3, 10, 10}, error)) << error;
    std::vector<unsigned char> bytes = ReadAll(path);
    // Fatal, since bytes up to index 23 are read below.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[2], 'N');
    // PNG stores numbers high byte first, so byte 19 is the lowest byte of the width and byte 23
    // that of the height.
    EXPECT_EQ(bytes[19], 2);  // IHDR width 2 (clipped to the surface)
    EXPECT_EQ(bytes[23], 2);
    EXPECT_FALSE(WriteImage("/nonexistent-folder/x.png", surface, ImageArea{0, 0, 1, 1}, error));
    std::remove(path.c_str());
}

// The system's reason when the file system refuses the bytes: a child process
// whose files may not grow beyond 64 bytes writes a picture of many more.
TEST(AutomationImage, AFailedWriteGivesTheSystemsReason) {
    std::string folder = (std::filesystem::temp_directory_path() / "gdisuite-image-XXXXXX").string();
    // mkdtemp replaces the X's in place, so folder holds the real name from here on.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    gdi::Surface surface(64, 64, 0);
    // Noise hardly compresses. A plain surface could shrink to a very small PNG, while this one
    // stays far above the 64-byte limit.
    std::uint32_t noise = 12345;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) surface.row(y)[x] = noise = noise * 1103515245u + 12345u;
    }
    for (const char* name : {"/view.png", "/view.bmp"}) {
        const std::string path = folder + name;
        // The limit is set in a child because it applies to the whole process and would hamper the
        // tests that follow.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG,
            // whose text is the "File too large" expected below.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64, 64};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::string error;
            const bool written = WriteImage(path, surface, ImageArea{0, 0, 64, 64}, error);
            // The child reports its verdict as its exit status. _exit leaves at once, without
            // running exit handlers or flushing stdio buffers copied from the parent.
            _exit(!written && error == "cannot write '" + path + "': File too large" ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // WIFEXITED comes first, because a child killed by a signal has no exit status to read.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gdisuite::user::automation
