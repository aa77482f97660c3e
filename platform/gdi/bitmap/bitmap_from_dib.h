// Bitmaps made from a DIB in memory (a resource or a .bmp file), reading
// nothing outside the bytes given.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gdisuite::gdi {

// A DIB as a resource or a file holds it: the BITMAPINFOHEADER first; the
// bits start `bitsOffset` bytes into it (negative: right after the colour
// table, as in a packed DIB).
struct PackedDib {
    std::vector<std::uint8_t> bytes;
    std::ptrdiff_t bitsOffset = -1;
};

// A device-dependent bitmap of `bitsPixel` 32 (for the 32-bit screen) or 1
// (monochrome: each colour the nearer of black and white).
// Fails with ERROR_INVALID_DATA for a header that is broken or too large.
HBITMAP BitmapFromDib(std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset, int bitsPixel = 32);

// A DIB section in the DIB's own format: its bit count, masks and colour
// table, the bits as stored (run-length encoded pictures decoded into plain
// rows of their depth). Bits missing at the end stay zero.
HBITMAP DibSectionFromDib(std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset);

// A .bmp file: a BITMAPFILEHEADER, then the DIB. Only a regular file of at
// most kMaxImageFileBytes is read; ERROR_INVALID_DATA when it is no bitmap.
bool ReadBitmapFile(LPCSTR path, PackedDib& dib);

}  // namespace gdisuite::gdi
