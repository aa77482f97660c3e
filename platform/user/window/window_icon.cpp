/*
 * Converts a window's icon to a square of ARGB pixels, SM_CXICON on a side, and passes them to the
 * display driver; without a driver, native window, icon or successful conversion nothing is sent.
 */
#include "user/window/window_icon.h"

#include <vector>

#include "user/icon/icon_pixels.h"
#include "user/platform_hooks.h"

namespace gdisuite::user {

void ShowWindowIcon(const Window& w) {
    display::Driver* driver = CurrentDriver();
    HICON icon = w.bigIcon ? w.bigIcon : w.smallIcon;
    if (!driver || !w.native || !icon) {
        return;
    }
    const int size = GetSystemMetrics(SM_CXICON);
    std::vector<std::uint32_t> argb;
    if (IconToARGB(icon, size, argb)) {
        driver->set_icon(w.native, size, size, argb);
    }
}

}  // namespace gdisuite::user
