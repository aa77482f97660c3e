// A device-dependent bitmap for a 32-bit screen made from a DIB in memory,
// reading nothing outside the bytes given.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace gdisuite::gdi {

// `info` starts at the BITMAPINFOHEADER; the bits start `bitsOffset` bytes
// into it (negative: right after the colour table, as in a packed DIB).
// Fails with ERROR_INVALID_DATA for a header that is broken or too large.
HBITMAP BitmapFromDib(std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset);

// A .bmp file: a BITMAPFILEHEADER, then the DIB. Only a regular file of at
// most kMaxBitmapFileBytes is read.
inline constexpr std::uint64_t kMaxBitmapFileBytes = 256ull << 20;
HBITMAP LoadBitmapFile(LPCSTR path);

}  // namespace gdisuite::gdi
