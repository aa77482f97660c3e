// The SDL backend's entry point, free of SDL so the factory can name it.
#pragma once

#include <memory>
#include <string>

#include "display/driver.h"

namespace gdisuite::display {

// Opens the display; nothing (and `error` filled) when SDL cannot start.
std::unique_ptr<Driver> CreateSdlDriver(const DriverOptions& options, std::string& error);

}  // namespace gdisuite::display
