// Typed text on a real display: characters beyond ASCII, which come from the X
// server as text rather than as keys of the US layout, reach a W window whole,
// one WM_CHAR each. The wide dialog sample counts the WM_CHARs its edit gets
// in its caption ("Grüße|COUNT|").
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "x_session.h"

namespace {

using namespace std::chrono_literals;

// The window's name once it holds `part`, within a time limit; else the last one seen.
std::string WaitForName(const e2e::XServer& server, const std::string& window, const std::string& part) {
    std::string name;
    for (int attempt = 0; attempt < 50; ++attempt) {
        name = e2e::Capture(server.display(), "xdotool getwindowname " + window).value_or("");
        if (name.find(part) != std::string::npos) break;
        std::this_thread::sleep_for(100ms);
    }
    return name;
}

TEST(TypedTextOnRealDisplay, AccentedLettersAndEmojiReachAWideWindowAsOneCharacterEach) {
    if (!e2e::ToolsPresent()) GTEST_SKIP() << "Xvfb, xdotool, xwininfo or ImageMagick's import is missing";
    e2e::XServer server;
    ASSERT_TRUE(server.running()) << "Xvfb did not start";
    e2e::RunningProgram program(server, "wide_dialog");
    const std::string title =
        "Gr\xc3\xbc\xc3\x9f"
        "e";
    // The name is an ASCII pattern to xdotool, where "|" would be an alternative.
    const std::string window = program.findWindow("^Gr");
    ASSERT_FALSE(window.empty()) << program.log();
    // é and 😀 have no key of the US layout; a stays a key press.
    ASSERT_TRUE(program.typeText(window,
                                 "\xc3\xa9"
                                 "a\xf0\x9f\x98\x80"));
    const std::string name = WaitForName(server, window, "|3|");
    EXPECT_EQ(name, title + "|3|\n") << program.log();
}

}  // namespace
