// The one interface between the window manager and a display backend.
//
// A driver shows top-level window surfaces (32-bit pixels 0x00RRGGBB, the area
// inside the frame that a window manager draws: menu bar, edges and client),
// delivers input, keeps the clock and the clipboard. USER waits for input only
// here, so a new backend fits without touching USER, GDI or the framework.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gdisuite::display {

using NativeWindowId = std::uint32_t;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What a top-level window looks like to the backend.
struct WindowDesc {
    std::string title;
    Rect bounds;  // surface position and size in screen pixels
    bool resizable = false;
    bool minimizable = false;
    bool maximizable = false;
    bool has_close_box = true;
    bool popup = false;  // dialogs and message boxes
    NativeWindowId owner = 0;
    // The position is the platform's default (CW_USEDEFAULT): the display may
    // place the window where the desktop puts new windows.
    bool default_position = false;
    // Shown above the other windows and never given the input focus (a
    // dropped list): the window that has the focus keeps it.
    bool no_activate = false;
};

// A 32-bit image: width x height pixels, stride in pixels.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// The desktop's own pointer shapes, one for each of the system's cursors.
enum class SystemPointer {
    Custom,  // the shape is the pixels alone
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand,
    AppStarting,
    Help,
};

// A pointer shape: pixels 0xAARRGGBB, top-down, and the pixel that points.
// A system shape shows the desktop's pointer of that kind; its pixels, when
// given, stand in where a desktop has no such pointer.
struct PointerShape {
    SystemPointer system = SystemPointer::Custom;
    int width = 0;
    int height = 0;
    int hot_x = 0;
    int hot_y = 0;
    std::vector<std::uint32_t> argb;
};

enum class MouseButton { Left, Right, Middle };

// Modifier bits, as held at the time of the event.
enum Modifier : unsigned { ModShift = 1, ModCtrl = 2, ModAlt = 4 };

struct Event {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,  // vk: a Win32 virtual-key code
        KeyUp,
        Char,     // ch: one character of typed text (its code point), delivered as WM_CHAR
        Close,    // the user asked the window manager to close the window
        Exposed,  // part of the surface must be painted again (x, y, width, height)
        Resized,  // the user resized the surface to width x height
        Moved,    // the surface now stands at x, y on the screen
        FocusGained,
        FocusLost,
        Quit,  // the session ends (display closed, end of script)
    };
    Kind kind = Kind::MouseMove;
    NativeWindowId window = 0;
    int x = 0;  // surface pixels for mouse events and Exposed
    int y = 0;
    int width = 0;
    int height = 0;
    MouseButton button = MouseButton::Left;
    unsigned vk = 0;
    char32_t ch = 0;
    unsigned modifiers = 0;
    std::uint32_t time_ms = 0;
};

// Mouse, key and character events: what a disabled window does not take.
inline bool is_input_event(Event::Kind kind) {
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

class Driver {
public:
    virtual ~Driver() = default;

    virtual const char* name() const = 0;
    virtual int screen_width() const = 0;
    virtual int screen_height() const = 0;

    virtual NativeWindowId create_window(const WindowDesc& desc) = 0;
    virtual void destroy_window(NativeWindowId id) = 0;
    virtual void set_title(NativeWindowId id, const std::string& title) = 0;
    virtual void set_bounds(NativeWindowId id, Rect bounds) = 0;
    virtual void set_visible(NativeWindowId id, bool visible) = 0;
    virtual void set_enabled(NativeWindowId id, bool enabled) = 0;  // modal owners are disabled
    virtual void raise(NativeWindowId id) = 0;
    // Asks the window manager to draw attention to the window (on) or to stop (off).
    virtual void flash(NativeWindowId /*id*/, bool /*on*/) {}
    // Icon pixels 0xAARRGGBB, used by the window manager (title bar, task list).
    virtual void set_icon(NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) = 0;

    // The pointer's shape over the program's windows; null: the desktop's arrow.
    virtual void set_cursor(const PointerShape* /*shape*/) {}
    // Shows or hides the pointer over the program's windows.
    virtual void show_cursor(bool /*shown*/) {}

    // Shows the surface; `dirty` is the part that changed (surface pixels).
    virtual void present(NativeWindowId id, PixelView surface, Rect dirty) = 0;

    // The next input event; waits at most timeout_ms (negative: without limit).
    // Returns nothing when the time ran out.
    virtual std::optional<Event> wait_event(int timeout_ms) = 0;
    // Puts an event in front of the backend's own ones (automation, tests).
    virtual void inject(const Event& event) = 0;

    // Milliseconds since start; virtual in the headless backend.
    virtual std::uint32_t now_ms() = 0;
    virtual void advance_clock(std::uint32_t ms) = 0;

    virtual std::string clipboard_text() = 0;
    virtual void set_clipboard_text(const std::string& text) = 0;

    // USER made the window the active one: the display gives it the keyboard
    // focus too. A backend whose input goes where USER says does nothing.
    virtual void activate(NativeWindowId /*id*/) {}
    // USER's mouse capture is now on (a window of) this top-level window, or
    // on none (0): the display sends that window the mouse wherever the
    // pointer goes, beyond its edges too. A backend whose input goes where
    // USER says does nothing.
    virtual void set_capture(NativeWindowId /*id*/) {}
    // Where a new window with the platform's default position goes, from
    // USER's own cascade (surface bounds): a backend that sees other programs'
    // windows moves it off the place where one of them already stands.
    virtual Rect place_new_window(Rect wanted) { return wanted; }

    // The program has left its main loop and ends with exit_code (a page that
    // hosts it learns so even when the process itself does not end).
    virtual void program_ended(int exit_code) {}
};

// What a backend is told of the program at its start.
struct DriverOptions {
    std::string program;  // its name, lowercase: the desktop's window class
    int scale = 0;        // display pixels per platform pixel, 1 to 4; 0: what the desktop asks for
};

// Creates the backend by name ("sdl" or "headless"); an empty name picks sdl
// when a display is there. Returns nothing and fills `error` when it cannot.
std::unique_ptr<Driver> create_driver(const std::string& name, const DriverOptions& options, std::string& error);
std::unique_ptr<Driver> create_driver(const std::string& name, std::string& error);

}  // namespace gdisuite::display
