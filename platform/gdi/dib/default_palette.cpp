/*
 * Picks a constant colour table by bit depth; the returned spans view static arrays, so they never
 * dangle.
 */
#include "gdi/dib/default_palette.h"

namespace gdisuite::gdi {
namespace {
constexpr std::array<std::uint32_t, 2> kTwoColours = {0x000000, 0xFFFFFF};
constexpr std::array<std::uint32_t, 256> kEightBitColours = EightBitColours();
}  // namespace

std::span<const std::uint32_t> StandardColours(int bitCount) {
    switch (bitCount) {
        case 1:
            return kTwoColours;
        case 4:
            return kSixteenColours;
        case 8:
            return kEightBitColours;
        // Other depths have no table and get an empty span.
        default:
            return {};
    }
}

}  // namespace gdisuite::gdi
