#include "display/sdl/sdl_driver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "display/sdl/display_scale.h"
#include "display/sdl/key_map.h"
#include "display/sdl/scaled_copy.h"
#include "display/sdl/sdl_driver_factory.h"
#include "display/sdl/x11_desktop.h"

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

int SDLCALL KeepAllButFocusChanges(void*, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 1;
    const Uint8 kind = event->window.event;
    return kind != SDL_WINDOWEVENT_FOCUS_GAINED && kind != SDL_WINDOWEVENT_FOCUS_LOST &&
           kind != SDL_WINDOWEVENT_TAKE_FOCUS;
}

}  // namespace

SdlDriver::SdlDriver(int screen_width, int screen_height, int scale, std::string wm_class,
                     std::unique_ptr<x11::DesktopConnection> desktop)
    : screen_width_(screen_width),
      screen_height_(screen_height),
      scale_(std::max(scale, 1)),
      wm_class_(std::move(wm_class)),
      desktop_(std::move(desktop)) {
    x11_ = desktop_ && desktop_->get();
    // The X events themselves carry the exposed rectangles.
    if (x11_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

SdlDriver::~SdlDriver() {
    windows_.clear();
    cursor_.reset();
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

namespace {

std::optional<SDL_SysWMinfo> X11Info(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

}  // namespace

void SdlDriver::describe_to_window_manager(SDL_Window* window, const WindowDesc& desc) {
    const auto info = X11Info(window);
    if (!info) return;
    x11::WindowRole role;
    role.dialog = desc.popup;
    if (Window* owner = find(desc.owner)) {
        if (const auto ownerInfo = X11Info(owner->window.get())) role.owner = ownerInfo->info.x11.window;
    }
    role.resizable = desc.resizable;
    role.minimizable = desc.minimizable;
    role.maximizable = desc.maximizable;
    role.closable = desc.has_close_box;
    role.wm_class = wm_class_;
    x11::ApplyWindowRole(info->info.x11.display, info->info.x11.window, role);
    if (desc.default_position && desktop_ && x11::WindowManagerRunning(desktop_->get())) {
        x11::LeavePlacementToWindowManager(info->info.x11.display, info->info.x11.window);
    }
}

Rect SdlDriver::place_new_window(Rect wanted) {
    if (!desktop_ || !desktop_->get() || x11::WindowManagerRunning(desktop_->get())) return wanted;
    constexpr int kCascadeStep = 24;  // as USER cascades its own windows
    const auto [x, y] =
        x11::CascadeOffOthers(desktop_->get(), wanted.x * scale_, wanted.y * scale_, kCascadeStep * scale_);
    wanted.x = x / scale_;
    wanted.y = y / scale_;
    return wanted;
}

NativeWindowId SdlDriver::create_window(const WindowDesc& desc) {
    // No OpenGL: the window's own surface is written and put on the screen
    // by the X server's shared-memory or plain image requests.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A popup menu's X window is one that window managers leave alone: they
    // neither frame it nor focus it.
    if (desc.no_activate) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    const Rect shown = ScaleUp(desc.bounds, scale_);
    Window window;
    window.window.reset(SDL_CreateWindow(desc.title.c_str(), shown.x, shown.y, std::max(shown.width, 1),
                                         std::max(shown.height, 1), flags));
    if (!window.window) return 0;
    window.no_activate = desc.no_activate;
    if (!desc.no_activate) describe_to_window_manager(window.window.get(), desc);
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
    const Rect shown = ScaleUp(bounds, scale_);
    SDL_SetWindowPosition(w->window.get(), shown.x, shown.y);
    SDL_SetWindowSize(w->window.get(), std::max(shown.width, 1), std::max(shown.height, 1));
}

void SdlDriver::set_visible(NativeWindowId id, bool visible) {
    Window* w = find(id);
    if (!w) return;
    if (!visible) {
        SDL_HideWindow(w->window.get());
    } else if (const auto info = X11Info(w->window.get());
               w->no_activate && info && desktop_ && !x11::WindowManagerRunning(desktop_->get())) {
        // SDL gives every window it shows on a bare server the input focus:
        // it goes back at once, and the windows do not hear of the round trip.
        x11::KeepFocusWhile(info->info.x11.display, [&] { SDL_ShowWindow(w->window.get()); });
        XSync(info->info.x11.display, False);
        SDL_PumpEvents();
        SDL_FilterEvents(KeepAllButFocusChanges, nullptr);
    } else {
        SDL_ShowWindow(w->window.get());
    }
}

void SdlDriver::set_enabled(NativeWindowId id, bool enabled) {
    if (Window* w = find(id)) w->enabled = enabled;
}

void SdlDriver::raise(NativeWindowId id) {
    if (Window* w = find(id)) SDL_RaiseWindow(w->window.get());
}

void SdlDriver::activate(NativeWindowId id) {
    Window* w = find(id);
    if (!w || !(SDL_GetWindowFlags(w->window.get()) & SDL_WINDOW_SHOWN)) return;
    const auto info = X11Info(w->window.get());
    if (info && desktop_ && !x11::WindowManagerRunning(desktop_->get())) {
        // Nobody else moves the input focus on a bare server.
        x11::FocusOnBareServer(info->info.x11.display, info->info.x11.window);
        return;
    }
    SDL_RaiseWindow(w->window.get());
}

void SdlDriver::set_capture(NativeWindowId id) {
    // SDL captures for the window under the pointer: the events come with its
    // coordinates, which USER turns into the capture window's own.
    SDL_CaptureMouse(find(id) ? SDL_TRUE : SDL_FALSE);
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

namespace {

// SDL's own shape for a system pointer, where it has one.
std::optional<SDL_SystemCursor> SdlSystemCursor(SystemPointer pointer) {
    switch (pointer) {
        case SystemPointer::Arrow:
            return SDL_SYSTEM_CURSOR_ARROW;
        case SystemPointer::IBeam:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case SystemPointer::Wait:
            return SDL_SYSTEM_CURSOR_WAIT;
        case SystemPointer::Cross:
            return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case SystemPointer::SizeNWSE:
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case SystemPointer::SizeNESW:
            return SDL_SYSTEM_CURSOR_SIZENESW;
        case SystemPointer::SizeWE:
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case SystemPointer::SizeNS:
            return SDL_SYSTEM_CURSOR_SIZENS;
        case SystemPointer::SizeAll:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case SystemPointer::No:
            return SDL_SYSTEM_CURSOR_NO;
        case SystemPointer::Hand:
            return SDL_SYSTEM_CURSOR_HAND;
        case SystemPointer::AppStarting:
            return SDL_SYSTEM_CURSOR_WAITARROW;
        default:
            return std::nullopt;
    }
}

}  // namespace

SDL_Cursor* SdlDriver::pixel_cursor(const PointerShape& shape) const {
    if (shape.width <= 0 || shape.height <= 0 ||
        shape.argb.size() < static_cast<std::size_t>(shape.width) * shape.height)
        return nullptr;
    // Each platform pixel is a scale x scale block on the display.
    const int width = shape.width * scale_;
    const int height = shape.height * scale_;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * width + x] =
                shape.argb[static_cast<std::size_t>(y / scale_) * shape.width + x / scale_];
        }
    }
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!image) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(image, shape.hot_x * scale_, shape.hot_y * scale_);
    SDL_FreeSurface(image);
    return cursor;
}

void SdlDriver::set_cursor(const PointerShape* shape) {
    std::unique_ptr<SDL_Cursor, CursorDeleter> next;
    if (shape) {
        if (const auto system = SdlSystemCursor(shape->system)) next.reset(SDL_CreateSystemCursor(*system));
        if (!next) next.reset(pixel_cursor(*shape));
    }
    // The new shape is shown before the old one is freed.
    SDL_SetCursor(next ? next.get() : SDL_GetDefaultCursor());
    cursor_ = std::move(next);
}

void SdlDriver::show_cursor(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlDriver::present(NativeWindowId id, PixelView surface, Rect dirty) {
    Window* w = find(id);
    if (!w || !surface.pixels || surface.width <= 0 || surface.height <= 0) return;
    SDL_Surface* target = SDL_GetWindowSurface(w->window.get());
    if (!target) return;
    if (target != w->shown || target->w != w->shown_width || target->h != w->shown_height ||
        surface.width != w->width || surface.height != w->height) {
        dirty = {0, 0, surface.width, surface.height};
        w->shown = target;
        w->shown_width = target->w;
        w->shown_height = target->h;
        w->width = surface.width;
        w->height = surface.height;
    }
    // The part that fits the window as it stands (a resize may be on its way).
    const Rect area =
        ClipToSurface(ClipToSurface(dirty, surface.width, surface.height), target->w / scale_, target->h / scale_);
    if (area.width <= 0) return;
    const Rect shown = ScaleUp(area, scale_);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    if (target->format->format == SDL_PIXELFORMAT_RGB888) {
        // 0x00RRGGBB pixels are SDL's RGB888 format: written in place.
        CopyScaled(surface, area, static_cast<std::uint32_t*>(target->pixels), target->pitch / 4, scale_);
    } else {
        std::vector<std::uint32_t> block(static_cast<std::size_t>(shown.width) * shown.height);
        PixelView part{surface.pixels + static_cast<std::ptrdiff_t>(area.y) * surface.stride + area.x, area.width,
                       area.height, surface.stride};
        CopyScaled(part, {0, 0, area.width, area.height}, block.data(), shown.width, scale_);
        auto* start = static_cast<unsigned char*>(target->pixels) +
                      static_cast<std::ptrdiff_t>(shown.y) * target->pitch +
                      static_cast<std::ptrdiff_t>(shown.x) * target->format->BytesPerPixel;
        SDL_ConvertPixels(shown.width, shown.height, SDL_PIXELFORMAT_RGB888, block.data(), shown.width * 4,
                          target->format->format, start, target->pitch);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    const SDL_Rect rect{shown.x, shown.y, shown.width, shown.height};
    SDL_UpdateWindowSurfaceRects(w->window.get(), &rect, 1);
}

std::optional<Event> SdlDriver::translate_window_event(const SDL_WindowEvent& sdl, Event event) {
    switch (sdl.event) {
        case SDL_WINDOWEVENT_CLOSE:
            event.kind = Event::Kind::Close;
            return event;
        case SDL_WINDOWEVENT_EXPOSED: {
            // On X the rectangles came with the X events; elsewhere the whole
            // window is painted again.
            if (x11_) return std::nullopt;
            event.kind = Event::Kind::Exposed;
            if (Window* w = find(event.window)) SDL_GetWindowSize(w->window.get(), &event.width, &event.height);
            const Rect area = ScaleDown({0, 0, event.width, event.height}, scale_);
            event.width = area.width;
            event.height = area.height;
            return event;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            event.kind = Event::Kind::Resized;
            event.width = sdl.data1 / scale_;
            event.height = sdl.data2 / scale_;
            return event;
        case SDL_WINDOWEVENT_MOVED:
            event.kind = Event::Kind::Moved;
            event.x = sdl.data1 / scale_;
            event.y = sdl.data2 / scale_;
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

std::optional<Event> SdlDriver::translate_system_event(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& x = message.msg.x11.event;
    for (const auto& [id, window] : windows_) {
        const auto info = X11Info(window.window.get());
        if (!info) continue;
        if (const auto area = x11::ExposedArea(x, info->info.x11.window)) {
            Event event;
            event.kind = Event::Kind::Exposed;
            event.window = id;
            const Rect exposed = ScaleDown(*area, scale_);
            event.x = exposed.x;
            event.y = exposed.y;
            event.width = exposed.width;
            event.height = exposed.height;
            event.time_ms = SDL_GetTicks() + clock_offset_ms_;
            return event;
        }
    }
    return std::nullopt;
}

// Typed text beyond ASCII, one Char event per character (an input method may
// commit several at once). ASCII comes from the key presses, which USER's
// TranslateMessage turns into characters, so it is not given twice; a key whose
// character lies beyond ASCII (é on a French keyboard) has no virtual key and
// reaches USER only here.
std::optional<Event> SdlDriver::translate_text(const SDL_TextInputEvent& text, Event event) {
    event.kind = Event::Kind::Char;
    event.window = native_id(text.windowID);
    event.modifiers = modifiers_of(SDL_GetModState());
    constexpr const char* kCodePoints = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-32LE" : "UTF-32BE";
    std::unique_ptr<Uint32, decltype(&SDL_free)> codes(
        reinterpret_cast<Uint32*>(SDL_iconv_string(kCodePoints, "UTF-8", text.text, SDL_strlen(text.text) + 1)),
        &SDL_free);
    if (!codes) return std::nullopt;
    std::optional<Event> first;
    for (const Uint32* code = codes.get(); *code; ++code) {
        if (*code < 0x80) continue;
        event.ch = static_cast<char32_t>(*code);
        if (first) {
            injected_.push_back(event);
        } else {
            first = event;
        }
    }
    return first;
}

std::optional<Event> SdlDriver::translate(const SDL_Event& sdl) {
    Event event;
    event.time_ms = sdl.common.timestamp + clock_offset_ms_;
    switch (sdl.type) {
        case SDL_QUIT:
            event.kind = Event::Kind::Quit;
            return event;
        case SDL_SYSWMEVENT:
            return sdl.syswm.msg ? translate_system_event(*sdl.syswm.msg) : std::nullopt;
        case SDL_WINDOWEVENT:
            event.window = native_id(sdl.window.windowID);
            if (event.window == 0) return std::nullopt;
            return translate_window_event(sdl.window, event);
        case SDL_MOUSEMOTION:
            event.kind = Event::Kind::MouseMove;
            event.window = native_id(sdl.motion.windowID);
            event.x = sdl.motion.x / scale_;
            event.y = sdl.motion.y / scale_;
            event.modifiers = modifiers_of(SDL_GetModState());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto button = button_of(sdl.button.button);
            if (!button) return std::nullopt;
            event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::MouseDown : Event::Kind::MouseUp;
            event.window = native_id(sdl.button.windowID);
            event.button = *button;
            event.x = sdl.button.x / scale_;
            event.y = sdl.button.y / scale_;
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
        case SDL_TEXTINPUT: {
            auto typed = translate_text(sdl.text, event);
            if (!typed) return std::nullopt;
            event = *typed;
            break;
        }
        default:
            return std::nullopt;
    }
    if (event.window == 0) return std::nullopt;
    // A disabled window (the owner of a modal dialog) takes no input.
    Window* w = find(event.window);
    if (!w || (!w->enabled && is_input_event(event.kind))) return std::nullopt;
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

namespace {

// The scale the X desktop asks for through GDK_SCALE or Xft.dpi.
int DesktopScale(int chosen, Display* display) {
    std::optional<double> dpi;
    if (display) dpi = XftDpiOf(x11::ServerResources(display));
    return ChooseScale(chosen, std::getenv("GDK_SCALE"), dpi);
}

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::unique_ptr<Driver> CreateSdlDriver(const DriverOptions& options, std::string& error) {
    // USER decides double-clicks and the window manager quits nothing on its own.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A held button keeps the mouse with its window beyond the window's edges
    // (a thumb drag), whatever the environment asks.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window surface goes to the screen as it is: no OpenGL renderer (its
    // libraries and threads) is made behind it, and a window is never made
    // again for one, which left the first frame of a window black.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    const std::string program = options.program.empty() ? std::string("gdisuite") : Lowercase(options.program);
    // Installed before SDL starts too: SDL puts back the handler it found at
    // its start when it ends, and an error still pending on one of its
    // connections then (a wake-up sent to a window just destroyed) would
    // otherwise meet Xlib's default handler, which ends the process.
    if (std::getenv("DISPLAY")) x11::InstallErrorHandlers(program);
    // Our own connection is opened before SDL's and held through its start: SDL
    // probes the server with a connection it closes at once, and an X server
    // with no other client resets when its last client leaves, refusing the
    // connection SDL makes next ("x11 not available") while it does.
    std::unique_ptr<x11::DesktopConnection> desktop;
    if (std::getenv("DISPLAY")) desktop = std::make_unique<x11::DesktopConnection>();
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
    if (backEnd == "x11") x11::InstallErrorHandlers(program);
    SDL_StartTextInput();  // characters beyond ASCII come as text; see translate_text
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        mode.w = 1024;
        mode.h = 768;
    }
    if (backEnd != "x11") desktop.reset();
    const int scale = desktop ? DesktopScale(options.scale, desktop->get()) : ChooseScale(options.scale, nullptr, {});
    return std::make_unique<SdlDriver>(mode.w, mode.h, scale, program, std::move(desktop));
}

}  // namespace gdisuite::display
