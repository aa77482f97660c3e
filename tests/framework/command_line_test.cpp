// The framework's command-line parser, over the arguments the platform leaves.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/command_line.h"
#include "test_app.h"

namespace {

// One row of the table: the arguments and what the parser must make of them. The arguments leave
// out the program's name, so {"picture.bmp"} already opens that file. Rows are filled by position,
// and the four strings in the middle would swap without a compile error if the fields were
// reordered.
struct CommandLineCase {
    std::vector<std::string> args;
    int command;
    std::string file;
    std::string printer;
    std::string driver;
    std::string port;
    bool embedded;
    bool automated;
};

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

// The arguments reach the parser through the kernel's command line rather than as a parameter, so
// they must be set before ParseCommandLine. Each case parses into a fresh CCommandLineInfo, so
// nothing carries over from the row before.
TEST_P(CommandLineTable, ParsesAsTheFrameworkDoes) {
    const CommandLineCase& c = GetParam();
    gdisuite::kernel::SetCommandLine(c.args);
    CCommandLineInfo info;
    framework_test::App().ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName.str(), c.file);
    EXPECT_EQ(info.m_strPrinterName.str(), c.printer);
    EXPECT_EQ(info.m_strDriverName.str(), c.driver);
    EXPECT_EQ(info.m_strPortName.str(), c.port);
    EXPECT_EQ(info.m_bRunEmbedded != FALSE, c.embedded);
    EXPECT_EQ(info.m_bRunAutomated != FALSE, c.automated);
    // The splash flag has no column because it follows from the two before it: {"/embedding",
    // "a.txt"} opens a file like a plain start, yet expects no splash.
    EXPECT_EQ(info.m_bShowSplash != FALSE, !c.embedded && !c.automated);
}

constexpr int kNew = CCommandLineInfo::FileNew;
constexpr int kOpen = CCommandLineInfo::FileOpen;
constexpr int kPrint = CCommandLineInfo::FilePrint;
constexpr int kPrintTo = CCommandLineInfo::FilePrintTo;
constexpr int kDde = CCommandLineInfo::FileDDE;
constexpr int kUnregister = CCommandLineInfo::AppUnregister;

// A file name turns FileNew into FileOpen but leaves a print command as it is. The first plain
// word is the file and a later one does not replace it, as "-x a.txt b.txt" shows; under -pt the
// next words fill printer, driver and port in that order, and those not given stay empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTable,
    ::testing::Values(
        CommandLineCase{{}, kNew, "", "", "", "", false, false},
        CommandLineCase{{"picture.bmp"}, kOpen, "picture.bmp", "", "", "", false, false},
        CommandLineCase{{"/p", "file.txt"}, kPrint, "file.txt", "", "", "", false, false},
        CommandLineCase{{"-pt", "file.txt", "printer", "driver", "port"},
                        kPrintTo,
                        "file.txt",
                        "printer",
                        "driver",
                        "port",
                        false,
                        false},
        CommandLineCase{{"/dde"}, kDde, "", "", "", "", false, false},
        CommandLineCase{{"/Unregister"}, kUnregister, "", "", "", "", false, false},
        CommandLineCase{{"/unregserver"}, kUnregister, "", "", "", "", false, false},
        CommandLineCase{{"-UNREGISTER"}, kUnregister, "", "", "", "", false, false},
        CommandLineCase{{"-Embedding"}, kNew, "", "", "", "", true, false},
        CommandLineCase{{"/Automation"}, kNew, "", "", "", "", false, true},
        CommandLineCase{{"/embedding", "a.txt"}, kOpen, "a.txt", "", "", "", true, false},
        // "p", "pt" and "dde" are matched exactly: other cases are switches that do nothing.
        CommandLineCase{{"/P", "file.txt"}, kOpen, "file.txt", "", "", "", false, false},
        CommandLineCase{{"-DDE"}, kNew, "", "", "", "", false, false},
        CommandLineCase{{"-PT", "a.txt"}, kOpen, "a.txt", "", "", "", false, false},
        // The other four in any case, as --help says with /unregister and /EMBEDDING.
        CommandLineCase{{"/EMBEDDING"}, kNew, "", "", "", "", true, false},
        CommandLineCase{{"-aUtOmAtIoN"}, kNew, "", "", "", "", false, true},
        // A print switch without a file parses; ProcessShellCommand says a file is needed.
        CommandLineCase{{"/p"}, kPrint, "", "", "", "", false, false},
        CommandLineCase{{"-pt"}, kPrintTo, "", "", "", "", false, false},
        // A '/' that names no switch starts an absolute path.
        CommandLineCase{{"/home/user/file.txt"}, kOpen, "/home/user/file.txt", "", "", "", false, false},
        CommandLineCase{{"/p", "/home/user/file.txt"}, kPrint, "/home/user/file.txt", "", "", "", false, false},
        CommandLineCase{{"-x", "a.txt", "b.txt"}, kOpen, "a.txt", "", "", "", false, false},
        CommandLineCase{{"-pt", "a.txt", "printer"}, kPrintTo, "a.txt", "printer", "", "", false, false}));

// Names are passed without their leading '-' or '/'. Case is ignored here even for "PT", which the
// parser does not act on: that fits the "/P" row above, where the word is dropped and not taken
// for a path.
TEST(FrameworkSwitch, NamesOnlyTheFrameworksOwn) {
    for (const char* name : {"p", "PT", "dde", "Unregister", "UNREGSERVER", "embedding", "Automation"}) {
        EXPECT_TRUE(AfxIsFrameworkSwitch(name)) << name;
    }
    // The whole name must match: "pp" and "d" only resemble switches, and "home/user" is what
    // remains of an absolute path once its '/' is off.
    for (const char* name : {"home/user", "tmp", "", "pp", "d"}) EXPECT_FALSE(AfxIsFrameworkSwitch(name)) << name;
}

}  // namespace
