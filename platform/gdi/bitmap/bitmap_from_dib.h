// Device-dependent bitmaps for the 32-bit screen made from DIB data, whatever
// its own depth: a packed DIB (RT_BITMAP resources) or a .bmp file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace gdisuite::gdi {

// Header, colour table and bits one after the other. Null with
// ERROR_INVALID_DATA when the data is not a DIB or is cut short.
HBITMAP BitmapFromPackedDib(std::span<const std::uint8_t> packed);

// The bytes of a .bmp file: BITMAPFILEHEADER ("BM"), the DIB header and
// colour table, and the bits where the file header says they start.
HBITMAP BitmapFromBmpFile(std::span<const std::uint8_t> file);

}  // namespace gdisuite::gdi
