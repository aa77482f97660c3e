/*
 * Brings up the platform before the program's own code runs. StartPlatform parses the options,
 * creates the display driver, checks the fonts, installs the driver and stores the remaining
 * arguments as the command line. If a script, a screenshot or headless mode is asked for, it also
 * creates an automation run and hooks it to the idle handler. FinishPlatform later lets that run
 * decide the exit status. Failures are reported on stderr and returned as a status of 1 or 2,
 * while -1 means carry on.
 */
#include "user/startup.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/driver.h"
#include "gdi/surface_dc.h"
#include "kernel/command_line.h"
#include "kernel/version_info.h"
#include "user/automation/automation.h"
#include "user/platform_hooks.h"

namespace gdisuite::user {
namespace {

// The platform's own state of this process: the automation run, if any.
std::unique_ptr<automation::Automation>& ActiveAutomation() {
    static std::unique_ptr<automation::Automation> instance;
    return instance;
}

// "/usr/bin/app" gives "app"; a path without a slash is returned whole.
std::string BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void PrintUsage(std::FILE* out, const std::string& program) {
    std::fprintf(out,
                 "Usage: %s [PLATFORM OPTION]... [SWITCH]... [FILE]\n"
                 "Start the program, opening FILE when one is given.\n"
                 "\n"
                 "Platform options:\n"
                 "  --headless           run without a display: in-memory screen and windows\n"
                 "  --script FILE        read automation commands from FILE (\"-\" for standard input)\n"
                 "  --screenshot FILE    after start-up (and after the script) write the view to FILE\n"
                 "                       (.bmp: 24-bit BMP, otherwise PNG) and exit\n"
                 "  --scale N            show each window at N display pixels a pixel (1 to 4); by\n"
                 "                       default what GDK_SCALE or an Xft.dpi of 192 and up asks for\n"
                 "  --help               show this help and exit\n"
                 "  --version            show the program's version and exit\n"
                 "\n"
                 "Switches of the framework, \"-\" or \"/\" and the name (an argument starting with \"/\"\n"
                 "that names none of them is a file name):\n"
                 "  /p FILE              print FILE (no view prints: ends at once)\n"
                 "  /pt FILE PRINTER DRIVER PORT   print FILE to a printer\n"
                 "  /dde                 wait for a shell request\n"
                 "                       (p, pt and dde in lower case only: /P, /PT, /DDE are ignored)\n"
                 "  /Unregister, /Unregserver      remove the program's settings\n"
                 "  /Embedding, /Automation        start as without a switch\n"
                 "                       (these four in any case: /unregister, /EMBEDDING)\n",
                 program.c_str());
}

int PrintVersion(const std::string& program) {
    std::optional<kernel::VersionInfo> info = kernel::LoadVersionInfo(nullptr);
    // Missing version data is an error with status 1, whereas a missing InternalName merely falls
    // back to the program's name.
    if (!info) {
        std::fprintf(stderr, "%s: the program carries no version information\n", program.c_str());
        return 1;
    }
    std::string name = info->string("InternalName").value_or(program);
    std::printf("%s %s\n", name.c_str(), info->file_version.to_string().c_str());
    return 0;
}

// The parsed command line. An empty script or screenshot and a scale of 0 mean that the option
// wasn't given; rest holds the arguments meant for the program itself.
struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string script;
    std::string screenshot;
    int scale = 0;
    std::vector<std::string> rest;
};

// The value of --scale: a whole number 1 to 4, or nothing.
std::optional<int> ParseScale(const std::string& text) {
    // Exactly one character is accepted, so "3" gives 3, while "03", "2x" and "5" are refused.
    if (text.size() != 1 || text[0] < '1' || text[0] > '4') {
        return std::nullopt;
    }
    return text[0] - '0';
}

// Returns the exit status for a bad option, or -1.
int ParseOptions(int argc, char** argv, const std::string& program, Options& options) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Only arguments that begin with "--" are platform options. Others, such as "/p", "-p" or
        // a file name, go to the program in their original order.
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            options.rest.push_back(arg);
            continue;
        }
        if (arg == "--") {
            // The "--" itself is dropped and whatever follows is passed on, so "-- --headless"
            // opens a file named "--headless".
            optionsEnded = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--scale") {
            // The bounds test comes first, so a --scale at the end of the line counts as a missing
            // value instead of reading past the arguments.
            std::optional<int> scale = i + 1 < argc ? ParseScale(argv[i + 1]) : std::nullopt;
            if (!scale) {
                std::fprintf(stderr, "%s: option '--scale' needs a whole number from 1 to 4\n", program.c_str());
                PrintUsage(stderr, program);
                return 2;
            }
            options.scale = *scale;
            // Steps over the value, which would otherwise be taken for an argument of the program.
            ++i;
        } else if (arg == "--script" || arg == "--screenshot") {
            // An empty name is refused because an empty string in Options stands for an option
            // that wasn't given. "-" passes, as the script option uses it for standard input.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fprintf(stderr, "%s: option '%s' needs a file name\n", program.c_str(), arg.c_str());
                PrintUsage(stderr, program);
                return 2;
            }
            (arg == "--script" ? options.script : options.screenshot) = argv[++i];
        } else {
            std::fprintf(stderr, "%s: unknown option '%s'\n", program.c_str(), arg.c_str());
            PrintUsage(stderr, program);
            return 2;
        }
    }
    // Any status from 0 up would make StartPlatform end the process, so success needs a negative
    // value.
    return -1;
}

}  // namespace

int StartPlatform(int argc, char** argv) {
    const std::string program = BaseName(argc > 0 ? argv[0] : "program");
    Options options;
    if (int status = ParseOptions(argc, argv, program, options); status >= 0) {
        return status;
    }
    // Parsing is complete by now, so a bad option anywhere on the line takes precedence over
    // --help, and --help over --version. Both finish before a display is needed.
    if (options.help) {
        PrintUsage(stdout, program);
        return 0;
    }
    if (options.version) {
        return PrintVersion(program);
    }

    std::string error;
    const display::DriverOptions driverOptions{program, options.scale};
    std::unique_ptr<display::Driver> driver =
        display::create_driver(options.headless ? "headless" : "", driverOptions, error);
    if (!driver) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 2;
    }
    char fontMessage[512] = {};
    if (!gdi::CheckFonts(fontMessage, sizeof fontMessage)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), fontMessage);
        return 1;
    }
    // The size must be read before the next line moves the driver away and leaves this pointer
    // null.
    gdi::SetScreenSize(driver->screen_width(), driver->screen_height());
    SetDriver(std::move(driver));

    kernel::SetCommandLine(std::move(options.rest));

    // Headless mode gets an automation run even without a script or a screenshot.
    if (options.headless || !options.script.empty() || !options.screenshot.empty()) {
        automation::AutomationOptions automationOptions{program, options.script, options.screenshot};
        auto run = automation::Automation::Create(automationOptions, error);
        if (!run) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
            return 2;
        }
        // The handler captures a plain pointer, because std::function requires a copyable callable
        // and a unique_ptr isn't one. ActiveAutomation holds the run, so it must not be replaced
        // or reset while this handler is installed.
        automation::Automation* raw = run.get();
        ActiveAutomation() = std::move(run);
        SetIdleHandler([raw] { raw->OnIdle(); });
    }
    return -1;
}

int FinishPlatform(int exitCode) {
    auto& run = ActiveAutomation();
    // Without an automation run the program's exit code passes through unchanged.
    return run ? run->ExitStatus(exitCode) : exitCode;
}

}  // namespace gdisuite::user
