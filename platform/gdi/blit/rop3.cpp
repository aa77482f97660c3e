// Row kernels for the ternary raster operations: a table of fast paths in
// front of one general combiner.
//
// The named codes and the hot ones each have a kernel in which the truth
// table is a compile-time constant, so it folds to the few vector operations
// that code needs; the codes that copy or fill are memcpy and memset. Every
// other code runs the combiner, which reads the truth table at run time as
// the masks of a multiplexer over P, S and D, on whole vectors: a dozen
// logical operations a vector, the row stays memory-bound.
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
    // Inlined always, like everything a row calls: it runs in the caller's clone.
    auto vecAt = [&](std::size_t i) __attribute__((always_inline)) {
        Vec p = patternVec, s, d, out;
        if (PatternRow) std::memcpy(&p, row.pattern + i, sizeof p);
        std::memcpy(&s, src + i, sizeof s);
        std::memcpy(&d, dst + i, sizeof d);
        op(p, s, d, out);
        std::memcpy(dst + i, &out, sizeof out);
    };
    auto pixelAt = [&](std::size_t i) __attribute__((always_inline)) {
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

// Bit `term` of the truth table as a mask over the pixel's bits.
constexpr std::uint32_t TermMask(std::uint8_t index, int term) {
    return (index >> term) & 1 ? kPixelBits : 0;
}

// The truth table as a three-level multiplexer: g0..g3 are its P level for
// the (S, D) pairs 00, 01, 10 and 11 (each a constant, P or NOT P); S picks
// between the pairs, then D. Vectors are only ever passed by reference.
template <class T>
[[gnu::always_inline]] inline void BySourceAndDest(const T& g0, const T& g1, const T& g2, const T& g3, const T& s,
                                                   const T& d, T& out) {
    const T h0 = g0 ^ ((g2 ^ g0) & s);
    const T h1 = g1 ^ ((g3 ^ g1) & s);
    out = h0 ^ ((h1 ^ h0) & d);
}

// Code `Index` with its table known at compile time, so that it folds.
template <std::uint8_t Index>
struct FixedTable {
    template <int SD, class T>
    [[gnu::always_inline]] static void ByPattern(const T& p, T& g) {
        constexpr std::uint32_t low = TermMask(Index, SD), flip = low ^ TermMask(Index, 4 | SD);
        g = low ^ (flip & p);
    }

    template <class T>
    [[gnu::always_inline]] void operator()(const T& p, const T& s, const T& d, T& out) const {
        T g0, g1, g2, g3;
        ByPattern<0>(p, g0);
        ByPattern<1>(p, g1);
        ByPattern<2>(p, g2);
        ByPattern<3>(p, g3);
        BySourceAndDest(g0, g1, g2, g3, s, d, out);
    }
};

// Any code, its table read at run time: the P level of pair SD is
// low[SD] ^ (flip[SD] & P), or low[SD] alone once P is one colour.
template <bool PatternVaries>
struct RuntimeTable {
    std::array<std::uint32_t, 4> low{}, flip{};

    RuntimeTable(std::uint8_t index, std::uint32_t colour) {
        for (int sd = 0; sd < 4; ++sd) {
            low[sd] = TermMask(index, sd);
            flip[sd] = low[sd] ^ TermMask(index, 4 | sd);
            if (!PatternVaries) low[sd] ^= flip[sd] & colour;
        }
    }

    template <class T>
    [[gnu::always_inline]] void ByPattern(int sd, const T& p, T& g) const {
        if (PatternVaries)
            g = low[sd] ^ (flip[sd] & p);
        else
            g = T{} + low[sd];
    }

    template <class T>
    [[gnu::always_inline]] void operator()(const T& p, const T& s, const T& d, T& out) const {
        T g0, g1, g2, g3;
        ByPattern(0, p, g0);
        ByPattern(1, p, g1);
        ByPattern(2, p, g2);
        ByPattern(3, p, g3);
        BySourceAndDest(g0, g1, g2, g3, s, d, out);
    }
};

using Kernel = void (*)(std::uint8_t index, const RopRow& row);

void Combine(std::uint8_t index, const RopRow& row) {
    if (row.pattern && RopUsesPattern(index))
        Run<true>(row, RuntimeTable<true>(index, 0));
    else
        Run<false>(row, RuntimeTable<false>(index, row.patternColour));
}

template <std::uint8_t Index>
void Fixed(std::uint8_t, const RopRow& row) {
    if constexpr (RopUsesPattern(Index)) {
        if (row.pattern) return Run<true>(row, FixedTable<Index>{});
    }
    Run<false>(row, FixedTable<Index>{});
}

void Blackness(std::uint8_t, const RopRow& row) {
    FillPixels(row.dst, 0);
}
void Whiteness(std::uint8_t, const RopRow& row) {
    FillPixels(row.dst, kPixelBits);
}
void Destination(std::uint8_t, const RopRow&) {}  // D: nothing changes
void SourceCopy(std::uint8_t, const RopRow& row) {
    std::memmove(row.dst.data(), row.source, row.dst.size_bytes());
}
void PatternCopy(std::uint8_t, const RopRow& row) {
    if (row.pattern)
        std::memcpy(row.dst.data(), row.pattern, row.dst.size_bytes());
    else
        FillPixels(row.dst, row.patternColour);
}

// The codes with a kernel of their own: the named ones and the hot 0xB8
// (PSDPxax) and 0xE2 (DSPDxax) of transparent and masked blits.
constexpr std::uint8_t kFixedCodes[] = {0x11, 0x33, 0x44, 0x55, 0x5A, 0x66, 0x88, 0xB8, 0xBB, 0xC0, 0xE2, 0xEE, 0xFB};

template <std::size_t... I>
constexpr std::array<Kernel, 256> MakeKernels(std::index_sequence<I...>) {
    std::array<Kernel, 256> kernels{};
    kernels.fill(&Combine);
    ((kernels[kFixedCodes[I]] = &Fixed<kFixedCodes[I]>), ...);
    kernels[0x00] = &Blackness;
    kernels[0xFF] = &Whiteness;
    kernels[0xAA] = &Destination;
    kernels[0xCC] = &SourceCopy;
    kernels[0xF0] = &PatternCopy;
    return kernels;
}

constexpr std::array<Kernel, 256> kKernels = MakeKernels(std::make_index_sequence<std::size(kFixedCodes)>{});

}  // namespace

void ApplyRop3Row(std::uint8_t index, const RopRow& row) {
    if (row.dst.empty()) return;
    kKernels[index](index, row);
}

}  // namespace gdisuite::gdi
