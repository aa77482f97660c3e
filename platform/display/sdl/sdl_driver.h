// The SDL backend: one real window per native window.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "display/driver.h"
#include "display/sdl/x11_desktop.h"

namespace gdisuite::display {

class SdlDriver final : public Driver {
public:
    // `scale`: display pixels per platform pixel; the screen's size is given
    // in display pixels.
    SdlDriver(int screen_width, int screen_height, int scale, std::string wm_class,
              std::unique_ptr<x11::DesktopConnection> desktop);
    ~SdlDriver() override;
    SdlDriver(const SdlDriver&) = delete;
    SdlDriver& operator=(const SdlDriver&) = delete;

    const char* name() const override { return "sdl"; }
    int screen_width() const override { return screen_width_ / scale_; }
    int screen_height() const override { return screen_height_ / scale_; }
    int scale() const { return scale_; }

    NativeWindowId create_window(const WindowDesc& desc) override;
    void destroy_window(NativeWindowId id) override;
    void set_title(NativeWindowId id, const std::string& title) override;
    void set_bounds(NativeWindowId id, Rect bounds) override;
    void set_visible(NativeWindowId id, bool visible) override;
    void set_enabled(NativeWindowId id, bool enabled) override;
    void raise(NativeWindowId id) override;
    void flash(NativeWindowId id, bool on) override;
    void set_icon(NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) override;
    void set_cursor(const PointerShape* shape) override;
    void show_cursor(bool shown) override;
    void present(NativeWindowId id, PixelView surface, Rect dirty) override;

    std::optional<Event> wait_event(int timeout_ms) override;
    void inject(const Event& event) override { injected_.push_back(event); }

    std::uint32_t now_ms() override { return SDL_GetTicks() + clock_offset_ms_; }
    void advance_clock(std::uint32_t ms) override { clock_offset_ms_ += ms; }

    std::string clipboard_text() override;
    void set_clipboard_text(const std::string& text) override;

    void activate(NativeWindowId id) override;
    void set_capture(NativeWindowId id) override;
    Rect place_new_window(Rect wanted) override;

private:
    struct SdlDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct CursorDeleter {
        void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    };
    struct Window {
        std::unique_ptr<SDL_Window, SdlDeleter> window;
        // The window surface last written to: a new one (after a resize)
        // holds nothing yet, so the whole picture goes to it.
        const SDL_Surface* shown = nullptr;
        int shown_width = 0;
        int shown_height = 0;
        int width = 0;  // of the last presented surface, platform pixels
        int height = 0;
        bool enabled = true;
        bool no_activate = false;
    };

    Window* find(NativeWindowId id);
    NativeWindowId native_id(std::uint32_t sdl_window_id) const;
    std::optional<Event> translate(const SDL_Event& sdl);
    std::optional<Event> translate_window_event(const SDL_WindowEvent& sdl, Event event);
    std::optional<Event> translate_system_event(const SDL_SysWMmsg& message);
    std::optional<Event> translate_text(const SDL_TextInputEvent& text, Event event);
    void describe_to_window_manager(SDL_Window* window, const WindowDesc& desc);
    // A cursor of the shape's pixels at the display scale, or null.
    SDL_Cursor* pixel_cursor(const PointerShape& shape) const;

    int screen_width_;
    int screen_height_;
    int scale_;
    std::string wm_class_;
    std::unique_ptr<x11::DesktopConnection> desktop_;  // on X only
    bool x11_ = false;                                 // exposed rectangles come from the X events themselves
    std::map<NativeWindowId, Window> windows_;
    NativeWindowId next_id_ = 1;
    std::deque<Event> injected_;  // events to give out before SDL's: injected ones, the rest of a typed text
    std::uint32_t clock_offset_ms_ = 0;
    std::unique_ptr<SDL_Cursor, CursorDeleter> cursor_;  // the program's own shape, while one is shown
};

}  // namespace gdisuite::display
