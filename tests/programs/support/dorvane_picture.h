// Dorvane's source picture as its rules define it, pixel by pixel: a
// two-by-two checkerboard with a four-coloured disc split by a black cross.
#pragma once

#include <array>
#include <cstdint>

namespace programs_test {

// The standard 16-colour palette as 0x00RRGGBB.
inline constexpr std::array<std::uint32_t, 16> kStandard16{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                           0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                           0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Palette index of the pixel in column x, row y (row 0 at the top), both 0..79.
inline int DorvanePictureIndex(int x, int y) {
    static constexpr std::array<int, 23> kLeft{34, 31, 28, 27, 25, 24, 23, 22, 21, 20, 20, 19,
                                               18, 18, 18, 17, 17, 17, 16, 16, 16, 16, 16};
    const int upperRow = y <= 38 ? y : 77 - y;  // rows below the centre mirror those above
    const bool inDisc = upperRow >= 16 && upperRow <= 38 && x >= kLeft[upperRow - 16] && x <= 77 - kLeft[upperRow - 16];
    if (inDisc) {
        if (x == 38 || y == 38) return 0;
        if (y < 38) return x < 38 ? 9 : 10;
        return x < 38 ? 11 : 12;
    }
    const bool topLeftWhite = y >= 1 && y <= 38 && x >= 1 && x <= 38;
    const bool bottomRightWhite = y >= 39 && y <= 78 && x >= 39 && x <= 78;
    return topLeftWhite || bottomRightWhite ? 15 : 0;
}

}  // namespace programs_test
