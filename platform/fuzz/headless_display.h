// What the fuzz targets stand on: the headless display, set up once.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/driver.h"
#include "gdi/surface_dc.h"
#include "user/platform_hooks.h"

namespace gdisuite::fuzzing {

// Ends the process when the display cannot start: no input could be judged.
inline void StartHeadlessDisplay() {
    std::string error;
    auto driver = display::create_driver("headless", error);
    if (!driver) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    gdi::SetScreenSize(driver->screen_width(), driver->screen_height());
    user::SetDriver(std::move(driver));
}

}  // namespace gdisuite::fuzzing
