// The SDL backend against a real X server (Xvfb in CI): windows show the
// presented pixels, and real input arrives as driver events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/driver.h"

namespace gdisuite::display {
namespace {

// Each test makes the one driver its process needs, as a program does; a
// test that needs other options says so through its fixture.
class SdlDriverTest : public ::testing::Test {
protected:
    // SetUp asks for these options through a virtual call. GoogleTest runs SetUp after the whole
    // fixture is constructed, so a derived fixture's override takes effect.
    virtual DriverOptions options() const { return {}; }

    // A skip or a fatal assertion in here returns from SetUp, and GoogleTest then leaves the test
    // body out. That is why the bodies use driver_ without a null check.
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no X display (run under Xvfb to test the SDL driver)";
        // The shell's status is non-zero as soon as either tool is missing, since the two lookups
        // are joined by &&.
        if (std::system("command -v import >/dev/null && command -v xdotool >/dev/null") != 0) {
            GTEST_SKIP() << "ImageMagick's import and xdotool are needed";
        }
        std::string error;
        driver_ = create_driver("sdl", options(), error);
        ASSERT_NE(driver_, nullptr) << error;
    }

    // Lets the server map and draw the window: events are taken until it is quiet.
    std::vector<Event> pump(int rounds = 10) {
        std::vector<Event> events;
        // A round ends when one wait comes back empty, so the default needs ten empty waits in
        // all. An event that arrives after a short lull is still taken by a later round, and
        // arrival order is kept, which the key tests compare.
        for (int i = 0; i < rounds; ++i) {
            while (auto event = driver_->wait_event(20)) events.push_back(*event);
        }
        return events;
    }

    // The screen's pixels as 0x00RRGGBB, read by ImageMagick from the X server.
    std::vector<std::uint32_t> screen() {
        int width = driver_->screen_width(), height = driver_->screen_height();
        // The rgb: output has no header and no padding: three bytes a pixel, row after row from
        // the top left, so a pixel's place follows from its index alone.
        std::FILE* pipe = popen("import -window root -depth 8 rgb:- 2>/dev/null", "r");
        std::vector<std::uint32_t> pixels;
        if (!pipe) return pixels;
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
        std::size_t got = std::fread(rgb.data(), 1, rgb.size(), pipe);
        pclose(pipe);
        // A short read means that import failed or gave fewer pixels than asked for. The empty
        // vector tells the caller, who must check for it before indexing.
        if (got != rgb.size()) return pixels;
        pixels.resize(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // The first two bytes are widened before the shift, and the top byte stays zero, so a
            // pixel compares equal to a plain 0xRRGGBB literal: bytes FF 00 00 give 0xFF0000.
            pixels[i] = (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
        }
        return pixels;
    }

    // GoogleTest builds a new fixture for each test and deletes it afterwards, so one test's
    // driver is gone before the next SetUp creates another.
    std::unique_ptr<Driver> driver_;
};

TEST_F(SdlDriverTest, WindowShowsThePresentedPixels) {
    const Rect bounds{60, 70, 64, 48};
    NativeWindowId id = driver_->create_window({"SDL test", bounds});
    ASSERT_NE(id, 0u);
    driver_->set_visible(id, true);
    // Left half red, right half blue, one green pixel row at y = 10.
    std::vector<std::uint32_t> pixels(std::size_t{64} * 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x)
            pixels[(static_cast<std::size_t>(y) * 64) + x] = y == 10 ? 0x00FF00 : x < 32 ? 0xFF0000 : 0x0000FF;
    }
    // Events are drained first so that the server has had time to map the window before pixels are
    // sent to it.
    pump();
    driver_->present(id, {pixels.data(), 64, 48, 64}, {0, 0, 64, 48});
    pump();
    driver_->present(id, {pixels.data(), 64, 48, 64}, {0, 0, 64, 48});
    auto shot = screen();
    ASSERT_FALSE(shot.empty());
    // Window coordinates become an index into the screen shot: at(5, 30) reads column 65 of row
    // 100. This holds while the surface stands exactly at its bounds, with no frame shifting it.
    // The shot is captured by reference, so after the reassignment below the same lambda reads the
    // new picture.
    auto at = [&](int x, int y) {
        return shot[static_cast<std::size_t>(bounds.y + y) * driver_->screen_width() + bounds.x + x];
    };
    EXPECT_EQ(at(5, 30), 0xFF0000u);
    EXPECT_EQ(at(40, 30), 0x0000FFu);
    EXPECT_EQ(at(20, 10), 0x00FF00u);
    EXPECT_EQ(at(63, 47), 0x0000FFu);

