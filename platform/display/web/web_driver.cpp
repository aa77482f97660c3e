/*
 * Drives the page's desktop from C++: the driver's methods call small JavaScript functions, which
 * forward to Module.gdisuiteDesktop. The map windows_ holds the live ids and guards the window
 * calls, so a call for an unknown id does nothing. Output flows through present, which converts
 * the changed pixels and hands them to the page. Input flows the other way: wait_event gives out
 * injected events first, then pulls from the page's queue through take_page_event, and suspends
 * the program while there is nothing to return. CreateWebDriver must find the desktop before a
 * driver is made, since the JavaScript functions use it unchecked.
 */
#include "display/web/web_driver.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "display/web/key_map.h"
#include "display/web/web_driver_factory.h"

// The page side lives in web_desktop.js: Module.gdisuiteDesktop is the desktop
// the page gave this program. Window flags: 1 resizable, 2 popup, 4 close box.
// clang-format off
EM_JS(int, web_desktop_present_in_page, (), { return Module.gdisuiteDesktop ? 1 : 0; });
// Strings cross as addresses in the program's memory. UTF8ToString makes a JavaScript string of
// them at once, so the C++ text need only live until the call returns.
EM_JS(void, web_create_window, (unsigned id, const char* title, int x, int y, int width, int height, int flags,
                                unsigned owner), {
    Module.gdisuiteDesktop.createWindow(id, UTF8ToString(title), x, y, width, height, flags, owner);
});
EM_JS(void, web_destroy_window, (unsigned id), { Module.gdisuiteDesktop.destroyWindow(id); });
EM_JS(void, web_set_title, (unsigned id, const char* title), {
    Module.gdisuiteDesktop.setTitle(id, UTF8ToString(title));
});
EM_JS(void, web_set_bounds, (unsigned id, int x, int y, int width, int height), {
    Module.gdisuiteDesktop.setBounds(id, x, y, width, height);
});
EM_JS(void, web_set_visible, (unsigned id, int visible), { Module.gdisuiteDesktop.setVisible(id, visible != 0); });
EM_JS(void, web_set_enabled, (unsigned id, int enabled), { Module.gdisuiteDesktop.setEnabled(id, enabled != 0); });
EM_JS(void, web_raise, (unsigned id), { Module.gdisuiteDesktop.raise(id); });
// `pixels` is merely a view of the program's memory; the second Uint8ClampedArray copies it. The
// page may therefore keep the image after the caller's buffer is freed.
EM_JS(void, web_set_icon, (unsigned id, int width, int height, const void* rgba), {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    Module.gdisuiteDesktop.setIcon(id, new ImageData(new Uint8ClampedArray(pixels), width, height));
});
EM_JS(void, web_set_cursor, (const char* name), { Module.gdisuiteDesktop.setCursor(UTF8ToString(name)); });
// Copies the pixels for the same reason as web_set_icon: the caller's buffer is a temporary.
EM_JS(void, web_set_cursor_image, (int width, int height, int hot_x, int hot_y, const void* rgba), {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    Module.gdisuiteDesktop.setCursorImage(new ImageData(new Uint8ClampedArray(pixels), width, height), hot_x, hot_y);
});
EM_JS(void, web_show_cursor, (int shown), { Module.gdisuiteDesktop.showCursor(shown != 0); });
// Unlike the icon and cursor calls this makes no copy: the ImageData looks straight into rgba_,
// which the next present overwrites. The page has to use the pixels before this call returns.
EM_JS(void, web_present, (unsigned id, int surface_width, int surface_height, int x, int y, int width, int height,
                          const void* rgba), {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    Module.gdisuiteDesktop.present(id, surface_width, surface_height, x, y, new ImageData(pixels, width, height));
});
// Fills fields (9 ints) and the two key names; 0 when nothing is queued.
EM_JS(int, web_take_event, (int* fields, char* code, char* key, int names), {
    const event = Module.gdisuiteDesktop.takeEvent();
    if (!event) return 0;
    const values = [event.kind, event.window, event.x | 0, event.y | 0, event.width | 0, event.height | 0,
                    event.button | 0, event.modifiers | 0, event.time | 0];
    for (let i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
    stringToUTF8(event.code || "", code, names);
    stringToUTF8(event.key || "", key, names);
    return 1;
});
// Resolves when the page queues an event, or after ms (never, when negative).
EM_ASYNC_JS(void, web_wait_for_event, (int ms), { await Module.gdisuiteDesktop.waitForEvent(ms); });
EM_JS(void, web_set_clipboard, (const char* text), { Module.gdisuiteDesktop.setClipboard(UTF8ToString(text)); });
EM_JS(void, web_program_ended, (int code), { Module.gdisuiteDesktop.programEnded(code); });
// clang-format on

namespace gdisuite::display {
namespace {

// The page sends Event::Kind by number (web_desktop.js, `Kind`).
static_assert(static_cast<int>(Event::Kind::MouseMove) == 0 && static_cast<int>(Event::Kind::KeyDown) == 3 &&
              static_cast<int>(Event::Kind::Close) == 6 && static_cast<int>(Event::Kind::Quit) == 12);

// The numbers match the DOM's: 0 left, 1 middle, 2 right. Events without a button arrive with 0
// and so read as Left, as do further buttons.
MouseButton button_of(int button) {
    switch (button) {
        case 1:
            return MouseButton::Middle;
        case 2:
            return MouseButton::Right;
        default:
            return MouseButton::Left;
    }
}

}  // namespace

// The start time is the zero point of both now_ms() and the event stamps, so the two can be
// compared.
WebDriver::WebDriver() : start_ms_(emscripten_get_now()) {}

WebDriver::~WebDriver() {
    // Calls the page directly rather than destroy_window, which would erase entries from the map
    // being walked.
    for (const auto& entry : windows_) web_destroy_window(entry.first);
}

NativeWindowId WebDriver::create_window(const WindowDesc& desc) {
    // Ids count up and are not handed out again on destruction, so a page event still queued for a
    // closed window finds no entry in windows_ and is dropped instead of reaching a newer window.
    NativeWindowId id = next_id_++;
    // A resizable window with a close box and no popup style gives 1 + 4 = 5.
    int flags = (desc.resizable ? 1 : 0) | (desc.popup ? 2 : 0) | (desc.has_close_box ? 4 : 0);
    web_create_window(id, desc.title.c_str(), desc.bounds.x, desc.bounds.y, std::max(desc.bounds.width, 1),
                      std::max(desc.bounds.height, 1), flags, desc.owner);
    // The entry starts with a canvas size of 0 by 0, which no valid surface matches, so the first
    // present sends the whole surface.
    windows_.emplace(id, Window{});
    return id;
}

void WebDriver::destroy_window(NativeWindowId id) {
    // Erasing first makes a second call for the same id do nothing, and the page is told just
    // once.
    if (windows_.erase(id) == 0) return;
    web_destroy_window(id);
    // wait_event returns injected events without looking at windows_, so those for this window
    // must go now.
    std::erase_if(injected_, [id](const Event& event) { return event.window == id; });
}

void WebDriver::set_title(NativeWindowId id, const std::string& title) {
    if (windows_.count(id)) web_set_title(id, title.c_str());
}

void WebDriver::set_bounds(NativeWindowId id, Rect bounds) {
    // Width and height are raised to at least 1, as in create_window; the position passes
    // unchanged and may be negative.
    if (windows_.count(id))
        web_set_bounds(id, bounds.x, bounds.y, std::max(bounds.width, 1), std::max(bounds.height, 1));
}

void WebDriver::set_visible(NativeWindowId id, bool visible) {
    if (windows_.count(id)) web_set_visible(id, visible);
}

void WebDriver::set_enabled(NativeWindowId id, bool enabled) {
    auto found = windows_.find(id);
    if (found == windows_.end()) return;
    // The page is told as well, but take_page_event filters by this flag, which also catches input
    // queued before the window was disabled.
    found->second.enabled = enabled;
    web_set_enabled(id, enabled);
}

void WebDriver::raise(NativeWindowId id) {
    if (windows_.count(id)) web_raise(id);
}

namespace {

// 0xAARRGGBB pixels as the bytes of an ImageData: R, G, B, A.
std::vector<std::uint8_t> RgbaBytes(std::span<const std::uint32_t> argb) {
    // Works by shifts, so the result does not depend on byte order: 0x80FF0010 becomes FF, 00, 10,
    // 80. Alpha is kept, whereas present replaces it with FF.
    std::vector<std::uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint32_t p = argb[i];
        rgba[i * 4] = static_cast<std::uint8_t>(p >> 16);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(p);
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(p >> 24);
    }
    return rgba;
}

// The page's own pointer for a system shape; null where CSS has none.
const char* CssCursor(SystemPointer pointer) {
    switch (pointer) {
        case SystemPointer::Arrow:
            return "default";
        case SystemPointer::IBeam:
            return "text";
        case SystemPointer::Wait:
            return "wait";
        case SystemPointer::Cross:
            return "crosshair";
        case SystemPointer::SizeNWSE:
            return "nwse-resize";
        case SystemPointer::SizeNESW:
            return "nesw-resize";
        case SystemPointer::SizeWE:
            return "ew-resize";
        case SystemPointer::SizeNS:
            return "ns-resize";
        case SystemPointer::SizeAll:
            return "move";
        case SystemPointer::No:
            return "not-allowed";
        case SystemPointer::Hand:
            return "pointer";
        case SystemPointer::AppStarting:
            return "progress";
        case SystemPointer::Help:
            return "help";
        default:
            // Sends set_cursor on to the shape's own pixels.
            return nullptr;
    }
}

}  // namespace

void WebDriver::set_icon(NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) {
    // The sizes are known to be positive before the cast, and the product is formed in size_t so
    // that it cannot overflow an int. A longer span is accepted and its tail ignored.
    if (!windows_.count(id) || width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * height)
        return;
    // The temporary vector lives to the end of this statement, long enough for web_set_icon to
    // copy it.
    web_set_icon(id, width, height, RgbaBytes(argb.first(static_cast<std::size_t>(width) * height)).data());
}

void WebDriver::set_cursor(const PointerShape* shape) {
    // Tries a CSS name first, then the shape's own pixels. A null shape, or one with neither a
    // name nor enough pixels, falls through to the default pointer.
    if (shape) {
        if (const char* name = CssCursor(shape->system)) {
            web_set_cursor(name);
            return;
        }
        // Negative sizes count as 0, which gives a count of 0 and rejects the image before any
        // pixel is read.
        const std::size_t count = static_cast<std::size_t>(std::max(shape->width, 0)) * std::max(shape->height, 0);
        if (count > 0 && shape->argb.size() >= count) {
            web_set_cursor_image(shape->width, shape->height, shape->hot_x, shape->hot_y,
                                 RgbaBytes(std::span(shape->argb).first(count)).data());
            return;
        }
    }
    web_set_cursor("default");
}

void WebDriver::show_cursor(bool shown) {
    web_show_cursor(shown);
}

void WebDriver::present(NativeWindowId id, PixelView surface, Rect dirty) {
    auto found = windows_.find(id);
    if (found == windows_.end() || !surface.pixels || surface.width <= 0 || surface.height <= 0) return;
    Window& window = found->second;
    // Compares with the size of the last present, not with the bounds set through set_bounds.
    if (window.width != surface.width || window.height != surface.height) {
        // A canvas of a new size starts blank: it takes the whole surface.
        window.width = surface.width;
        window.height = surface.height;
        dirty = {0, 0, surface.width, surface.height};
    }
    // Clips the dirty rectangle to the surface, so the loops below stay inside its pixels. On a 40
    // by 25 surface, x -5, y 10, width 50, height 20 becomes left 0, top 10, right 40, bottom 25:
    // a patch of 40 by 15.
    int left = std::max(dirty.x, 0);
    int top = std::max(dirty.y, 0);
    int right = std::min(dirty.x + dirty.width, surface.width);
    int bottom = std::min(dirty.y + dirty.height, surface.height);
    // A rectangle that lies outside the surface or is empty leaves nothing to send.
    if (right <= left || bottom <= top) return;
    int width = right - left;
    int height = bottom - top;
    // 0x00RRGGBB pixels to the canvas's R, G, B, A bytes, fully opaque.
    rgba_.resize(static_cast<std::size_t>(width) * height * 4);
    // rgba_ is a member so that its memory is reused from one present to the next; `out` fills it
    // row by row without gaps, as ImageData expects.
    std::uint8_t* out = rgba_.data();
    for (int y = top; y < bottom; ++y) {
        // The stride counts pixels, not bytes, and may exceed the width. The signed wide cast
        // keeps the offset from overflowing an int on large surfaces.
        const std::uint32_t* row = surface.pixels + static_cast<std::ptrdiff_t>(y) * surface.stride;
        for (int x = left; x < right; ++x) {
            std::uint32_t p = row[x];
            *out++ = static_cast<std::uint8_t>(p >> 16);
            *out++ = static_cast<std::uint8_t>(p >> 8);
            *out++ = static_cast<std::uint8_t>(p);
            *out++ = 0xFF;
        }
    }
    web_present(id, surface.width, surface.height, left, top, width, height, rgba_.data());
}

// Skips events that must not reach the program and returns the first that may; an empty result
// means the page's queue has run dry.
std::optional<Event> WebDriver::take_page_event() {
    // Room for 31 bytes and the final zero; stringToUTF8 cuts longer names to fit.
    constexpr int kNames = 32;
    // The size and the order read below must match the `values` list in web_take_event, which
    // writes all nine without a check.
    std::array<int, 9> fields{};
    char code[kNames] = {};
    char key[kNames] = {};
    while (web_take_event(fields.data(), code, key, kNames)) {
        Event event;
        event.kind = static_cast<Event::Kind>(fields[0]);
        event.window = static_cast<NativeWindowId>(fields[1]);
        event.x = fields[2];
        event.y = fields[3];
        event.width = fields[4];
        event.height = fields[5];
        event.button = button_of(fields[6]);
        event.modifiers = static_cast<unsigned>(fields[7]);
        // The page stamps events with performance.now(), the clock now_ms() reads.
        event.time_ms = static_cast<std::uint32_t>(std::max(0.0, fields[8] - start_ms_)) + clock_offset_ms_;
        if (event.kind == Event::Kind::KeyDown || event.kind == Event::Kind::KeyUp) {
            event.vk = VirtualKeyFromDomKey(code, key);
            // Keys without a virtual-key code are dropped here, on release as well as on press.
            if (event.vk == 0) continue;
        }
        // Must come before the window lookup: Quit concerns the whole program, and would be lost
        // if it named no known window.
        if (event.kind == Event::Kind::Quit) return event;
        auto window = windows_.find(event.window);
        // A disabled window (the owner of a modal dialog) takes no input.
        if (window == windows_.end() || (!window->second.enabled && is_input_event(event.kind))) continue;
        return event;
    }
    return std::nullopt;
}

std::optional<Event> WebDriver::wait_event(int timeout_ms) {
    // Injected events come before the page's and skip the filters of take_page_event, including
    // the one for disabled windows.
    if (!injected_.empty()) {
        Event event = injected_.front();
        injected_.pop_front();
        return event;
    }
    const double start = emscripten_get_now();
    for (;;) {
        // The queue is read before the clock is checked, so a timeout of 0 still polls it once. It
        // is read again after each sleep, because the event that woke the program may be one that
        // gets dropped.
        if (auto event = take_page_event()) return event;
        int remaining = -1;
        if (timeout_ms >= 0) {
            // Measured from the start of the call, so dropped events do not lengthen the wait.
            double elapsed = emscripten_get_now() - start;
            if (elapsed >= timeout_ms) return std::nullopt;
            // Cutting off the fraction of `elapsed` keeps the rest at 1 or more: 99.6 ms of 100
            // leaves 1, not 0. A negative number would mean waiting without end, as the -1 above
            // does for a negative timeout.
            remaining = timeout_ms - static_cast<int>(elapsed);
        }
        // The program sleeps here; the browser runs the page and wakes it.
        web_wait_for_event(remaining);
    }
}

std::uint32_t WebDriver::now_ms() {
    // Adds what advance_clock has put on, just as the event stamps do. The count is 32 bits wide
    // and wraps after about 49 days.
    return static_cast<std::uint32_t>(emscripten_get_now() - start_ms_) + clock_offset_ms_;
}

void WebDriver::set_clipboard_text(const std::string& text) {
    // clipboard_text() answers from this copy without asking the page, so it returns what the
    // program itself last set.
    clipboard_ = text;
    web_set_clipboard(text.c_str());
}

// A program that has waited returns from main inside a resumed call, where the
// runtime does not see it end: the page hears it here.
void WebDriver::program_ended(int exit_code) {
    web_program_ended(exit_code);
}

std::unique_ptr<Driver> CreateWebDriver(std::string& error) {
    // On failure the caller gets null and the reason in `error`; on success `error` is left as it
    // was.
    if (!web_desktop_present_in_page()) {
        error = "this program runs in the suite's web page, which gives it a desktop to draw on";
        return nullptr;
    }
    return std::make_unique<WebDriver>();
}

}  // namespace gdisuite::display
