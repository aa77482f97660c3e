// A bitmap's pixels as USER's own code reads them: 32 bits each, top row
// first, whatever the bitmap's own format.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace gdisuite::user {

struct BitmapPixels {
    int width = 0;
    int height = 0;
    int bitsPixel = 0;                  // the bitmap's own depth
    std::vector<std::uint32_t> pixels;  // top byte as the bitmap keeps it
};

// Nothing for a handle that is no bitmap, or one with no pixels.
std::optional<BitmapPixels> ReadBitmapPixels(HBITMAP bitmap);

// The header of such pixels, for the DIB calls that read or draw them.
BITMAPINFO TopDownPixelsInfo(int width, int height);

}  // namespace gdisuite::user