    // A dirty-rect update changes only its part.
    std::fill(pixels.begin(), pixels.end(), 0xFFFFFF);
    // The whole buffer is white by now, but only the top-left 8 x 8 is named as changed. So (2, 2)
    // must turn white while (40, 30) keeps the blue of the earlier present.
    driver_->present(id, {pixels.data(), 64, 48, 64}, {0, 0, 8, 8});
    pump(3);
    shot = screen();
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(at(2, 2), 0xFFFFFFu);
    EXPECT_EQ(at(40, 30), 0x0000FFu);
    driver_->destroy_window(id);
}

TEST_F(SdlDriverTest, MouseAndKeysArriveAsDriverEvents) {
    const Rect bounds{200, 150, 100, 80};
    NativeWindowId id = driver_->create_window({"Input", bounds});
    driver_->set_visible(id, true);
    std::vector<std::uint32_t> pixels(std::size_t{100} * 80, 0x808080);
    driver_->present(id, {pixels.data(), 100, 80, 100}, {0, 0, 100, 80});
    pump();
    // The click lands at (230, 170) on the screen, which is (30, 20) from the window's origin at
    // (200, 150).
    ASSERT_EQ(std::system("xdotool mousemove 230 170 click 1 key a key F5 key shift+Home"), 0);
    auto events = pump(20);
    bool down = false, up = false;
    std::vector<unsigned> keys;
    unsigned home_modifiers = 0;
    for (const Event& e : events) {
        if (e.window != id) continue;
        if (e.kind == Event::Kind::MouseDown && e.button == MouseButton::Left) {
            down = true;
            EXPECT_EQ(e.x, 30);
            EXPECT_EQ(e.y, 20);
        }
        if (e.kind == Event::Kind::MouseUp) up = true;
        if (e.kind == Event::Kind::KeyDown) {
            keys.push_back(e.vk);
            // The modifiers are read from the Home event itself. Shift goes down before Home and
            // arrives as a key of its own, hence the 0x10 ahead of 0x24 in the expected list.
            if (e.vk == 0x24) home_modifiers = e.modifiers;
        }
        EXPECT_NE(e.kind, Event::Kind::Char);  // characters are USER's business
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
    EXPECT_EQ(keys, (std::vector<unsigned>{'A', 0x74, 0x10, 0x24}));  // A, F5, Shift, Home
    EXPECT_EQ(home_modifiers, static_cast<unsigned>(ModShift));

    // A disabled window (a modal dialog's owner) takes no input.
    driver_->set_enabled(id, false);
    // The point (240, 180) is still inside the window, so a missing press can't be put down to a
    // click that went elsewhere.
    ASSERT_EQ(std::system("xdotool mousemove 240 180 click 1"), 0);
    for (const Event& e : pump(10)) EXPECT_NE(e.kind, Event::Kind::MouseDown);
    driver_->destroy_window(id);
}

TEST_F(SdlDriverTest, KeysMapToTheirVirtualKeyCodes) {
    NativeWindowId id = driver_->create_window({"Keys", {300, 300, 60, 40}});
    driver_->set_visible(id, true);
    std::vector<std::uint32_t> pixels(std::size_t{60} * 40, 0);
    driver_->present(id, {pixels.data(), 60, 40, 60}, {0, 0, 60, 40});
    pump();
    struct Key {
        const char* xdotool;
        unsigned vk;
    };
    // Codes as the platform documents them.
    const Key keys[] = {
        {"z", 'Z'},           {"7", '7'},
        {"F1", 0x70},         {"F12", 0x7B},
        {"Return", 0x0D},     {"Escape", 0x1B},
        {"Tab", 0x09},        {"BackSpace", 0x08},
        {"space", 0x20},      {"Delete", 0x2E},
        {"Insert", 0x2D},     {"Prior", 0x21},
        {"Next", 0x22},       {"End", 0x23},
        {"Left", 0x25},       {"Up", 0x26},
        {"Right", 0x27},      {"Down", 0x28},
        {"semicolon", 0xBA},  {"equal", 0xBB},
        {"comma", 0xBC},      {"minus", 0xBD},
        {"period", 0xBE},     {"slash", 0xBF},
        {"grave", 0xC0},      {"bracketleft", 0xDB},
        {"backslash", 0xDC},  {"bracketright", 0xDD},
        {"apostrophe", 0xDE}, {"Control_L", 0x11},
        {"Alt_L", 0x12},
    };
    // xdotool types into whatever has the input focus. The pointer is put inside the window first,
    // so that a focus that follows the pointer lands there.
    std::string command = "xdotool mousemove 310 310";
    // All keys go into one xdotool call, which plays them in order. The comparison below therefore
    // also catches a lost, repeated or swapped key.
    for (const Key& key : keys) command += std::string(" key ") + key.xdotool;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<unsigned> downs;
    for (const Event& e : pump(20)) {
        if (e.window == id && e.kind == Event::Kind::KeyDown) downs.push_back(e.vk);
    }
    std::vector<unsigned> expected;
    for (const Key& key : keys) expected.push_back(key.vk);
    EXPECT_EQ(downs, expected);
    driver_->destroy_window(id);
}

TEST_F(SdlDriverTest, ExposureResizeAndMoveArriveAsEvents) {
    NativeWindowId id = driver_->create_window({"Resizable test window", {100, 100, 80, 60}, true});
    driver_->set_visible(id, true);
    bool exposed = false;
    for (const Event& e : pump()) exposed = exposed || (e.window == id && e.kind == Event::Kind::Exposed);
    EXPECT_TRUE(exposed);
    // The commands after the search act on the window it found, so the pattern has to match the
    // title given to create_window.
    ASSERT_EQ(std::system("xdotool search --name 'Resizable test window' windowsize 120 90 windowmove 150 160"), 0);
    bool resized = false, moved = false;
    for (const Event& e : pump(20)) {
        if (e.window != id) continue;
        // Size and position may arrive as separate events, in either order and with values in
        // between, so each flag waits for its final numbers.
        if (e.kind == Event::Kind::Resized && e.width == 120 && e.height == 90) resized = true;
        if (e.kind == Event::Kind::Moved && e.x == 150 && e.y == 160) moved = true;
    }
    EXPECT_TRUE(resized);
    EXPECT_TRUE(moved);
    driver_->destroy_window(id);
}

// What a command prints, or empty.
std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        // A line longer than the buffer comes in several pieces, which are simply joined again.
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

// The X id of the visible window with exactly this name.
std::string XWindowNamed(const std::string& name) {
    // xdotool treats the name as a regular expression; the anchors keep a title that merely
    // contains this one from matching.
    std::string id = Output("xdotool search --onlyvisible --name '^" + name + "$' | head -n 1");
    while (!id.empty() && id.back() == '\n') id.pop_back();
    return id;
}

TEST_F(SdlDriverTest, OnlyTheUncoveredRectanglesAreExposed) {
    const NativeWindowId below = driver_->create_window({"Below", {100, 100, 200, 150}});
    driver_->set_visible(below, true);
    std::vector<std::uint32_t> pixels(std::size_t{200} * 150, 0x336699);
    driver_->present(below, {pixels.data(), 200, 150, 200}, {0, 0, 200, 150});
    pump();
    const NativeWindowId over = driver_->create_window({"Over", {150, 130, 50, 40}});
    driver_->set_visible(over, true);
    // This pump also discards the exposures caused by showing the windows, so what is counted
    // below comes after the destruction.
    pump();
    driver_->destroy_window(over);
    // The start values lie outside any real coordinate, so the first event replaces all four. The
    // uncovered area may come as several rectangles; their bounding box is what gets compared.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
    for (const Event& e : pump()) {
        if (e.window != below || e.kind != Event::Kind::Exposed) continue;
        ++count;
        left = std::min(left, e.x);
        top = std::min(top, e.y);
        right = std::max(right, e.x + e.width);
        bottom = std::max(bottom, e.y + e.height);
    }
    ASSERT_GT(count, 0) << "the uncovered part is exposed";
    // Exactly the part of the surface that the other window covered.
    EXPECT_EQ(left, 50);
    // The upper window stood at (150, 130), 50 x 40, over one at (100, 100): in the lower one's
    // pixels that is 50 to 100 across and 30 to 70 down. A full repaint would give 0 for left and
    // top.
    EXPECT_EQ(top, 30);
    EXPECT_EQ(right, 100);
    EXPECT_EQ(bottom, 70);
    driver_->destroy_window(below);
}

class SdlDriverOfAProgram : public SdlDriverTest {
protected:
    // The class check below expects this name in lower case.
    DriverOptions options() const override { return {"Pellorin", 1}; }
};

TEST_F(SdlDriverOfAProgram, WindowsTellTheWindowManagerTheirRoleAndClass) {
    WindowDesc frameDesc{"Role frame", {40, 40, 120, 90}};
    frameDesc.has_close_box = true;
    const NativeWindowId frame = driver_->create_window(frameDesc);
    WindowDesc boxDesc{"Role box", {60, 60, 80, 50}};
    boxDesc.popup = true;
    // The owner must exist already, since its id goes into the description; the box's
    // WM_TRANSIENT_FOR is later checked against it.
    boxDesc.owner = frame;
    const NativeWindowId box = driver_->create_window(boxDesc);
    WindowDesc sizeableDesc{"Role sizeable", {300, 40, 120, 90}, true, true, true};
    const NativeWindowId sizeable = driver_->create_window(sizeableDesc);
    for (NativeWindowId id : {frame, box, sizeable}) driver_->set_visible(id, true);
    pump();
    const std::string frameId = XWindowNamed("Role frame"), boxId = XWindowNamed("Role box");
    const std::string sizeableId = XWindowNamed("Role sizeable");
    ASSERT_FALSE(frameId.empty() || boxId.empty() || sizeableId.empty());
    const std::string props = " WM_CLASS _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR _MOTIF_WM_HINTS WM_NORMAL_HINTS";
    const std::string frameProps = Output("xprop -id " + frameId + props);
    EXPECT_NE(frameProps.find("WM_CLASS(STRING) = \"pellorin\", \"pellorin\""), std::string::npos) << frameProps;
    EXPECT_NE(frameProps.find("_NET_WM_WINDOW_TYPE_NORMAL"), std::string::npos) << frameProps;
    EXPECT_NE(frameProps.find("WM_TRANSIENT_FOR:  not found"), std::string::npos) << frameProps;
    // Move and close only; title, border and window menu.
    EXPECT_NE(frameProps.find("_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a"), std::string::npos) << frameProps;
    // A window that can't be resized has equal minimum and maximum sizes, both its own 120 x 90.
    EXPECT_NE(frameProps.find("minimum size: 120 by 90"), std::string::npos) << frameProps;
    EXPECT_NE(frameProps.find("maximum size: 120 by 90"), std::string::npos) << frameProps;

    const std::string boxProps = Output("xprop -id " + boxId + props);
    EXPECT_NE(boxProps.find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << boxProps;
    // xdotool prints the id in decimal and xprop in hexadecimal, so it is converted before the
    // search.
    const unsigned long frameXid = std::stoul(frameId);
    char transient[64];
    std::snprintf(transient, sizeof transient, "window id # 0x%lx", frameXid);
    EXPECT_NE(boxProps.find(transient), std::string::npos) << boxProps;

    // Resize, move, minimise, maximise and close; with their decorations.
    const std::string sizeableProps = Output("xprop -id " + sizeableId + props);
    // In the Motif hints 0x3 says that both following masks count. Functions: 0x3e is resize 2,
    // move 4, minimise 8, maximise 16 and close 32, while the frame's 0x24 is 4 + 32. Decorations:
    // 0x7e adds resize handles 4 and the two buttons 32 and 64 to the frame's 0x1a, which is
    // border 2, title 8 and menu 16.
    EXPECT_NE(sizeableProps.find("_MOTIF_WM_HINTS) = 0x3, 0x3e, 0x7e"), std::string::npos) << sizeableProps;
    for (NativeWindowId id : {box, frame, sizeable}) driver_->destroy_window(id);
}

class SdlDriverScaled : public SdlDriverTest {
protected:
    DriverOptions options() const override { return {"scaled", 2}; }
};

TEST_F(SdlDriverScaled, AScaleOfTwoShowsBlocksAndMapsTheMouseBack) {
    // The X screen has to be 1024 pixels wide for this test; the row steps below rely on that too.
    EXPECT_EQ(driver_->screen_width(), 1024 / 2) << "the platform sees the screen in its own pixels";
    const NativeWindowId id = driver_->create_window({"Scaled", {50, 40, 30, 20}});
    driver_->set_visible(id, true);
    // A different colour in each column and row.
    std::vector<std::uint32_t> pixels(std::size_t{30} * 20);
    // The largest values are 29 * 8 = 232 and 19 * 12 = 228, so neither spills into the next
    // colour channel and no two pixels are alike.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            pixels[(static_cast<std::size_t>(y) * 30) + x] = (x * 8) << 16 | (y * 12) << 8 | 0x40;
    pump();
    driver_->present(id, {pixels.data(), 30, 20, 30}, {0, 0, 30, 20});
    pump(3);
    const auto shot = screen();
    ASSERT_FALSE(shot.empty());
    int wrong = 0;
    // At scale 2 the window at (50, 40) starts at screen pixel (100, 80) and fills 60 x 40. Rows
    // of the shot step by 1024, the server's width, because screen() returns the leading pixels of
    // the full picture, not a picture scaled to the driver's size.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x)
            wrong += shot[static_cast<std::size_t>(80 + y) * 1024 + 100 + x] !=
                     pixels[(static_cast<std::size_t>(y / 2) * 30) + (x / 2)];
    }
    EXPECT_EQ(wrong, 0) << "every pixel a 2 x 2 block at twice the place";
    EXPECT_NE(shot[static_cast<std::size_t>(80 + 40) * 1024 + 100], pixels[std::size_t{19} * 30])
        << "nothing past the window";

    // From the window's corner at (100, 80) this is (21, 11); halved and rounded down, it gives
    // (10, 5).
    ASSERT_EQ(std::system("xdotool mousemove 121 91 click 1"), 0);  // display (21, 11) of the window
    bool down = false;
    for (const Event& e : pump(10)) {
        if (e.window != id || e.kind != Event::Kind::MouseDown) continue;
        down = true;
        EXPECT_EQ(e.x, 10);
        EXPECT_EQ(e.y, 5);
    }
    EXPECT_TRUE(down);
    driver_->destroy_window(id);
}

TEST_F(SdlDriverTest, ClipboardRoundTrip) {
    driver_->set_clipboard_text("copied text");
    EXPECT_EQ(driver_->clipboard_text(), "copied text");
}

// A display variable that names no server is no display: SDL's fall-back
// back ends would run the program where nobody sees it.
TEST(SdlDriverStart, ADisplayThatNoServerAnswersIsNoDisplay) {
    // The values are copied into strings because setenv and unsetenv may invalidate the pointers
    // that getenv returned.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    setenv("DISPLAY", ":4093", 1);  // no server listens there
    // With a Wayland display still named, SDL could open that one instead and the start would
    // succeed.
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    // The checks are EXPECT, not ASSERT, so that a failure still reaches the lines that restore
    // the environment, which later tests in the same process read.
    EXPECT_EQ(create_driver("", error), nullptr);
    EXPECT_NE(error.find("cannot open the display"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    if (display.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

}  // namespace
}  // namespace gdisuite::display
