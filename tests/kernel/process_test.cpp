// The process: module handle and file name, command line, start-up data, clock.
#include <gtest/gtest.h>
#include <windows.h>
#include <unistd.h>

#include <filesystem>

#include "kernel/clock.h"
#include "kernel/command_line.h"

namespace {

// The same path must come back for a null handle and for the handle that GetModuleHandleA gives
// for the program itself. The expected path is read from the /proc/self/exe link, so the check
// does not rest on the calls under test.
TEST(Process, ModuleHandleAndFileName) {
    HMODULE self = GetModuleHandleA(nullptr);
    EXPECT_NE(self, nullptr);
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(std::string(path, length), exe);
    EXPECT_EQ(GetModuleFileNameA(self, path, MAX_PATH), length);
    std::string base = exe.substr(exe.find_last_of('/') + 1);
    // The program is found by its bare file name, and also with .EXE appended although the file on
    // disk need not have that ending.
    EXPECT_EQ(GetModuleHandleA(base.c_str()), self);
    EXPECT_EQ(GetModuleHandleA((base + ".EXE").c_str()), self);
    EXPECT_EQ(GetModuleHandleA("user32.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // A short buffer holds a terminated prefix.
    EXPECT_EQ(GetModuleFileNameA(nullptr, path, 4), 4u);
    // With room for 4 characters the buffer gets 3 and the terminator, yet the call returns 4, the
    // buffer size, and not the length of the text.
    EXPECT_EQ(std::string(path), exe.substr(0, 3));
}

TEST(Process, CommandLineQuotesArgumentsAndKeepsThemExactly) {
    gdisuite::kernel::SetCommandLine({"plain", "with blank", "say \"hi\"", "", "C:\\dir\\"});
    const std::vector<std::string> expected = {"plain", "with blank", "say \"hi\"", "", "C:\\dir\\"};
    EXPECT_EQ(gdisuite::kernel::CommandLineArguments(), expected);
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string line = GetCommandLineA();
    EXPECT_EQ(line, gdisuite::kernel::QuoteArgument(exe) + " plain \"with blank\" \"say \\\"hi\\\"\" \"\" C:\\dir\\");
    // Inside quotes a trailing backslash is doubled, since a single one would escape the closing
    // quote.
    EXPECT_EQ(gdisuite::kernel::QuoteArgument("a b\\"), "\"a b\\\\\"");
    gdisuite::kernel::SetCommandLine({});
    EXPECT_EQ(std::string(GetCommandLineA()), gdisuite::kernel::QuoteArgument(exe));
}

TEST(Process, StartupInfoAndIds) {
    STARTUPINFOA info;
    GetStartupInfoA(&info);
    EXPECT_EQ(info.cb, sizeof info);
    EXPECT_EQ(info.wShowWindow, SW_SHOWDEFAULT);
    EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(getpid()));
    EXPECT_NE(GetCurrentThreadId(), 0u);
}

TEST(Clock, TickCountFollowsTheTickSource) {
    std::uint32_t virtual_ms = 1234;
    gdisuite::kernel::SetTickSource([&] { return virtual_ms; });
    EXPECT_EQ(GetTickCount(), 1234u);
    virtual_ms += 500;
    EXPECT_EQ(GetTickCount(), 1734u);
    // The source captures virtual_ms by reference, so it has to be replaced before that local goes
    // out of scope.
    gdisuite::kernel::SetTickSource({});
    DWORD before = GetTickCount();
    Sleep(2);
    EXPECT_GE(GetTickCount(), before);
}

TEST(LastError, IsKeptPerCall) {
    SetLastError(ERROR_INVALID_DATA);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
}

}  // namespace
