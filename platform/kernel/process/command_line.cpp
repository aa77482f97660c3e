// GetCommandLineA and the arguments behind it.
#include "kernel/command_line.h"

#include <windows.h>

#include "kernel/process/module_path.h"

namespace gdisuite::kernel {
namespace {

struct CommandLine {
    std::vector<std::string> args;
    std::string text;
};

CommandLine& command_line() {
    // Until SetCommandLine is called, the text is just the quoted program path and the argument
    // list is empty.
    static CommandLine instance{{}, QuoteArgument(ModulePath())};
    return instance;
}

}  // namespace

std::string QuoteArgument(const std::string& arg) {
    // An empty argument needs quotes, or it would vanish from the line.
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count literally except before a quote, where each is doubled.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

void SetCommandLine(std::vector<std::string> args) {
    CommandLine& line = command_line();
    line.text = QuoteArgument(ModulePath());
    for (const std::string& arg : args) line.text += ' ' + QuoteArgument(arg);
    // Moved last, because the loop above still reads `args`.
    line.args = std::move(args);
}

const std::vector<std::string>& CommandLineArguments() {
    return command_line().args;
}

}  // namespace gdisuite::kernel

extern "C" LPSTR WINAPI GetCommandLineA(void) {
    // The pointer leads into the stored text, so a later SetCommandLine may invalidate it.
    return gdisuite::kernel::command_line().text.data();
}
