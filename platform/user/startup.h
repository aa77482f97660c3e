// Process start-up of a program on the platform: the platform's own options,
// the display backend, the fonts, and the automation script.
#pragma once

namespace gdisuite::user {

// Takes the platform's options (--headless, --script FILE, --screenshot FILE,
// --help, --version) from argv, installs the driver and the automation, and
// leaves the remaining arguments to GetCommandLineA. Returns -1 when the
// program should go on, otherwise the exit status to end with at once
// (after --help or --version, or 2 for a bad option or a missing display).
int StartPlatform(int argc, char** argv);

// Called by the framework once its message loop has ended, with the exit code
// it is about to return; writes a pending --screenshot and returns the code
// the process should end with (2 when the script failed).
int FinishPlatform(int exitCode);

}  // namespace gdisuite::user
