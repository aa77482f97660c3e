/*
 * Speaks straight to the X server through Xlib: it writes window manager properties on windows,
 * reads the root window and its children, and decides what happens when a request or the
 * connection fails. Callers pass in a display and window of their own, or open a separate
 * DesktopConnection for questions that come before a window exists. The two error handlers serve
 * the whole process and share the program's name. InstallErrorHandlers belongs before the calls
 * that may meet a vanished window, since Xlib's default handler ends the program on such an error.
 */
#include "display/sdl/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace gdisuite::display::x11 {
namespace {

// The program named in the lost-server message. Xlib's handlers are plain
// functions of the whole process, so the name has to live where they reach it.
std::string& ProgramName() {
    static std::string name = "program";
    return name;
}

// Xlib ignores the returned number; what matters is that the handler returns at all. The failed
// call still reports through its own result, which is why the queries below test theirs.
int OnProtocolError(Display*, XErrorEvent*) {
    // A request about a window that the server has just destroyed (a
    // message box closed while SDL still sent to it) changes nothing we show.
    return 0;
}

int OnServerLost(Display* display) {
    const char* name = DisplayString(display);
    std::fprintf(stderr, "%s: the X display %s went away; the program ends\n", ProgramName().c_str(), name ? name : "");
    // _exit runs no destructors or atexit functions and flushes no stdio buffers, so the message
    // has to be out before it.
    std::fflush(stderr);
    // Nothing of Xlib, SDL or the program may run on a dead connection.
    _exit(1);
}

// False makes the server create an atom it does not know yet, so a property can be written even if
// no other client has named it.
Atom Intern(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

void SetAtomProperty(Display* display, ::Window window, const char* property, const char* value) {
    const Atom atom = Intern(display, value);
    // Xlib takes format 32 data as an array of long, even where long has 64 bits. Atom is an
    // unsigned long, so its address can be passed as it stands.
    XChangeProperty(display, window, Intern(display, property), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&atom), 1);
}

// The functions and decorations of _MOTIF_WM_HINTS, as Motif defines them.
enum : unsigned long {
    // The first two values say which fields of the hints count; the kFunc and kDecor bits fill
    // those fields. Bit 1 of either field means "all except those listed" to Motif, so adding it
    // would invert the sets built below.
    kHintFunctions = 1,
    kHintDecorations = 2,
    kFuncResize = 2,
    kFuncMove = 4,
    kFuncMinimize = 8,
    kFuncMaximize = 16,
    kFuncClose = 32,
    kDecorBorder = 2,
    kDecorResizeHandle = 4,
    kDecorTitle = 8,
    kDecorMenu = 16,
    kDecorMinimize = 32,
    kDecorMaximize = 64,
};

void SetMotifHints(Display* display, ::Window window, const WindowRole& role) {
    unsigned long functions = kFuncMove;
    unsigned long decorations = kDecorBorder | kDecorTitle | kDecorMenu;
    if (role.resizable) {
        functions |= kFuncResize;
        decorations |= kDecorResizeHandle;
    }
    if (role.minimizable) {
        functions |= kFuncMinimize;
        decorations |= kDecorMinimize;
    }
    if (role.maximizable) {
        functions |= kFuncMaximize;
        decorations |= kDecorMaximize;
    }
    if (role.closable) functions |= kFuncClose;
    // The array must be of long, as format 32 requires. A role that is closable and nothing else
    // gives {3, 36, 26, 0, 0}: functions 4 + 32, decorations 2 + 8 + 16.
    const long hints[5] = {static_cast<long>(kHintFunctions | kHintDecorations), static_cast<long>(functions),
                           static_cast<long>(decorations), 0, 0};
    const Atom atom = Intern(display, "_MOTIF_WM_HINTS");
    XChangeProperty(display, window, atom, atom, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(hints), 5);
}

std::optional<::Window> WindowProperty(Display* display, ::Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) !=
            Success ||
        !data) {
        return std::nullopt;
    }
    std::optional<::Window> value;
    // A property of another type comes back with no items, so type, format and count are tested
    // before the value is read. It is copied out before XFree releases the buffer.
    if (type == XA_WINDOW && format == 32 && count == 1) value = *reinterpret_cast<::Window*>(data);
    XFree(data);
    return value;
}

}  // namespace

void InstallErrorHandlers(const std::string& program) {
    ProgramName() = program;
    XSetErrorHandler(OnProtocolError);
    XSetIOErrorHandler(OnServerLost);
}

