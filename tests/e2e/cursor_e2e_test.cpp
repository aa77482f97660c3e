// The pointer's shape on a real display, read back from the X server
// (XFixes): the I-beam over an edit of a dialog, the arrow over its button.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "x_pointer.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;

// Moves the pointer to (x, y) of the window and waits up to two seconds for the given shape.
std::string PointerAfterMove(const std::string& display, const std::string& window, int x, int y,
                             const std::string& wanted) {
    e2e::Capture(display, "xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    std::string name;
    for (int i = 0; i < 40; ++i) {
        name = e2e::PointerName(display);
        if (name == wanted) break;
        std::this_thread::sleep_for(50ms);
    }
    return name;
}

TEST(CursorOnRealDisplay, AnEditShowsTheIBeamAndAButtonTheArrow) {
    if (!e2e::ToolsPresent()) GTEST_SKIP() << "Xvfb, xdotool, xwininfo or ImageMagick's import is missing";
    e2e::XServer server;
    ASSERT_TRUE(server.running()) << "Xvfb did not start";
    e2e::RunningProgram program(server, "vastrel");
    ASSERT_FALSE(program.findWindow("Vastrel").empty()) << "no Vastrel window";
    // Alt+O opens "&Origins", V chooses "Set &Viewport Origin...".
    ASSERT_TRUE(program.pressKeys(program.window(), "alt+o v"));
    const std::string dialog = program.waitForWindow("Set Viewport Origin");
    ASSERT_FALSE(dialog.empty()) << "no dialog";
    ASSERT_TRUE(program.settle(dialog));
    // The dialog's client area: the X edit at (18, 37)-(88, 58), OK at (226, 11)-(312, 33).
    EXPECT_EQ(PointerAfterMove(server.display(), dialog, 50, 47, "xterm"), "xterm");
    EXPECT_EQ(PointerAfterMove(server.display(), dialog, 260, 22, "left_ptr"), "left_ptr");
    EXPECT_EQ(PointerAfterMove(server.display(), dialog, 52, 48, "xterm"), "xterm");
    ASSERT_TRUE(program.pressKeys(dialog, "Escape"));
    EXPECT_TRUE(program.waitUntilGone("Set Viewport Origin"));
}

}  // namespace
