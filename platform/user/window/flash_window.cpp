// FlashWindow: turns a top-level window's caption between its active and
// inactive look, and asks the window manager for attention while it is over.
#include <windows.h>

#include "display/driver.h"
#include "user/platform_hooks.h"
#include "user/window/window_table.h"

using namespace gdisuite::user;

BOOL WINAPI FlashWindow(HWND hwnd, BOOL invert) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return FALSE;
    }
    Window& root = *RootOf(*w);
    const bool active = GetActiveWindow() == root.handle;
    const bool wasDrawnActive = active != root.captionInverted;
    root.captionInverted = invert ? !root.captionInverted : false;
    if (root.native) {
        if (gdisuite::display::Driver* driver = CurrentDriver()) {
            driver->flash(root.native, root.captionInverted && !active);
        }
    }
    return wasDrawnActive ? TRUE : FALSE;
}
