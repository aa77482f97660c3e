// The headless backend: virtual clock, event queue, clipboard and windows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/headless/headless_driver.h"

namespace gdisuite::display {
namespace {

// Leaves time_ms at its default, which inject replaces with the clock's reading.
Event mouse_down(NativeWindowId window, int x, int y) {
    Event event;
    event.kind = Event::Kind::MouseDown;
    event.window = window;
    event.x = x;
    event.y = y;
    return event;
}

// Tests can run timeouts without real waiting, because a wait on an empty queue adds its timeout
// to the virtual clock: 250 + 500 = 750.
TEST(HeadlessClock, StartsAtZeroAndMovesOnlyWhenAsked) {
    HeadlessDriver driver;
    EXPECT_EQ(driver.now_ms(), 0u);
    driver.advance_clock(250);
    EXPECT_EQ(driver.now_ms(), 250u);
    // An empty queue: the wait returns at once and the clock moves by the timeout.
    EXPECT_FALSE(driver.wait_event(500).has_value());
    EXPECT_EQ(driver.now_ms(), 750u);
    // A negative timeout has no length to add, so the wait comes back empty and the clock stands
    // still instead of the test hanging.
    EXPECT_FALSE(driver.wait_event(-1).has_value());
    EXPECT_EQ(driver.now_ms(), 750u);
    EXPECT_FALSE(driver.wait_event(0).has_value());
    EXPECT_EQ(driver.now_ms(), 750u);
}

// Only an event without a time of its own gets the clock's. The second keeps its 42 although the
// clock reads 1000, and it still comes second: the order is that of injection, not of time.
TEST(HeadlessQueue, DeliversInjectedEventsInOrderStampedWithTheClock) {
    HeadlessDriver driver;
    NativeWindowId id = driver.create_window({});
    driver.advance_clock(1000);
    driver.inject(mouse_down(id, 5, 6));
    Event stamped = mouse_down(id, 7, 8);
    stamped.time_ms = 42;
    driver.inject(stamped);
    EXPECT_EQ(driver.queued_events(), 2u);

    auto first = driver.wait_event(100);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->x, 5);
    EXPECT_EQ(first->time_ms, 1000u);
    auto second = driver.wait_event(100);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->x, 7);
    EXPECT_EQ(second->time_ms, 42u);
    // Taking queued events does not move the clock.
    EXPECT_EQ(driver.now_ms(), 1000u);
    // The queue is empty again, so this wait does cost its timeout: 1000 + 100 = 1100.
    EXPECT_FALSE(driver.wait_event(100).has_value());
    EXPECT_EQ(driver.now_ms(), 1100u);
}

TEST(HeadlessQueue, DestroyingAWindowDropsItsEvents) {
    HeadlessDriver driver;
    NativeWindowId a = driver.create_window({});
    NativeWindowId b = driver.create_window({});
    driver.inject(mouse_down(a, 1, 1));
    driver.inject(mouse_down(b, 2, 2));
    // Only the events of a are removed from the queue; the one for b, injected later, moves to the
    // front. Otherwise a caller would receive an event for a window that no longer exists.
    driver.destroy_window(a);
    auto event = driver.wait_event(0);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->window, b);
    EXPECT_FALSE(driver.wait_event(0).has_value());
}

TEST(HeadlessClipboard, KeepsTheTextExactly) {
    HeadlessDriver driver;
    EXPECT_EQ(driver.clipboard_text(), "");
    // The line ending must not be converted, and the lone byte e9, which is not valid UTF-8, must
    // neither be refused nor replaced.
    driver.set_clipboard_text("line one\r\n\ttab \xe9");
    EXPECT_EQ(driver.clipboard_text(), "line one\r\n\ttab \xe9");
}

TEST(HeadlessWindows, KeepsBoundsTitleStateAndOrder) {
    HeadlessDriver driver;
    EXPECT_EQ(driver.screen_width(), 1024);
    EXPECT_EQ(driver.screen_height(), 768);
    WindowDesc desc;
    desc.title = "Main";
    desc.bounds = {32, 32, 502, 342};
    desc.resizable = true;
    NativeWindowId main = driver.create_window(desc);
    // The owner comes last in the description and is given by id, so main has to be created first.
    NativeWindowId dialog =
        driver.create_window({"Dialog", {100, 100, 200, 100}, false, false, false, true, true, main});
    EXPECT_NE(main, dialog);
    // Zero has to stay free to mean no window.
    EXPECT_NE(main, 0u);

    driver.set_title(main, "Renamed");
    driver.set_bounds(main, {10, 20, 300, 200});
    driver.set_visible(main, true);
    driver.set_enabled(main, false);
    // Looked up after the setters, so the checks below read what the driver has recorded, not the
    // description passed in at creation.
    const HeadlessWindow* w = driver.window(main);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->desc.title, "Renamed");
    EXPECT_EQ(w->desc.bounds.x, 10);
    EXPECT_EQ(w->desc.bounds.height, 200);
    EXPECT_TRUE(w->visible);
    EXPECT_FALSE(w->enabled);
    EXPECT_TRUE(w->desc.resizable);
    EXPECT_EQ(driver.window(dialog)->desc.owner, main);

    // Creation order is the first stacking order, the newest window on top; raise moves a window
    // to the end of the list.
    EXPECT_EQ(driver.windows_bottom_to_top(), (std::vector<NativeWindowId>{main, dialog}));
    driver.raise(main);
    EXPECT_EQ(driver.windows_bottom_to_top(), (std::vector<NativeWindowId>{dialog, main}));
    driver.destroy_window(dialog);
    EXPECT_EQ(driver.window(dialog), nullptr);
    EXPECT_EQ(driver.windows_bottom_to_top(), (std::vector<NativeWindowId>{main}));
    // Calls on a window that is gone do nothing.
    driver.set_title(dialog, "x");
    driver.present(dialog, {}, {});
}

