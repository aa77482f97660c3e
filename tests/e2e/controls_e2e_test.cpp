// The standard controls in real windows, driven with real input: a track bar
// thumb dragged past the window's edges goes to the ends of its range, and a
// combo box's dropped list shows as a framed popup below the field, takes the
// click, closes on a click outside it and leaves the activation with its owner.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/bmp_image.h"
#include "desktop_fixture.h"
#include "x_session.h"

namespace {

using programs_test::BmpImage;
using programs_test::Rgb;
using namespace std::chrono_literals;

constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

// The numbers after the last line of the program's log that begins with `word`.
std::vector<int> LastLine(const std::string& log, const std::string& word) {
    std::vector<int> numbers;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first != word) continue;
        numbers.clear();
        for (int n = 0; words >> n;) numbers.push_back(n);
    }
    return numbers;
}

// Waits until the log holds `count` lines that begin with `word`; the numbers of the last.
std::vector<int> WaitForLine(const e2e::RunningProgram& program, const std::string& word, int count = 1) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    do {
        const std::string log = program.log();
        int seen = 0;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);) seen += line.rfind(word + " ", 0) == 0;
        if (seen >= count) return LastLine(log, word);
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return {};
}

int NumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

using e2e::Desktop;

class ControlsOnTheDesktop : public e2e::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        m_program = std::make_unique<e2e::RunningProgram>(*m_x, "e2e_controls_window");
        ASSERT_FALSE(m_program->findWindow("Controls").empty()) << "no Controls window";
        m_layout = WaitForLine(*m_program, "layout");
        ASSERT_EQ(m_layout.size(), 7u) << m_program->log();
        const auto placement = e2e::PlacementOf(m_x->display(), m_program->window());
        ASSERT_TRUE(placement);
        m_size = *placement;
        // Where the window's pixels stand on the screen, inside any frame a window manager added.
        const std::string info = e2e::Capture(m_x->display(), "xwininfo -id " + m_program->window()).value_or("");
        m_screenX = NumberAfter(info, "Absolute upper-left X:");
        m_screenY = NumberAfter(info, "Absolute upper-left Y:");
        ASSERT_GE(m_screenX, 0) << info;
        ASSERT_GE(m_screenY, 0) << info;
    }
    void TearDown() override {
        m_program.reset();
        DesktopTest::TearDown();
    }

    // Real pointer input; points in pixels of the main window, beyond its edges too.
    bool Pointer(const std::string& actions) const {
        return e2e::Capture(m_x->display(), "xdotool " + actions).has_value();
    }
    std::string At(int surfaceX, int surfaceY) const {
        return " mousemove --window " + m_program->window() + " -- " + std::to_string(surfaceX) + " " +
               std::to_string(surfaceY);
    }
    BmpImage Screen(const std::string& name) const {
        const std::string file = (m_program->folder() / (name + ".bmp")).string();
        if (!e2e::Capture(m_x->display(), "import -window root bmp3:" + file))
            throw std::runtime_error("import could not take the screen");
        return BmpImage::Load(file);
    }

    std::unique_ptr<e2e::RunningProgram> m_program;
    std::vector<int> m_layout;  // thumb x, y; combo left, top, right, bottom; item height
    e2e::Placement m_size;
    int m_screenX = -1;
    int m_screenY = -1;
};

// The thumb, taken and moved far past the window's right edge and then past its
// left edge and below it, follows to the ends: the capture keeps the mouse.
TEST_P(ControlsOnTheDesktop, AThumbDraggedPastTheWindowsEdgesGoesToTheEnds) {
    const int thumbX = m_layout[0], thumbY = m_layout[1];
    ASSERT_TRUE(Pointer(At(thumbX, thumbY) + " sleep 0.2 mousedown 1 sleep 0.2" + At(thumbX + 40, thumbY) +
                        " sleep 0.1" + At(m_size.width + 250, thumbY + 30) + " sleep 0.2 mouseup 1"));
    const std::vector<int> right = WaitForLine(*m_program, "track");
    ASSERT_EQ(right.size(), 3u) << m_program->log();
    EXPECT_EQ(right[0], 100);
    ASSERT_TRUE(Pointer(At(right[1], right[2]) + " sleep 0.2 mousedown 1 sleep 0.2" + At(right[1] - 40, right[2]) +
                        " sleep 0.1" + At(-m_screenX + 2, m_size.height + 150) + " sleep 0.2 mouseup 1"));
    const std::vector<int> left = WaitForLine(*m_program, "track", 2);
    ASSERT_EQ(left.size(), 3u) << m_program->log();
    EXPECT_EQ(left[0], 0);
}

// A click on the combo box's button drops its list as a popup right below the
// field, framed by a black line, while the main window keeps the activation and
// the X input focus; a click on the fourth item chooses it and closes the list,
// and a list dropped again closes on a click far outside every window.
TEST_P(ControlsOnTheDesktop, TheDroppedListIsAFramedPopupThatTakesTheClickAndClosesOutside) {
    const int left = m_layout[2], top = m_layout[3], right = m_layout[4], bottom = m_layout[5];
    const int itemHeight = m_layout[6];
    ASSERT_GT(itemHeight, 5);
    ASSERT_TRUE(m_program->click(right - 8, (top + bottom) / 2));
    const int x0 = m_screenX + left, x1 = m_screenX + right - 1, y0 = m_screenY + bottom;
    const int belowX = x1 - 3, belowY = y0 + 1 + 5 * itemHeight + 2;
    // The list is painted once its white shows below its items.
    BmpImage screen = Screen("dropped");
    ASSERT_LT(x1, screen.width());
    ASSERT_LT(belowY, screen.height());
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         screen.at(belowX, belowY) != kWhite && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
        screen = Screen("dropped");
    }
    int frame = 0;
    for (int x = x0; x <= x1; ++x) frame += screen.at(x, y0) == kBlack;
    for (int y = y0; y < y0 + 5 * itemHeight; ++y) frame += (screen.at(x0, y) == kBlack) + (screen.at(x1, y) == kBlack);
    EXPECT_EQ(frame, (x1 - x0 + 1) + 2 * 5 * itemHeight) << "a black line frames the list, right below the field";
    EXPECT_EQ(screen.at(belowX, belowY), kWhite) << "below the five items, the list's white";
    EXPECT_EQ(m_program->focusedWindow(), m_program->window()) << "the main window keeps the input focus";

    ASSERT_TRUE(Pointer(At(left + 20, bottom + 1 + 3 * itemHeight + itemHeight / 2) + " sleep 0.2 click 1"));
    EXPECT_EQ(WaitForLine(*m_program, "combo"), std::vector<int>{3}) << m_program->log();
    EXPECT_FALSE(WaitForLine(*m_program, "closeup").empty());

    ASSERT_TRUE(m_program->click(right - 8, (top + bottom) / 2));
    ASSERT_TRUE(Pointer(At(m_size.width + 300, m_size.height + 200) + " sleep 0.2 click 1"));
    EXPECT_FALSE(WaitForLine(*m_program, "closeup", 2).empty()) << m_program->log();
    EXPECT_EQ(LastLine(m_program->log(), "combo"), std::vector<int>{3}) << "the click outside chose nothing";
    EXPECT_EQ(LastLine(m_program->log(), "active"), std::vector<int>{1}) << "the main window stayed active";
    EXPECT_EQ(m_program->focusedWindow(), m_program->window());
}

INSTANTIATE_TEST_SUITE_P(Desktops, ControlsOnTheDesktop,
                         ::testing::Values(Desktop{"Bare", false}, Desktop{"Fluxbox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
