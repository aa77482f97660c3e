// Writes screenshots: a 24-bit BMP when the name ends in ".bmp", PNG otherwise.
#pragma once

#include <string>

#include "gdi/surface.h"

namespace gdisuite::user::automation {

struct ImageArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Writes `area` of `surface` (clipped to it) to `path`. Returns false and fills
// `error` when the file cannot be written.
bool WriteImage(const std::string& path, const gdi::Surface& surface, ImageArea area, std::string& error);

}  // namespace gdisuite::user::automation
