// The six hatch patterns, 8 x 8 pixels each, one byte a row, the most
// significant bit the leftmost column. Row 0 and column 0 sit on the brush
// origin.
//   HS_HORIZONTAL  row 3           HS_VERTICAL   column 4
//   HS_FDIAGONAL   "\": (i, i)     HS_BDIAGONAL  "/": (7 - i, i)
//   HS_CROSS       row 3 and column 4
//   HS_DIAGCROSS   both diagonals
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <span>

namespace gdisuite::gdi {

inline constexpr std::array<std::array<std::uint8_t, 8>, 6> kHatchRows{{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
}};

// Whether pattern pixel (u, v), both 0..7, is a hatch line pixel.
constexpr bool HatchBit(int hatch, std::uint32_t u, std::uint32_t v) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return false;
    return (kHatchRows[static_cast<std::size_t>(hatch)][v] >> (7 - u)) & 1;
}

// Pattern row v, 0..7, of a hatch: line pixels `fore`, the others `back`.
inline void HatchRow(int hatch, int v, std::uint32_t fore, std::uint32_t back, std::span<std::uint32_t> out) {
    for (std::size_t u = 0; u < out.size(); ++u)
        out[u] = HatchBit(hatch, static_cast<std::uint32_t>(u), static_cast<std::uint32_t>(v)) ? fore : back;
}

}  // namespace gdisuite::gdi
