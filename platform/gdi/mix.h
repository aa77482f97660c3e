// The sixteen mix modes (SetROP2) on pixel values, bit by bit.
//
// R2 code r is the truth table r - 1 over (P, D): result bit =
// ((r - 1) >> (2 * P + D)) & 1, so R2_COPYPEN (13, table 1100) gives P and
// R2_XORPEN (7, table 0110) gives P ^ D.
#pragma once

#include <cstdint>

namespace gdisuite::gdi {

constexpr std::uint32_t kPixelMask = 0x00FFFFFFu;

constexpr std::uint32_t MixPixel(int rop2, std::uint32_t p, std::uint32_t d) {
    unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
    std::uint32_t result = 0;
    if (table & 1) result |= ~p & ~d;
    if (table & 2) result |= ~p & d;
    if (table & 4) result |= p & ~d;
    if (table & 8) result |= p & d;
    return result & kPixelMask;
}

// With the pen fixed, each mode is a function of the destination bits alone:
// D becomes (D & keep) ^ set, `set` being what the mode gives where D is 0
// and `keep` the bits it flips where D is 1.
struct PenMix {
    std::uint32_t keep = 0;
    std::uint32_t set = 0;
};

// A pen that leaves every pixel as it is (R2_NOP) draws nothing.
constexpr bool LeavesAll(const PenMix& mix) {
    return mix.keep == kPixelMask && mix.set == 0;
}

constexpr PenMix MixWithPen(int rop2, std::uint32_t p) {
    const std::uint32_t whereZero = MixPixel(rop2, p, 0);
    return {whereZero ^ MixPixel(rop2, p, kPixelMask), whereZero};
}

}  // namespace gdisuite::gdi
