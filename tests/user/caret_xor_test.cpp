// The caret inverts its rectangle in the owner's pixels and puts them back.
#include <gtest/gtest.h>
#include <windows.h>

#include "user/message/timers.h"
#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// The headless display under another name: USER treats it as a real display,
// where the caret blinks, while the clock stays under the test's control.
class BlinkingDisplay final : public display::Driver {
public:
    // The one answer given here; the other overrides pass straight on to m_inner.
    const char* name() const override { return "blinking"; }
    int screen_width() const override { return m_inner.screen_width(); }
    int screen_height() const override { return m_inner.screen_height(); }
    display::NativeWindowId create_window(const display::WindowDesc& desc) override {
        return m_inner.create_window(desc);
    }
    void destroy_window(display::NativeWindowId id) override { m_inner.destroy_window(id); }
    void set_title(display::NativeWindowId id, const std::string& title) override { m_inner.set_title(id, title); }
    void set_bounds(display::NativeWindowId id, display::Rect bounds) override { m_inner.set_bounds(id, bounds); }
    void set_visible(display::NativeWindowId id, bool visible) override { m_inner.set_visible(id, visible); }
    void set_enabled(display::NativeWindowId id, bool enabled) override { m_inner.set_enabled(id, enabled); }
    void raise(display::NativeWindowId id) override { m_inner.raise(id); }
    void set_icon(display::NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) override {
        m_inner.set_icon(id, width, height, argb);
    }
    void present(display::NativeWindowId id, display::PixelView surface, display::Rect dirty) override {
        m_inner.present(id, surface, dirty);
    }
    std::optional<display::Event> wait_event(int timeout_ms) override { return m_inner.wait_event(timeout_ms); }
    void inject(const display::Event& event) override { m_inner.inject(event); }
    // Time is read from and advanced on the same inner driver, so it moves as the test says even
    // though the display counts as real.
    std::uint32_t now_ms() override { return m_inner.now_ms(); }
    void advance_clock(std::uint32_t ms) override { m_inner.advance_clock(ms); }
    std::string clipboard_text() override { return m_inner.clipboard_text(); }
    void set_clipboard_text(const std::string& text) override { m_inner.set_clipboard_text(text); }

private:
    display::HeadlessDriver m_inner;
};

class CaretTest : public testing::WindowTest {
protected:
    // Takes client coordinates. The pixels belong to the top-level window's surface, so the point
    // is converted and the root window looked up first.
    std::uint32_t At(HWND hwnd, int x, int y) {
        POINT p = OnSurface(hwnd, POINT{x, y});
        return TopLevelSurface(GetAncestor(hwnd, GA_ROOT))->pixel(p.x, p.y);
    }
    // A window on a display where the caret blinks, its caret shown at (30, 30).
    HWND ShowCaretOnARealDisplay(BlinkingDisplay*& display) {
        auto driver = std::make_unique<BlinkingDisplay>();
        // The raw pointer is taken before the move, which leaves driver empty. It does not own the
        // display and is usable only while that driver stays installed.
        display = driver.get();
        // The display is replaced before the window is created, so that the window belongs to the
        // new one.
        SetDriver(std::move(driver));
        HWND hwnd = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
        Drain();
        // With no bitmap the caret is a solid block, here 1 wide and 10 high. It starts hidden, so
        // ShowCaret is needed after placing it.
        CreateCaret(hwnd, nullptr, 1, 10);
        SetCaretPos(30, 30);
        ShowCaret(hwnd);
        return hwnd;
    }
};

