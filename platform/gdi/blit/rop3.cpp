// Row kernels for the ternary raster operations: fast paths for the named
// codes and one general kernel that evaluates any truth table on whole
// pixel vectors with a three-level multiplexer (P, then S, then D).
#include "gdi/blit/rop3.h"

#include <algorithm>
#include <cstring>

namespace gdisuite::gdi {
namespace {

constexpr std::uint32_t kPixelBits = 0x00FFFFFFu;
constexpr std::size_t kLanes = 4;
using Vec = std::uint32_t __attribute__((vector_size(kLanes * sizeof(std::uint32_t))));

Vec Load(const std::uint32_t* p) {
    Vec v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store(std::uint32_t* p, Vec v) { std::memcpy(p, &v, sizeof v); }

Vec Broadcast(std::uint32_t value) { return Vec{} + value; }

// Runs `op(p, s, d)` over the row on vectors and then on the remaining
// pixels. When the source lies before the destination in the same memory the
// row is walked from its end, so every source pixel is read before it is
// overwritten.
template <bool PatternRow, class Op>
void Run(const RopRow& row, Op op) {
    std::uint32_t* dst = row.dst.data();
    const std::size_t count = row.dst.size();
    const std::uint32_t* src = row.source ? row.source : dst;
    const Vec patternVec = Broadcast(row.patternColour);
    auto vecAt = [&](std::size_t i) {
        Vec p = PatternRow ? Load(row.pattern + i) : patternVec;
        Store(dst + i, op(p, Load(src + i), Load(dst + i)));
    };
    auto pixelAt = [&](std::size_t i) {
        std::uint32_t p = PatternRow ? row.pattern[i] : row.patternColour;
        dst[i] = op(p, src[i], dst[i]);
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

// The truth table as broadcast constants, so any code costs the same
// seventeen vector operations.
struct TruthTable {
    std::uint32_t low[4];   // result for P = 0, by (S << 1) | D
    std::uint32_t flip[4];  // low ^ result for P = 1

    explicit TruthTable(std::uint8_t index) {
        for (int sd = 0; sd < 4; ++sd) {
            std::uint32_t lo = (index >> sd) & 1 ? kPixelBits : 0;
            std::uint32_t hi = (index >> (4 | sd)) & 1 ? kPixelBits : 0;
            low[sd] = lo;
            flip[sd] = lo ^ hi;
        }
    }

    template <class T>
    T operator()(T p, T s, T d) const {
        T g[4];
        for (int sd = 0; sd < 4; ++sd) g[sd] = low[sd] ^ (flip[sd] & p);
        T h0 = g[0] ^ ((g[2] ^ g[0]) & s);
        T h1 = g[1] ^ ((g[3] ^ g[1]) & s);
        return h0 ^ ((h1 ^ h0) & d);
    }
};

void Fill(std::span<std::uint32_t> dst, std::uint32_t value) { std::fill(dst.begin(), dst.end(), value); }

}  // namespace

void ApplyRop3Row(std::uint8_t index, const RopRow& row) {
    if (row.dst.empty()) return;
    const std::uint32_t mask = kPixelBits;
    switch (index) {
        case 0x00:  // BLACKNESS
            Fill(row.dst, 0);
            return;
        case 0xFF:  // WHITENESS
            Fill(row.dst, kPixelBits);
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
                Fill(row.dst, row.patternColour);
            return;
        case 0x55:  // DSTINVERT
            Dispatch(row, [mask](auto, auto, auto d) { return d ^ mask; });
            return;
        case 0x88:  // SRCAND
            Dispatch(row, [](auto, auto s, auto d) { return s & d; });
            return;
        case 0xEE:  // SRCPAINT
            Dispatch(row, [](auto, auto s, auto d) { return s | d; });
            return;
        case 0x66:  // SRCINVERT
            Dispatch(row, [](auto, auto s, auto d) { return s ^ d; });
            return;
        case 0x5A:  // PATINVERT
            Dispatch(row, [](auto p, auto, auto d) { return p ^ d; });
            return;
        default:
            Dispatch(row, TruthTable(index));
            return;
    }
}

}  // namespace gdisuite::gdi
