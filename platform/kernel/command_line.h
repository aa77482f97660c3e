// The program's command line, as the start-up code leaves it.
#pragma once

#include <string>
#include <vector>

namespace gdisuite::kernel {

// The arguments that remain after the platform's own options (without the
// program name). GetCommandLineA then gives the program name and these
// arguments, each quoted where it needs to be.
void SetCommandLine(std::vector<std::string> args);

// The same arguments, exactly, for the framework's parser.
const std::vector<std::string>& CommandLineArguments();

// One argument as the command line shows it: quoted when it holds blanks,
// tabs or quotes or is empty, with quotes and the backslashes before them escaped.
std::string QuoteArgument(const std::string& arg);

}  // namespace gdisuite::kernel