void ApplyWindowRole(Display* display, ::Window window, const WindowRole& role) {
    SetAtomProperty(display, window, "_NET_WM_WINDOW_TYPE",
                    role.dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
    if (role.dialog && role.owner) {
        XSetTransientForHint(display, window, role.owner);
    } else {
        // Also reached by a dialog without an owner; a hint left from an earlier role would keep
        // the window tied to its old owner.
        XDeleteProperty(display, window, XA_WM_TRANSIENT_FOR);
    }
    SetMotifHints(display, window, role);
    if (!role.wm_class.empty()) {
        XClassHint hint{const_cast<char*>(role.wm_class.c_str()), const_cast<char*>(role.wm_class.c_str())};
        XSetClassHint(display, window, &hint);
    }
    XFlush(display);
}

bool WindowManagerRunning(Display* display) {
    const Atom check = Intern(display, "_NET_SUPPORTING_WM_CHECK");
    // The id read from the root may belong to a destroyed window. The second read then fails,
    // OnProtocolError swallows the error, and the empty result does not equal `child`.
    const auto child = WindowProperty(display, DefaultRootWindow(display), check);
    // The manager's own window names itself; a stale property names a dead window.
    return child && WindowProperty(display, *child, check) == child;
}

// An X server whose last client has just left resets and refuses connections
// for a moment; a few tries spread over a fifth of a second outlast that.
DesktopConnection::DesktopConnection() : m_display(XOpenDisplay(nullptr)) {
    // With the try in the initializer this makes at most eleven attempts. If they all fail,
    // m_display stays null and get() returns null.
    for (int attempt = 0; !m_display && attempt < 10; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_display = XOpenDisplay(nullptr);
    }
}

DesktopConnection::~DesktopConnection() {
    if (m_display) XCloseDisplay(m_display);
}

void LeavePlacementToWindowManager(Display* display, ::Window window) {
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    long supplied = 0;
    // The present hints are read first and written back with two flags cleared, so size limits and
    // the like survive.
    if (XGetWMNormalHints(display, window, hints, &supplied)) {
        hints->flags &= ~(USPosition | PPosition);
        XSetWMNormalHints(display, window, hints);
    }
    XFree(hints);
}

std::pair<int, int> CascadeOffOthers(Display* display, int x, int y, int step) {
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    std::vector<std::pair<int, int>> corners;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            // A child can vanish between the tree query and this call, which then returns 0 and
            // the window is skipped.
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
                corners.emplace_back(attributes.x, attributes.y);
            }
        }
        if (children) XFree(children);
    }
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    const int startX = x, startY = y;
    auto taken = [&](int px, int py) {
        return std::find(corners.begin(), corners.end(), std::pair{px, py}) != corners.end();
    };
    // With corners at (40,40) and (60,60) and a step of 20, a start at (40,40) ends at (80,80).
    // The bound on tries stops the search even when wrapping leads back to the same places. `step`
    // must not be zero, as it is also a divisor.
    for (std::size_t tries = 0; taken(x, y) && tries <= corners.size(); ++tries) {
        x += step;
        y += step;
        // Keeps 100 pixels of room to the right and below. Past that the search restarts near the
        // top left on the same grid: a start of (50,30) with step 20 wraps to (10,10).
        if (x + 100 > width || y + 100 > height) {
            x = startX % step;
            y = startY % step;
        }
    }
    return {x, y};
}

void FocusOnBareServer(Display* display, ::Window window) {
    XWindowAttributes attributes{};
    // The server refuses the focus to a window that is not viewable, so an unmapped one is left
    // alone.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return;
    XRaiseWindow(display, window);
    // Back to the root rather than to nothing when this window goes.
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XFlush(display);
}

std::optional<Rect> ExposedArea(const XEvent& event, ::Window window) {
    // The type is tested first because xexpose is a member of a union and holds meaning only for
    // an Expose event.
    if (event.type != Expose || event.xexpose.window != window) return std::nullopt;
    return Rect{event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height};
}

std::string ServerResources(Display* display) {
    // The string belongs to the display and must not be freed here; the copy outlives the
    // connection. Xlib reads it when the display is opened, so later changes on the server do not
    // show.
    const char* text = XResourceManagerString(display);
    return text ? std::string(text) : std::string();
}

}  // namespace gdisuite::display::x11