TEST_F(CaretTest, ShowInvertsHideRestoresAndItDoesNotBlinkHeadless) {
    HWND hwnd = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    std::uint32_t white = At(hwnd, 20, 20);
    ASSERT_EQ(white, 0x00FFFFFFu);
    EXPECT_TRUE(CreateCaret(hwnd, nullptr, 2, 10));
    EXPECT_TRUE(SetCaretPos(20, 20));
    EXPECT_EQ(At(hwnd, 20, 20), white);  // a new caret is hidden
    EXPECT_TRUE(ShowCaret(hwnd));
    // Inverting white gives black, and the unused top byte stays 0. The caret covers x 20 to 21
    // and y 20 to 29: the next check takes its last pixel, and the two after that the first pixels
    // outside.
    EXPECT_EQ(At(hwnd, 20, 20), 0x00000000u);
    EXPECT_EQ(At(hwnd, 21, 29), 0x00000000u);
    EXPECT_EQ(At(hwnd, 22, 20), white);
    EXPECT_EQ(At(hwnd, 20, 30), white);
    POINT position{};
    EXPECT_TRUE(GetCaretPos(&position));
    EXPECT_EQ(position.x, 20);
    EXPECT_EQ(position.y, 20);

    // Five blink times are 5 * 530 = 2650 ms. A blinking caret would have changed an odd number of
    // times and ended up hidden.
    m_driver->advance_clock(5 * GetCaretBlinkTime());
    Drain();
    EXPECT_EQ(At(hwnd, 20, 20), 0x00000000u);

    SetCaretPos(40, 20);  // moving takes the old place back
    EXPECT_EQ(At(hwnd, 20, 20), white);
    EXPECT_EQ(At(hwnd, 40, 20), 0x00000000u);
    // Hiding is counted: two calls here need two ShowCaret calls before the caret is drawn again.
    EXPECT_TRUE(HideCaret(hwnd));
    EXPECT_TRUE(HideCaret(hwnd));
    EXPECT_EQ(At(hwnd, 40, 20), white);
    EXPECT_TRUE(ShowCaret(hwnd));
    EXPECT_EQ(At(hwnd, 40, 20), white);  // hidden twice: shown after the second ShowCaret
    EXPECT_TRUE(ShowCaret(hwnd));
    EXPECT_EQ(At(hwnd, 40, 20), 0x00000000u);
    EXPECT_TRUE(DestroyCaret());
    EXPECT_EQ(At(hwnd, 40, 20), white);
    // With the caret gone, destroying and showing both fail.
    EXPECT_FALSE(DestroyCaret());
    EXPECT_FALSE(ShowCaret(hwnd));
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
}

TEST_F(CaretTest, OnlyTheOwnerMayShowIt) {
    HWND owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    // A handle that belongs to no window is refused, so no caret exists before the next line.
    EXPECT_FALSE(CreateCaret(reinterpret_cast<HWND>(0x1234), nullptr, 1, 1));
    EXPECT_TRUE(CreateCaret(owner, nullptr, 1, 12));
    EXPECT_FALSE(ShowCaret(other));
    // A null window stands for whichever window owns the caret, so this succeeds where naming the
    // other window fails.
    EXPECT_TRUE(ShowCaret(nullptr));
    EXPECT_FALSE(HideCaret(other));
    EXPECT_TRUE(DestroyCaret());
}

TEST_F(CaretTest, BlinksAtTheBlinkTimeOnARealDisplay) {
    BlinkingDisplay* display = nullptr;
    HWND hwnd = ShowCaretOnARealDisplay(display);
    EXPECT_EQ(At(hwnd, 30, 30), 0x00000000u);
    // The caret has just been seen shown, so the first blink uncovers the white background and the
    // colours alternate from there.
    std::uint32_t expected[] = {0x00FFFFFFu, 0x00000000u, 0x00FFFFFFu};
    for (std::uint32_t pixel : expected) {
        display->advance_clock(GetCaretBlinkTime());
        // Advancing the clock only makes the timer due; draining the messages lets the blink
        // happen.
        Drain();
        EXPECT_EQ(At(hwnd, 30, 30), pixel);
    }
    DestroyCaret();
    // The last blink left the caret hidden, so destroying it must not invert the pixel once more.
    EXPECT_EQ(At(hwnd, 30, 30), 0x00FFFFFFu);
    DestroyWindow(hwnd);
    Drain();
}

// After about five seconds of blinking without a move the caret rests,
// shown, and no timer is left to wake the program; a move blinks it again.
TEST_F(CaretTest, RestsShownWhenLeftAloneAndBlinksAgainWhenMoved) {
    BlinkingDisplay* display = nullptr;
    HWND hwnd = ShowCaretOnARealDisplay(display);
    // A timer is pending while the caret blinks; -1 would mean there is none.
    EXPECT_GE(MillisecondsToNextTimer(), 0);
    // Twelve blink times are 12 * 530 = 6360 ms, past the resting point. As an even number of
    // blinks also ends shown, it is the timer check below that tells resting from blinking.
    for (int blink = 0; blink < 12; ++blink) {
        display->advance_clock(GetCaretBlinkTime());
        Drain();
    }
    EXPECT_EQ(At(hwnd, 30, 30), 0x00000000u);
    EXPECT_EQ(MillisecondsToNextTimer(), -1) << "nothing is due: the program can sleep";
    // A long further wait must change nothing, now that no timer is left.
    display->advance_clock(20 * GetCaretBlinkTime());
    Drain();
    EXPECT_EQ(At(hwnd, 30, 30), 0x00000000u);

    SetCaretPos(50, 30);
    // A move draws the caret at its new place at once, without waiting for a blink.
    EXPECT_EQ(At(hwnd, 50, 30), 0x00000000u);
    display->advance_clock(GetCaretBlinkTime());
    Drain();
    // Hidden again after one blink time, which shows that the move started the timer anew.
    EXPECT_EQ(At(hwnd, 50, 30), 0x00FFFFFFu);
    DestroyCaret();
    DestroyWindow(hwnd);
    Drain();
}

}  // namespace
}  // namespace gdisuite::user
