// The platform's default palette: the twenty static colours that
// DIB_PAL_COLORS indexes select from on a device without a realised palette.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace gdisuite::gdi {

// 0x00RRGGBB, in palette order.
inline constexpr std::array<std::uint32_t, 20> kDefaultPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0,
    0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The sixteen colours of a 4-bit device-dependent bitmap, by index.
inline constexpr std::array<std::uint32_t, 16> kSixteenColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The 256 colours of an 8-bit device-dependent bitmap and of 8-bit GetDIBits:
// the twenty static colours at both ends (0-9, 246-255), a 6 x 6 x 6 colour
// cube at 10-225 and a grey ramp at 226-245.
constexpr std::array<std::uint32_t, 256> EightBitColours() {
    std::array<std::uint32_t, 256> c{};
    for (int i = 0; i < 10; ++i) {
        c[i] = kDefaultPalette[i];
        c[246 + i] = kDefaultPalette[10 + i];
    }
    for (int i = 0; i < 216; ++i) {
        const std::uint32_t r = i / 36 * 51, g = i / 6 % 6 * 51, b = i % 6 * 51;
        c[10 + i] = r << 16 | g << 8 | b;
    }
    for (int i = 0; i < 20; ++i) {
        const std::uint32_t v = static_cast<std::uint32_t>(12 * (i + 1));
        c[226 + i] = v << 16 | v << 8 | v;
    }
    return c;
}

// The colour table of a `bitCount`-bit bitmap that has none of its own
// (1: black and white, 4: the sixteen colours, 8: the 256 above).
std::span<const std::uint32_t> StandardColours(int bitCount);

}  // namespace gdisuite::gdi
