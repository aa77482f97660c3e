// Run-length encoded DIBs (BI_RLE8, BI_RLE4) decoded into 32-bit pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gdi/dib/dib_format.h"

namespace gdisuite::gdi {

// The stored rows [firstRow, firstRow + rows) of a decoded picture (stored
// row 0 is the bottom row). Pixels that the encoding skipped (end of line,
// delta, end of bitmap) are not `written` and leave the destination as it was.
struct RleImage {
    int width = 0;
    int firstRow = 0;
    int rows = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> written;

    bool holds(int storedRow) const { return !pixels.empty() && storedRow >= firstRow && storedRow < firstRow + rows; }
    std::size_t offset(int storedRow) const { return static_cast<std::size_t>(storedRow - firstRow) * width; }
};

// Decodes `bits` (every byte the caller allows), keeping the stored rows
// [firstRow, firstRow + rows) only; stops at the end of bitmap, at the end of
// the bytes or past the last kept row. Nothing is kept when the kept part
// would exceed kMaxRlePixels or memory runs out.
RleImage DecodeRle(const DibFormat& format, std::span<const std::uint8_t> bits, int firstRow, int rows);

}  // namespace gdisuite::gdi
