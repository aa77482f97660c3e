// Row kernels for the ternary raster operations: fast paths for the named
// codes and, for every other code, a kernel of its own in which the truth
// table is a compile-time constant, so it folds to the few vector operations
// that code needs.
//
// Rows are processed as 16-pixel vectors (see row_vector.h).
#include "gdi/blit/rop3.h"

#include <array>
#include <cstring>
#include <utility>

#include "gdi/pixel_runs.h"
#include "gdi/row_vector.h"

namespace gdisuite::gdi {
namespace {

constexpr std::uint32_t kPixelBits = 0x00FFFFFFu;
constexpr std::size_t kLanes = kRowLanes;
using Vec = RowVector;

// Runs `op(p, s, d, out)` over the row on vectors and then on the remaining
// pixels. When the source lies before the destination in the same memory the
// row is walked from its end, so every source pixel is read before it is
// overwritten.
template <bool PatternRow, class Op>
GDISUITE_ROW_CLONES void Run(const RopRow& row, Op op) {
    std::uint32_t* dst = row.dst.data();
    const std::size_t count = row.dst.size();
    const std::uint32_t* src = row.source ? row.source : dst;
    Vec patternVec = Vec{} + row.patternColour;
    auto vecAt = [&](std::size_t i) {
        Vec p = patternVec, s, d, out;
        if (PatternRow) std::memcpy(&p, row.pattern + i, sizeof p);
        std::memcpy(&s, src + i, sizeof s);
        std::memcpy(&d, dst + i, sizeof d);
        op(p, s, d, out);
        std::memcpy(dst + i, &out, sizeof out);
    };
    auto pixelAt = [&](std::size_t i) {
        const std::uint32_t p = PatternRow ? row.pattern[i] : row.patternColour;
        std::uint32_t out;
        op(p, src[i], dst[i], out);
        dst[i] = out;
    };
    const bool backwards = src < dst && src + count > dst;
    const std::size_t whole = count - count % kLanes;
    if (!backwards) {
        for (std::size_t i = 0; i < whole; i += kLanes) vecAt(i);
        for (std::size_t i = whole; i < count; ++i) pixelAt(i);
    } else {
        for (std::size_t i = count; i > whole; --i) pixelAt(i - 1);
        for (std::size_t i = whole; i > 0; i -= kLanes) vecAt(i - kLanes);
    }
}

template <class Op>
void Dispatch(const RopRow& row, Op op) {
    if (row.pattern)
        Run<true>(row, op);
    else
        Run<false>(row, op);
}

// The truth table of code `Index` as a three-level multiplexer: on P, then
// S, then D.
template <std::uint8_t Index>
struct TruthTable {
    static constexpr std::uint32_t Bit(int term) { return (Index >> term) & 1 ? kPixelBits : 0; }

    // P level for one (S, D) pair: a constant, P or NOT P, known at compile time.
    template <int SD, class T>
    static void ByPattern(const T& p, T& g) {
        constexpr std::uint32_t low = Bit(SD), flip = Bit(SD) ^ Bit(4 | SD);
        g = low ^ (flip & p);
    }

    template <class T>
    void operator()(const T& p, const T& s, const T& d, T& out) const {
        T g0, g1, g2, g3;
        ByPattern<0>(p, g0);
        ByPattern<1>(p, g1);
        ByPattern<2>(p, g2);
        ByPattern<3>(p, g3);
        const T h0 = g0 ^ ((g2 ^ g0) & s);
        const T h1 = g1 ^ ((g3 ^ g1) & s);
        out = h0 ^ ((h1 ^ h0) & d);
    }
};

using Kernel = void (*)(const RopRow&);

template <std::size_t... Index>
constexpr std::array<Kernel, 256> MakeKernels(std::index_sequence<Index...>) {
    return {[](const RopRow& row) { Dispatch(row, TruthTable<static_cast<std::uint8_t>(Index)>{}); }...};
}

constexpr std::array<Kernel, 256> kKernels = MakeKernels(std::make_index_sequence<256>{});

}  // namespace

void ApplyRop3Row(std::uint8_t index, const RopRow& row) {
    if (row.dst.empty()) return;
    switch (index) {
        case 0x00:  // BLACKNESS
            FillPixels(row.dst, 0);
            return;
        case 0xFF:  // WHITENESS
            FillPixels(row.dst, kPixelBits);
            return;
        case 0xAA:  // D: nothing changes
            return;
        case 0xCC:  // SRCCOPY
            std::memmove(row.dst.data(), row.source, row.dst.size_bytes());
            return;
        case 0xF0:  // PATCOPY
            if (row.pattern)
                std::memcpy(row.dst.data(), row.pattern, row.dst.size_bytes());
            else
                FillPixels(row.dst, row.patternColour);
            return;
        case 0x55:  // DSTINVERT
            Dispatch(row, [](const auto&, const auto&, const auto& d, auto& out) { out = d ^ kPixelBits; });
            return;
        case 0x88:  // SRCAND
            Dispatch(row, [](const auto&, const auto& s, const auto& d, auto& out) { out = s & d; });
            return;
        case 0xEE:  // SRCPAINT
            Dispatch(row, [](const auto&, const auto& s, const auto& d, auto& out) { out = s | d; });
            return;
        case 0x66:  // SRCINVERT
            Dispatch(row, [](const auto&, const auto& s, const auto& d, auto& out) { out = s ^ d; });
            return;
        case 0x5A:  // PATINVERT
            Dispatch(row, [](const auto& p, const auto&, const auto& d, auto& out) { out = p ^ d; });
            return;
        default:
            kKernels[index](row);
            return;
    }
}

}  // namespace gdisuite::gdi
