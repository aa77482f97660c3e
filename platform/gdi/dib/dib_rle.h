// Run-length encoded DIBs (BI_RLE8, BI_RLE4) decoded into 32-bit pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gdi/dib/dib_format.h"

namespace gdisuite::gdi {

// A decoded picture in stored row order (row 0 is the bottom row). Pixels
// that the encoding skipped (end of line, delta, end of bitmap) are not
// `written` and leave the destination as it was.
struct RleImage {
    int width = 0;
    int rows = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> written;
};

// Decodes `bits` (every byte the caller allows) and stops at the end of
// bitmap, at the end of the bytes or when a run leaves the picture.
RleImage DecodeRle(const DibFormat& format, std::span<const std::uint8_t> bits);

}  // namespace gdisuite::gdi
