#include "display/sdl/sdl_driver.h"

#include <algorithm>
#include <cstdlib>

#include "display/sdl/key_map.h"
#include "display/sdl/sdl_driver_factory.h"

namespace gdisuite::display {
namespace {

unsigned modifiers_of(Uint16 mod) {
    unsigned result = 0;
    if (mod & KMOD_SHIFT) result |= ModShift;
    if (mod & KMOD_CTRL) result |= ModCtrl;
    if (mod & KMOD_ALT) result |= ModAlt;
    return result;
}

std::optional<MouseButton> button_of(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

bool is_input(Event::Kind kind) {
    switch (kind) {
        case Event::Kind::MouseMove:
        case Event::Kind::MouseDown:
        case Event::Kind::MouseUp:
        case Event::Kind::KeyDown:
        case Event::Kind::KeyUp:
        case Event::Kind::Char:
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlDriver::SdlDriver(int screen_width, int screen_height)
    : screen_width_(screen_width), screen_height_(screen_height) {}

SdlDriver::~SdlDriver() {
    windows_.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

SdlDriver::Window* SdlDriver::find(NativeWindowId id) {
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : &found->second;
}

NativeWindowId SdlDriver::native_id(std::uint32_t sdl_window_id) const {
    for (const auto& [id, window] : windows_) {
        if (SDL_GetWindowID(window.window.get()) == sdl_window_id) return id;
    }
    return 0;
}

NativeWindowId SdlDriver::create_window(const WindowDesc& desc) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (desc.popup) flags |= SDL_WINDOW_UTILITY;
    int width = std::max(desc.bounds.width, 1);
    int height = std::max(desc.bounds.height, 1);
    Window window;
    window.window.reset(SDL_CreateWindow(desc.title.c_str(), desc.bounds.x, desc.bounds.y, width, height, flags));
    if (!window.window) return 0;
    // The software renderer copies pixels exactly; nothing is filtered or scaled.
    window.renderer.reset(SDL_CreateRenderer(window.window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!window.renderer) window.renderer.reset(SDL_CreateRenderer(window.window.get(), -1, 0));
    if (!window.renderer) return 0;
    if (desc.owner != 0) {
        if (Window* owner = find(desc.owner)) SDL_SetWindowModalFor(window.window.get(), owner->window.get());
    }
    NativeWindowId id = next_id_++;
    windows_.emplace(id, std::move(window));
    return id;
}

void SdlDriver::destroy_window(NativeWindowId id) {
    windows_.erase(id);
    std::erase_if(injected_, [id](const Event& event) { return event.window == id; });
}

void SdlDriver::set_title(NativeWindowId id, const std::string& title) {
    if (Window* w = find(id)) SDL_SetWindowTitle(w->window.get(), title.c_str());
}

void SdlDriver::set_bounds(NativeWindowId id, Rect bounds) {
    Window* w = find(id);
    if (!w) return;
    SDL_SetWindowPosition(w->window.get(), bounds.x, bounds.y);
    SDL_SetWindowSize(w->window.get(), std::max(bounds.width, 1), std::max(bounds.height, 1));
}

void SdlDriver::set_visible(NativeWindowId id, bool visible) {
    Window* w = find(id);
    if (!w) return;
    if (visible)
        SDL_ShowWindow(w->window.get());
    else
        SDL_HideWindow(w->window.get());
}

void SdlDriver::set_enabled(NativeWindowId id, bool enabled) {
    if (Window* w = find(id)) w->enabled = enabled;
}

void SdlDriver::raise(NativeWindowId id) {
    if (Window* w = find(id)) SDL_RaiseWindow(w->window.get());
}

void SdlDriver::flash(NativeWindowId id, bool on) {
    if (Window* w = find(id)) SDL_FlashWindow(w->window.get(), on ? SDL_FLASH_UNTIL_FOCUSED : SDL_FLASH_CANCEL);
}

void SdlDriver::set_icon(NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) {
    Window* w = find(id);
    if (!w || width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * height) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(w->window.get(), icon);
    SDL_FreeSurface(icon);
}

void SdlDriver::present(NativeWindowId id, PixelView surface, Rect dirty) {
    Window* w = find(id);
    if (!w || !surface.pixels || surface.width <= 0 || surface.height <= 0) return;
    if (!w->texture || w->texture_width != surface.width || w->texture_height != surface.height) {
        // 0x00RRGGBB pixels are SDL's RGB888 format.
        w->texture.reset(SDL_CreateTexture(w->renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                           surface.width, surface.height));
        if (!w->texture) return;
        w->texture_width = surface.width;
        w->texture_height = surface.height;
        dirty = {0, 0, surface.width, surface.height};
    }
    int left = std::max(dirty.x, 0);
    int top = std::max(dirty.y, 0);
    int right = std::min(dirty.x + dirty.width, surface.width);
    int bottom = std::min(dirty.y + dirty.height, surface.height);
    if (right > left && bottom > top) {
        SDL_Rect area{left, top, right - left, bottom - top};
        const std::uint32_t* start = surface.pixels + static_cast<std::ptrdiff_t>(top) * surface.stride + left;
        SDL_UpdateTexture(w->texture.get(), &area, start, surface.stride * 4);
    }
    // The back buffer is undefined after a present: copy the whole texture each time.
    SDL_Rect whole{0, 0, surface.width, surface.height};
    SDL_SetRenderDrawColor(w->renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(w->renderer.get());
    SDL_RenderCopy(w->renderer.get(), w->texture.get(), &whole, &whole);
    SDL_RenderPresent(w->renderer.get());
}

std::optional<Event> SdlDriver::translate_window_event(const SDL_WindowEvent& sdl, Event event) {
    switch (sdl.event) {
        case SDL_WINDOWEVENT_CLOSE:
            event.kind = Event::Kind::Close;
            return event;
        case SDL_WINDOWEVENT_EXPOSED: {
            event.kind = Event::Kind::Exposed;
            if (Window* w = find(event.window)) {
                event.width = w->texture_width;
                event.height = w->texture_height;
                if (event.width == 0) SDL_GetWindowSize(w->window.get(), &event.width, &event.height);
            }
            return event;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            event.kind = Event::Kind::Resized;
            event.width = sdl.data1;
            event.height = sdl.data2;
            return event;
        case SDL_WINDOWEVENT_MOVED:
            event.kind = Event::Kind::Moved;
            event.x = sdl.data1;
            event.y = sdl.data2;
            return event;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.kind = Event::Kind::FocusGained;
            return event;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event.kind = Event::Kind::FocusLost;
            return event;
        default:
            return std::nullopt;
    }
}

std::optional<Event> SdlDriver::translate(const SDL_Event& sdl) {
    Event event;
    event.time_ms = sdl.common.timestamp + clock_offset_ms_;
    switch (sdl.type) {
        case SDL_QUIT:
            event.kind = Event::Kind::Quit;
            return event;
        case SDL_WINDOWEVENT:
            event.window = native_id(sdl.window.windowID);
            if (event.window == 0) return std::nullopt;
            return translate_window_event(sdl.window, event);
        case SDL_MOUSEMOTION:
            event.kind = Event::Kind::MouseMove;
            event.window = native_id(sdl.motion.windowID);
            event.x = sdl.motion.x;
            event.y = sdl.motion.y;
            event.modifiers = modifiers_of(SDL_GetModState());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto button = button_of(sdl.button.button);
            if (!button) return std::nullopt;
            event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::MouseDown : Event::Kind::MouseUp;
            event.window = native_id(sdl.button.windowID);
            event.button = *button;
            event.x = sdl.button.x;
            event.y = sdl.button.y;
            event.modifiers = modifiers_of(SDL_GetModState());
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.kind = sdl.type == SDL_KEYDOWN ? Event::Kind::KeyDown : Event::Kind::KeyUp;
            event.window = native_id(sdl.key.windowID);
            event.vk = VirtualKeyFromSdlKeycode(sdl.key.keysym.sym);
            event.modifiers = modifiers_of(sdl.key.keysym.mod);
            if (event.vk == 0) return std::nullopt;
            break;
        default:
            return std::nullopt;
    }
    if (event.window == 0) return std::nullopt;
    // A disabled window (the owner of a modal dialog) takes no input.
    Window* w = find(event.window);
    if (!w || (!w->enabled && is_input(event.kind))) return std::nullopt;
    return event;
}

std::optional<Event> SdlDriver::wait_event(int timeout_ms) {
    if (!injected_.empty()) {
        Event event = injected_.front();
        injected_.pop_front();
        return event;
    }
    Uint32 start = SDL_GetTicks();
    for (;;) {
        SDL_Event sdl;
        int remaining = -1;
        if (timeout_ms >= 0) {
            Uint32 elapsed = SDL_GetTicks() - start;
            remaining = elapsed >= static_cast<Uint32>(timeout_ms) ? 0 : timeout_ms - static_cast<int>(elapsed);
        }
        int got = remaining < 0 ? SDL_WaitEvent(&sdl) : SDL_WaitEventTimeout(&sdl, remaining);
        if (!got) return std::nullopt;
        if (auto event = translate(sdl)) return event;
        if (remaining == 0) return std::nullopt;
    }
}

std::string SdlDriver::clipboard_text() {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result(text);
    SDL_free(text);
    return result;
}

void SdlDriver::set_clipboard_text(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::unique_ptr<Driver> CreateSdlDriver(std::string& error) {
    // USER decides double-clicks and the window manager quits nothing on its own.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Only the back ends of the display servers named (unless the user names
    // one): SDL would otherwise fall back to back ends that show nothing.
    if (!std::getenv("SDL_VIDEODRIVER")) {
        auto named = [](const char* variable) {
            const char* value = std::getenv(variable);
            return value && *value;
        };
        std::string servers = named("DISPLAY") ? "x11" : "";
        if (named("WAYLAND_DISPLAY")) servers += servers.empty() ? "wayland" : ",wayland";
        if (!servers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, servers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError() + "; --headless runs without one";
        SDL_Quit();  // what the failed start left behind (its D-Bus connection)
        return nullptr;
    }
    // A back end that shows nothing (asked for by name) would run the program
    // unseen: that counts as no display.
    const std::string backEnd = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (backEnd == "offscreen" || backEnd == "dummy" || backEnd == "evdev" || backEnd.empty()) {
        SDL_Quit();
        error = "cannot open the display: no X11 or Wayland server answers; --headless runs without one";
        return nullptr;
    }
    SDL_StopTextInput();  // USER's TranslateMessage makes the characters
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        mode.w = 1024;
        mode.h = 768;
    }
    return std::make_unique<SdlDriver>(mode.w, mode.h);
}

}  // namespace gdisuite::display
