// create_driver: picks a backend by its name.
#include "display/driver.h"

#include <cstdlib>
#include <functional>

#include "display/headless/headless_driver.h"
#ifdef GDISUITE_DISPLAY_WEB
#include "display/web/web_driver_factory.h"
#else
#include "display/sdl/sdl_driver_factory.h"
#endif

namespace gdisuite::display {
namespace {

struct Backend {
    const char* name;
    std::function<std::unique_ptr<Driver>(const DriverOptions&, std::string&)> create;
};

const Backend kBackends[] = {
    {"headless", [](const DriverOptions&, std::string&) { return CreateHeadlessDriver(); }},
#ifdef GDISUITE_DISPLAY_WEB
    {"web", [](const DriverOptions&, std::string& error) { return CreateWebDriver(error); }},
#else
    {"sdl", [](const DriverOptions& options, std::string& error) { return CreateSdlDriver(options, error); }},
#endif
};

#ifndef GDISUITE_DISPLAY_WEB
bool display_present() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}
#endif

}  // namespace

std::unique_ptr<Driver> create_driver(const std::string& name, const DriverOptions& options, std::string& error) {
    std::string wanted = name;
    if (wanted.empty()) {
#ifdef GDISUITE_DISPLAY_WEB
        wanted = "web";  // the page is the display
#else
        if (!display_present()) {
            error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); --headless runs without one";
            return nullptr;
        }
        wanted = "sdl";
#endif
    }
    for (const Backend& backend : kBackends) {
        if (wanted == backend.name) {
            auto driver = backend.create(options, error);
            if (!driver && error.empty()) error = "the " + wanted + " display could not be opened";
            return driver;
        }
    }
    std::string known;
    for (const Backend& backend : kBackends) known += (known.empty() ? "" : ", ") + std::string(backend.name);
    error = "unknown display driver \"" + wanted + "\" (known: " + known + ")";
    return nullptr;
}

std::unique_ptr<Driver> create_driver(const std::string& name, std::string& error) {
    return create_driver(name, DriverOptions{}, error);
}

}  // namespace gdisuite::display
