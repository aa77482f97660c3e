// What the SDL back end does through Xlib where SDL offers no way: the
// window manager's hints, the input focus, exposed rectangles and surviving
// the X server's errors.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <utility>
#include <string>

#include "display/driver.h"

namespace gdisuite::display::x11 {

// Protocol errors (a request on a window that has just gone, say) are
// survived; a server that goes away ends the program with a message naming
// it and status 1. The registry is never left half-written, as each write of
// it is a rename of a whole file.
void InstallErrorHandlers(const std::string& program);

// What the window manager is told about a window, from its style.
struct WindowRole {
    bool dialog = false;  // a dialog or message box, transient for `owner`
    ::Window owner = 0;
    bool resizable = false;
    bool minimizable = false;
    bool maximizable = false;
    bool closable = true;
    std::string wm_class;  // instance and class name both
};

// Sets the window's type, transient owner, allowed functions and
// decorations (_MOTIF_WM_HINTS) and WM_CLASS. Call before the window is mapped.
void ApplyWindowRole(Display* display, ::Window window, const WindowRole& role);

// Runs `action` and gives the input focus back to the window that had it
// before, so that neither window hears of a change.
template <typename Action>
void KeepFocusWhile(Display* display, Action&& action) {
    ::Window focused = 0;
    int revert = RevertToPointerRoot;
    XGetInputFocus(display, &focused, &revert);
    action();
    if (focused != 0) {
        XSetInputFocus(display, focused, revert, CurrentTime);
        XFlush(display);
    }
}

// Whether a window manager runs (_NET_SUPPORTING_WM_CHECK names a live window).
bool WindowManagerRunning(Display* display);

// A connection of our own for questions about the desktop that SDL does not
// answer before it has a window: the X resources, the window manager, where
// other programs' windows stand.
class DesktopConnection {
public:
    DesktopConnection();
    ~DesktopConnection();
    DesktopConnection(const DesktopConnection&) = delete;
    DesktopConnection& operator=(const DesktopConnection&) = delete;
    Display* get() const { return m_display; }

private:
    Display* m_display;
};

// A window with the platform's default position, under a window manager:
// the manager chooses the place (the position hints are dropped).
void LeavePlacementToWindowManager(Display* display, ::Window window);

// On a bare server: (x, y), or the first place down and right by `step` from
// it where no other mapped top-level window has its top-left corner.
std::pair<int, int> CascadeOffOthers(Display* display, int x, int y, int step);

// Gives the mapped window the input focus on a bare server (and raises it),
// where no window manager does that.
void FocusOnBareServer(Display* display, ::Window window);

// The exposed rectangle of an Expose event for `window`, in window pixels.
std::optional<Rect> ExposedArea(const XEvent& event, ::Window window);

// The X resources text of the server (Xft.dpi and others), or empty.
std::string ServerResources(Display* display);

}  // namespace gdisuite::display::x11
