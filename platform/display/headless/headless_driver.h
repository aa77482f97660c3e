// The headless backend: an in-memory screen, windows as bookkeeping, a virtual
// clock and scripted input. Runs are deterministic: the clock moves only when
// asked to, or when a wait finds nothing queued.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/driver.h"

namespace gdisuite::display {

// What the headless screen knows of one window.
struct HeadlessWindow {
    WindowDesc desc;
    bool visible = false;
    bool enabled = true;
    bool flashing = false;  // the window manager was asked for attention
    int icon_width = 0;
    int icon_height = 0;
    std::vector<std::uint32_t> icon;  // 0xAARRGGBB
    int width = 0;                    // of the last presented surface
    int height = 0;
    std::vector<std::uint32_t> pixels;  // the last presented surface, width x height
};

class HeadlessDriver final : public Driver {
public:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    const char* name() const override { return "headless"; }
    int screen_width() const override { return kScreenWidth; }
    int screen_height() const override { return kScreenHeight; }

    NativeWindowId create_window(const WindowDesc& desc) override;
    void destroy_window(NativeWindowId id) override;
    void set_title(NativeWindowId id, const std::string& title) override;
    void set_bounds(NativeWindowId id, Rect bounds) override;
    void set_visible(NativeWindowId id, bool visible) override;
    void set_enabled(NativeWindowId id, bool enabled) override;
    void raise(NativeWindowId id) override;
    void flash(NativeWindowId id, bool on) override;
    void set_icon(NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) override;
    void present(NativeWindowId id, PixelView surface, Rect dirty) override;
    void set_cursor(const PointerShape* shape) override {
        cursor_ = shape ? std::optional<PointerShape>(*shape) : std::nullopt;
    }
    void show_cursor(bool shown) override { cursor_shown_ = shown; }

    // The next queued event; with none, the clock moves by the timeout (when it
    // is not negative) and nothing is returned at once.
    std::optional<Event> wait_event(int timeout_ms) override;
    void inject(const Event& event) override;

    std::uint32_t now_ms() override { return clock_ms_; }
    void advance_clock(std::uint32_t ms) override { clock_ms_ += ms; }

    std::string clipboard_text() override { return clipboard_; }
    void set_clipboard_text(const std::string& text) override { clipboard_ = text; }

    // Inspection, for automation and tests.
    const HeadlessWindow* window(NativeWindowId id) const;
    std::vector<NativeWindowId> windows_bottom_to_top() const { return z_order_; }
    std::size_t queued_events() const { return queue_.size(); }
    // The pointer shape last set, or null for the desktop's arrow.
    const PointerShape* cursor() const { return cursor_ ? &*cursor_ : nullptr; }
    // Whether the pointer is shown at all.
    bool cursor_shown() const { return cursor_shown_; }
    // The screen: the desktop colour with every visible window's last pixels
    // at its bounds, bottom to top. 1024 x 768, 0x00RRGGBB.
    std::vector<std::uint32_t> compose_screen(std::uint32_t desktop = 0x008080) const;

private:
    HeadlessWindow* find(NativeWindowId id);
    // As a display server does: the visible windows beneath `id` get an
    // Exposed event for each part that it covered at `before` and no longer
    // covers (`after`: where it stands now, if still shown) and that no other
    // window above them covers.
    void expose_uncovered(NativeWindowId id, Rect before, std::optional<Rect> after);

    std::map<NativeWindowId, HeadlessWindow> windows_;
    std::vector<NativeWindowId> z_order_;
    NativeWindowId next_id_ = 1;
    std::deque<Event> queue_;
    std::uint32_t clock_ms_ = 0;
    std::string clipboard_;
    std::optional<PointerShape> cursor_;
    bool cursor_shown_ = true;
};

std::unique_ptr<Driver> CreateHeadlessDriver();

}  // namespace gdisuite::display
