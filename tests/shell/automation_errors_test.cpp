// Bad automation input through a real program: each case ends with status 2
// and one message that names the line or the option and says why.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

using namespace programs_test;

struct BadRun {
    const char* name;
    const char* script;
    std::vector<std::string> arguments;  // after --headless --script script.txt
    const char* message;                 // the start of standard error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadRun. Failure messages then show the case's name instead of the raw bytes of the struct.
void PrintTo(const BadRun& value, std::ostream* out) {
    *out << value.name;
}

// The coordinate 2147483647 is the largest a 32-bit int holds, so it is a valid number and must be
// turned down for its position. The cases with a second --script expect the message to be about
// that later one.
const BadRun kBadRuns[] = {
    {"ClickBeyondTheCoordinates",
     "click left 2147483647 10\n",
     {},
     "pellorin: script line 1: the point 2147483647, 10 lies beyond the coordinates of the screen"},
    {"PressBeyondTheCoordinatesOnLineTwo",
     "sleep 5\npress left 1 2147483647\n",
     {},
     "pellorin: script line 2: the point 1, 2147483647 lies beyond the coordinates of the screen"},
    {"ScriptNamingAFolder", "", {"--script", "."}, "pellorin: cannot read the script '.': it is a folder"},
    {"MissingScript",
     "",
     {"--script", "nothing.txt"},
     "pellorin: cannot read the script 'nothing.txt': No such file or directory"},
    {"EmptyScriptName", "", {"--script", ""}, "pellorin: option '--script' needs a file name"},
    {"EmptyScreenshotName", "", {"--screenshot", ""}, "pellorin: option '--screenshot' needs a file name"},
    {"ScreenshotIntoAMissingFolder",
     "screenshot missing/view.png\n",
     {},
     "pellorin: script line 1: cannot write 'missing/view.png': No such file or directory"},
    {"ScreenshotOptionIntoAMissingFolder",
     "",
     {"--screenshot", "missing/view.png"},
     "pellorin: --screenshot: cannot write 'missing/view.png': No such file or directory"},
};

class AutomationError : public ::testing::TestWithParam<BadRun> {};

TEST_P(AutomationError, EndsWithStatusTwoAndSaysWhy) {
    const BadRun& bad = GetParam();
    const ProgramRun run = RunHeadless(PELLORIN_EXECUTABLE, bad.script, bad.arguments);
    EXPECT_EQ(run.exitStatus, 2) << run.errorOutput;
    // Adding the newline makes the whole first line count, not just its beginning: extra words
    // after the expected message fail. Further lines may follow.
    EXPECT_EQ(run.errorOutput.rfind(std::string(bad.message) + "\n", 0), 0u) << run.errorOutput;
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shell, AutomationError, ::testing::ValuesIn(kBadRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
