/*
 * Opens its own connection to the named server for one query, asks XFixes for the current cursor
 * image and copies out its name.
 */
#include "x_pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace e2e {

std::string PointerName(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return {};
    std::string name;
    if (XFixesCursorImage* image = XFixesGetCursorImage(x)) {
        name = image->name ? image->name : "";
        // The name is already copied into the string, so the image can go.
        XFree(image);
    }
    XCloseDisplay(x);
    return name;
}

}  // namespace e2e