TEST(HeadlessPresent, KeepsTheLastPixelsAndUpdatesOnlyTheDirtyPart) {
    HeadlessDriver driver;
    NativeWindowId id = driver.create_window({"W", {0, 0, 4, 3}});
    // The fifth value in each row is padding that must not reach the window's copy, which is
    // packed: 4 x 3 = 12 pixels, the last at index 11.
    std::vector<std::uint32_t> pixels(5 * 3, 0x00112233);        // stride 5, width 4
    driver.present(id, {pixels.data(), 4, 3, 5}, {0, 0, 1, 1});  // a new size copies everything
    const HeadlessWindow* w = driver.window(id);
    ASSERT_EQ(w->pixels.size(), 12u);
    EXPECT_EQ(w->pixels[11], 0x00112233u);

    // The whole source changes but only (1, 1) and (2, 1) are declared dirty, so a copy that went
    // beyond the dirty part would show as red elsewhere.
    std::fill(pixels.begin(), pixels.end(), 0x00FF0000);
    driver.present(id, {pixels.data(), 4, 3, 5}, {1, 1, 2, 1});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            bool dirty = y == 1 && (x == 1 || x == 2);
            // Read through the pointer taken before the second present, so present has to update
            // the window's record in place.
            EXPECT_EQ(w->pixels[static_cast<std::size_t>(y * 4 + x)], dirty ? 0x00FF0000u : 0x00112233u)
                << x << "," << y;
        }
    }
}

// The first two windows overlap at (1, 1) alone, where the later one must win. The third was
// created last and would cover both, so its green would appear if hidden windows were drawn.
TEST(HeadlessScreen, ComposesVisibleWindowsBottomToTop) {
    HeadlessDriver driver;
    NativeWindowId below = driver.create_window({"A", {0, 0, 2, 2}});
    NativeWindowId above = driver.create_window({"B", {1, 1, 2, 2}});
    NativeWindowId hidden = driver.create_window({"C", {0, 0, 3, 3}});
    std::vector<std::uint32_t> red(4, 0xFF0000), blue(4, 0x0000FF), green(9, 0x00FF00);
    driver.present(below, {red.data(), 2, 2, 2}, {0, 0, 2, 2});
    driver.present(above, {blue.data(), 2, 2, 2}, {0, 0, 2, 2});
    driver.present(hidden, {green.data(), 3, 3, 3}, {0, 0, 3, 3});
    // Windows start hidden, and presenting pixels does not show them.
    driver.set_visible(below, true);
    driver.set_visible(above, true);
    auto screen = driver.compose_screen(0x808080);
    // The composed screen is one packed array, 1024 pixels to a row, the width of the headless
    // screen.
    auto at = [&](int x, int y) { return screen[static_cast<std::size_t>(y) * 1024 + x]; };
    EXPECT_EQ(at(0, 0), 0xFF0000u);
    EXPECT_EQ(at(1, 1), 0x0000FFu);
    EXPECT_EQ(at(2, 2), 0x0000FFu);
    // Just outside all three windows, whose last row and column is 2, so the background passed to
    // compose_screen remains.
    EXPECT_EQ(at(3, 3), 0x808080u);
}

TEST(DriverFactory, PicksBackendsByName) {
    std::string error;
    auto headless = create_driver("headless", error);
    ASSERT_NE(headless, nullptr);
    EXPECT_STREQ(headless->name(), "headless");
    // An unknown name gives a null driver, not a fallback, and the message repeats the name that
    // was asked for.
    EXPECT_EQ(create_driver("vga", error), nullptr);
    EXPECT_NE(error.find("vga"), std::string::npos);
}

TEST(DriverFactory, WithoutADisplaySaysToUseHeadless) {
    // Copied into strings before unsetenv, since the pointer from getenv need not stay valid once
    // the environment changes.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    // These checks are EXPECT, not ASSERT: a failure must not leave the test before the variables
    // are put back, as later tests in the process share the environment.
    EXPECT_EQ(create_driver("", error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos);
    EXPECT_NE(error.find("--headless"), std::string::npos);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

}  // namespace
}  // namespace gdisuite::display
