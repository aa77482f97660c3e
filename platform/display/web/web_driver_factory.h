// The browser backend's entry point, free of Emscripten so the factory can name it.
#pragma once

#include <memory>
#include <string>

#include "display/driver.h"

namespace gdisuite::display {

// The page's desktop; nothing (and `error` filled) when the page gave the
// program no desktop to draw on.
std::unique_ptr<Driver> CreateWebDriver(std::string& error);

}  // namespace gdisuite::display
