// Ternary raster operations on rows of 0x00RRGGBB pixels.
//
// The ROP code's third byte is the truth table over (P, S, D), P the most
// significant: result bit = (index >> ((P << 2) | (S << 1) | D)) & 1, applied
// to every bit of the pixel values.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace gdisuite::gdi {

constexpr std::uint8_t RopIndex(DWORD rop) {
    return static_cast<std::uint8_t>(rop >> 16);
}

// Whether the result depends on the pattern, the source or the destination.
constexpr bool RopUsesPattern(std::uint8_t index) {
    return ((index >> 4) ^ index) & 0x0F;
}
constexpr bool RopUsesSource(std::uint8_t index) {
    return ((index >> 2) ^ index) & 0x33;
}
constexpr bool RopUsesDest(std::uint8_t index) {
    return ((index >> 1) ^ index) & 0x55;
}

// One pixel by the truth table, bit by bit: the reference the row kernels must match.
constexpr std::uint32_t Rop3Pixel(std::uint8_t index, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    std::uint32_t result = 0;
    for (int term = 0; term < 8; ++term) {
        if (!((index >> term) & 1)) continue;
        std::uint32_t mask = (term & 4 ? p : ~p) & (term & 2 ? s : ~s) & (term & 1 ? d : ~d);
        result |= mask;
    }
    return result;
}

// The inputs of one row: `pattern` (or the single `patternColour` when it is
// empty) and `source` have dst.size() pixels when the code uses them. The
// source may be the same memory as `dst` (an overlapping copy on one row);
// the kernel reads every source pixel before it writes the pixel it lands on.
//
// A box of `rows` rows in one call: row r starts `dstStride` (and
// `sourceStride`) pixels times r after the first, negative on a bottom-up
// surface. A box's pattern is `patternRows` rows of dst.size() pixels end to
// end, row r taking pattern row r % patternRows.
struct RopRow {
    std::span<std::uint32_t> dst;
    const std::uint32_t* source = nullptr;
    const std::uint32_t* pattern = nullptr;
    std::uint32_t patternColour = 0;
    std::size_t rows = 1;
    std::ptrdiff_t dstStride = 0;
    std::ptrdiff_t sourceStride = 0;
    std::size_t patternRows = 1;
};

void ApplyRop3Row(std::uint8_t index, const RopRow& row);

}  // namespace gdisuite::gdi
