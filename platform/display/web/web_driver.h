// The browser backend: each top-level window a canvas in the page's desktop
// (web_desktop.js draws the frame around it and queues the input). The blocking
// waits of the message loops suspend the program through Asyncify and resume
// it when an input event arrives or the timeout ends, so nothing busy-waits.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "display/driver.h"

namespace gdisuite::display {

class WebDriver final : public Driver {
public:
    // The page's desktop is as large as the headless screen, so a program's
    // default frame size is the same in both.
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    WebDriver();
    ~WebDriver() override;
    WebDriver(const WebDriver&) = delete;
    WebDriver& operator=(const WebDriver&) = delete;

    const char* name() const override { return "web"; }
    int screen_width() const override { return kScreenWidth; }
    int screen_height() const override { return kScreenHeight; }

    NativeWindowId create_window(const WindowDesc& desc) override;
    void destroy_window(NativeWindowId id) override;
    void set_title(NativeWindowId id, const std::string& title) override;
    void set_bounds(NativeWindowId id, Rect bounds) override;
    void set_visible(NativeWindowId id, bool visible) override;
    void set_enabled(NativeWindowId id, bool enabled) override;
    void raise(NativeWindowId id) override;
    void set_icon(NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) override;
    void set_cursor(const PointerShape* shape) override;
    void show_cursor(bool shown) override;
    void present(NativeWindowId id, PixelView surface, Rect dirty) override;

    std::optional<Event> wait_event(int timeout_ms) override;
    void inject(const Event& event) override { injected_.push_back(event); }

    std::uint32_t now_ms() override;
    void advance_clock(std::uint32_t ms) override { clock_offset_ms_ += ms; }

    std::string clipboard_text() override { return clipboard_; }
    void set_clipboard_text(const std::string& text) override;

    void program_ended(int exit_code) override;

private:
    struct Window {
        int width = 0;  // of the canvas, after the last present
        int height = 0;
        bool enabled = true;
    };

    std::optional<Event> take_page_event();

    std::map<NativeWindowId, Window> windows_;
    NativeWindowId next_id_ = 1;
    std::deque<Event> injected_;
    std::vector<std::uint8_t> rgba_;  // the changed part of a surface, as the canvas takes it
    double start_ms_ = 0;
    std::uint32_t clock_offset_ms_ = 0;
    std::string clipboard_;
};

}  // namespace gdisuite::display
