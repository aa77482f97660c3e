/*
 * Expands ink bits into 32-bit pixels, row by row, in two implementations that give the same
 * result. WriteInkRows chooses the AVX-512 one when the build has it and the processor supports
 * it, and otherwise the portable one. Both fetch their bits through BitsAt, which may start at any
 * bit, and both treat the end of a row apart so that no pixel past block.n is written.
 */
#include "gdi/text/ink_rows.h"

#include <cstring>

#include "gdi/row_vector.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define GDISUITE_INK_AVX512 1
#endif

namespace gdisuite::gdi {
namespace {

// 64 bits of a row from bit `pos` on.
std::uint64_t BitsAt(const std::uint64_t* row, std::size_t pos) {
    // Position 70 is bit 6 of word 1: 58 bits come from there and 6 from word 2. The next word is
    // read even if the caller needs few bits, hence the spare word in each bit row.
    const std::size_t word = pos >> 6, shift = pos & 63;
    std::uint64_t bits = row[word] >> shift;
    if (shift) bits |= row[word + 1] << (64 - shift);
    return bits;
}

#ifdef GDISUITE_INK_AVX512
// Sixteen bits are a lane mask as they stand: a masked store writes the ink
// (and, opaque, a blend the background) and leaves lanes past the row alone.
__attribute__((target("avx512f"))) void WriteInkRowsAvx512(const InkBlock& block, std::uint32_t ink, std::uint32_t back,
                                                           bool opaque) {
    const __m512i inkVector = _mm512_set1_epi32(static_cast<int>(ink));
    const __m512i backVector = _mm512_set1_epi32(static_cast<int>(back));
    for (int r = 0; r < block.rows; ++r) {
        std::uint32_t* dst = block.dst + r * block.dstStride;
        const std::uint64_t* row = block.bits + r * block.bitStride;
        // 64 pixels to a word of bits, in four vectors.
        for (std::size_t i = 0; i < block.n; i += 64) {
            const std::size_t left = block.n - i;
            // With 20 pixels left, the low 20 bits are set: the vector at k = 0 gets mask 0xFFFF,
            // the one at k = 16 gets 0x000F, and the loop ends as k reaches 32.
            const std::uint64_t lanes = left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
            const std::uint64_t on = BitsAt(row, block.pos + i);
            if (opaque && left >= 64) {
                for (std::size_t k = 0; k < 64; k += 16)
                    _mm512_storeu_si512(
                        dst + i + k, _mm512_mask_blend_epi32(static_cast<__mmask16>(on >> k), backVector, inkVector));
                continue;
            }
            for (std::size_t k = 0; k < 64 && k < left; k += 16) {
                const auto laneMask = static_cast<__mmask16>(lanes >> k);
                const auto inkMask = static_cast<__mmask16>(on >> k);
                std::uint32_t* out = dst + i + k;
                if (!opaque)
                    _mm512_mask_storeu_epi32(out, laneMask & inkMask, inkVector);
                else if (laneMask == 0xFFFF)
                    _mm512_storeu_si512(out, _mm512_mask_blend_epi32(inkMask, backVector, inkVector));
                else
                    _mm512_mask_storeu_epi32(out, laneMask, _mm512_mask_blend_epi32(inkMask, backVector, inkVector));
            }
        }
    }
}

// WriteInkRowsAvx512 is compiled for avx512f whatever the rest of the build targets, so calling it
// without this check would fault on processors that lack it.
bool HasAvx512() {
    static const bool has = __builtin_cpu_supports("avx512f");
    return has;
}
#endif

}  // namespace

GDISUITE_ROW_CLONES void WriteInkRowsPortable(const InkBlock& block, std::uint32_t ink, std::uint32_t back,
                                              bool opaque) {
    // The lane bits below are written out for 16 lanes, so another width needs a new table and a
    // new 0xFFFF mask.
    static_assert(kRowLanes == 16);
    const RowVector lanes = {1u << 0, 1u << 1, 1u << 2,  1u << 3,  1u << 4,  1u << 5,  1u << 6,  1u << 7,
                             1u << 8, 1u << 9, 1u << 10, 1u << 11, 1u << 12, 1u << 13, 1u << 14, 1u << 15};
    const RowVector inkVector = RowVector{} + ink;
    const RowVector backVector = RowVector{} + back;
    // For n = 37, 32 pixels go through vectors and 5 through the scalar loop.
    const std::size_t whole = block.n - block.n % kRowLanes;
    const std::size_t tail = block.n - whole;
    for (int r = 0; r < block.rows; ++r) {
        std::uint32_t* dst = block.dst + r * block.dstStride;
        const std::uint64_t* row = block.bits + r * block.bitStride;
        for (std::size_t i = 0; i < whole; i += kRowLanes) {
            const auto bits = static_cast<std::uint32_t>(BitsAt(row, block.pos + i) & 0xFFFF);
            // No ink and no background means these 16 pixels stay as they are.
            if (!bits && !opaque) continue;
            RowVector d = backVector;
            // Old pixels are loaded only when they may show through; memcpy allows dst of any
            // pixel alignment.
            if (!opaque) std::memcpy(&d, dst + i, sizeof d);
            // A comparison gives each lane all ones or all zeros (as signed lanes).
            const RowVector on = reinterpret_cast<RowVector>(((RowVector{} + bits) & lanes) != RowVector{});
            d = (inkVector & on) | (d & ~on);
            std::memcpy(dst + i, &d, sizeof d);
        }
        // The tail is under 16 pixels, so one fetch holds all its bits.
        const std::uint64_t bits = tail ? BitsAt(row, block.pos + whole) : 0;
        for (std::size_t k = 0; k < tail; ++k) {
            std::uint32_t& d = dst[whole + k];
            d = (bits >> k) & 1 ? ink : (opaque ? back : d);
        }
    }
}

void WriteInkRows(const InkBlock& block, std::uint32_t ink, std::uint32_t back, bool opaque) {
#ifdef GDISUITE_INK_AVX512
    if (HasAvx512()) {
        WriteInkRowsAvx512(block, ink, back, opaque);
        return;
    }
#endif
    WriteInkRowsPortable(block, ink, back, opaque);
}

}  // namespace gdisuite::gdi
