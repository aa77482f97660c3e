// create_driver: picks a backend by its name.
#include "display/driver.h"

#include <cstdlib>
#include <functional>

#include "display/headless/headless_driver.h"
#include "display/sdl/sdl_driver_factory.h"

namespace gdisuite::display {
namespace {

struct Backend {
    const char* name;
    std::function<std::unique_ptr<Driver>(const DriverOptions&, std::string&)> create;
};

// The lambdas bring two factories with different parameters to one signature; the headless one
// needs neither options nor error. The names are repeated by hand in create_driver's "known"
// message, so a new entry must be added there too.
const Backend kBackends[] = {
    {"headless", [](const DriverOptions&, std::string&) { return CreateHeadlessDriver(); }},
    {"sdl", [](const DriverOptions& options, std::string& error) { return CreateSdlDriver(options, error); }},
};

bool display_present() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as no display.
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<Driver> create_driver(const std::string& name, const DriverOptions& options, std::string& error) {
    std::string wanted = name;
    // Only an empty name depends on the environment check. A caller that names "sdl" gets the
    // attempt even with neither variable set.
    if (wanted.empty()) {
        if (!display_present()) {
            error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); --headless runs without one";
            return nullptr;
        }
        wanted = "sdl";
    }
    for (const Backend& backend : kBackends) {
        if (wanted == backend.name) {
            auto driver = backend.create(options, error);
            // A message from the backend wins; the general text is used only when error is still
            // empty, so callers should pass in an empty string.
            if (!driver && error.empty()) error = "the " + wanted + " display could not be opened";
            return driver;
        }
    }
    error = "unknown display driver \"" + wanted + "\" (known: headless, sdl)";
    return nullptr;
}

std::unique_ptr<Driver> create_driver(const std::string& name, std::string& error) {
    return create_driver(name, DriverOptions{}, error);
}

}  // namespace gdisuite::display
