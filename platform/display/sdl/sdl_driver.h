// The SDL backend: one real window per native window.
#pragma once

#include <SDL.h>

#include <deque>
#include <map>
#include <memory>

#include "display/driver.h"

namespace gdisuite::display {

class SdlDriver final : public Driver {
public:
    SdlDriver(int screen_width, int screen_height);
    ~SdlDriver() override;
    SdlDriver(const SdlDriver&) = delete;
    SdlDriver& operator=(const SdlDriver&) = delete;

    const char* name() const override { return "sdl"; }
    int screen_width() const override { return screen_width_; }
    int screen_height() const override { return screen_height_; }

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

    std::optional<Event> wait_event(int timeout_ms) override;
    void inject(const Event& event) override { injected_.push_back(event); }

    std::uint32_t now_ms() override { return SDL_GetTicks() + clock_offset_ms_; }
    void advance_clock(std::uint32_t ms) override { clock_offset_ms_ += ms; }

    std::string clipboard_text() override;
    void set_clipboard_text(const std::string& text) override;

private:
    struct SdlDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Window {
        // Declared in this order so the texture goes first, the window last.
        std::unique_ptr<SDL_Window, SdlDeleter> window;
        std::unique_ptr<SDL_Renderer, SdlDeleter> renderer;
        std::unique_ptr<SDL_Texture, SdlDeleter> texture;
        int texture_width = 0;
        int texture_height = 0;
        bool enabled = true;
    };

    Window* find(NativeWindowId id);
    NativeWindowId native_id(std::uint32_t sdl_window_id) const;
    std::optional<Event> translate(const SDL_Event& sdl);
    std::optional<Event> translate_window_event(const SDL_WindowEvent& sdl, Event event);

    int screen_width_;
    int screen_height_;
    std::map<NativeWindowId, Window> windows_;
    NativeWindowId next_id_ = 1;
    std::deque<Event> injected_;
    std::uint32_t clock_offset_ms_ = 0;
};

}  // namespace gdisuite::display
