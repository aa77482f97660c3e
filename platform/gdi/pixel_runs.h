// A solid colour over runs of 0x00RRGGBB pixels: the inner loops of fills,
// pens and text ink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gdi/mix.h"

namespace gdisuite::gdi {

void FillPixels(std::span<std::uint32_t> dst, std::uint32_t value);

// Every pixel becomes (D & keep) ^ set.
void MixPixels(std::span<std::uint32_t> dst, std::uint32_t keep, std::uint32_t set);

// A box of `rows` rows of `width` pixels, `stride` pixels apart (negative on
// a bottom-up surface): one call for a tall narrow box rather than one a row.
struct PixelBox {
    std::uint32_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    std::size_t width = 0;
    std::size_t rows = 0;
};
void ApplyPenMixToBox(const PixelBox& box, const PenMix& mix);

inline void ApplyPenMix(std::span<std::uint32_t> dst, const PenMix& mix) {
    // Glyph strokes and pen ends are a few pixels: not worth a call.
    if (dst.size() < 8) {
        for (std::uint32_t& d : dst) d = (d & mix.keep) ^ mix.set;
        return;
    }
    if (mix.keep == 0)
        FillPixels(dst, mix.set);
    else if (mix.keep != kPixelMask || mix.set != 0)
        MixPixels(dst, mix.keep, mix.set);
}

}  // namespace gdisuite::gdi
