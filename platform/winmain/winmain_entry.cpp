// The process entry of a Win32-style program that defines WinMain or
// wWinMain: the platform's start-up and options, then the program's entry
// with the rest of the command line, then the platform's end.
#include <windows.h>

#include <cstdio>
#include <string>

#include "kernel/command_line.h"
#include "kernel/strings/ansi_code_page.h"
#include "user/startup.h"

// The program defines one of the two; the other stays null.
#pragma weak WinMain
#pragma weak wWinMain

namespace {

// The arguments after the program name, as GetCommandLineA quotes them.
std::string ArgumentsText() {
    std::string text;
    for (const std::string& arg : gdisuite::kernel::CommandLineArguments()) {
        if (!text.empty()) text += ' ';
        text += gdisuite::kernel::QuoteArgument(arg);
    }
    return text;
}

// As the platform's start-up code: the show command of the start-up
// information when it gives one, else SW_SHOWDEFAULT.
int ShowCommand() {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

}  // namespace

int main(int argc, char** argv) {
    if (!wWinMain && !WinMain) {
        std::fprintf(stderr, "%s: the program defines neither WinMain nor wWinMain\n", argc > 0 ? argv[0] : "program");
        return 2;
    }
    const int early = gdisuite::user::StartPlatform(argc, argv);
    if (early != -1) return early;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    std::string arguments = ArgumentsText();
    int code = 0;
    if (wWinMain) {
        std::wstring wide = gdisuite::kernel::AnsiToWide(arguments);
        code = wWinMain(instance, nullptr, wide.data(), ShowCommand());
    } else {
        code = WinMain(instance, nullptr, arguments.data(), ShowCommand());
    }
    return gdisuite::user::FinishPlatform(code);
}
