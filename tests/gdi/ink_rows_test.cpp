// Writing pixels from rows of ink bits: each kernel against the rule, for
// rows that start anywhere in their words and end anywhere in a vector.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gdi/text/ink_rows.h"

namespace gdisuite::gdi::test {
namespace {

using Kernel = void (*)(const InkBlock&, std::uint32_t, std::uint32_t, bool);

// Compares the whole buffer with a bit-by-bit model, not just the block, so a stray write before,
// after or between the rows fails too.
void CheckKernel(Kernel kernel, const char* name) {
    constexpr std::uint32_t kInk = 0x00FF0000, kBack = 0x000000FF;
    constexpr std::size_t kWords = 4, kStride = 200, kRows = 3;
    // The fixed seed gives each kernel the same bits and pixels.
    std::mt19937_64 random(11);
    std::vector<std::uint64_t> bits(kWords * kRows);
    for (auto& w : bits) w = random();
    std::vector<std::uint32_t> before(kStride * kRows);
    for (auto& p : before) p = static_cast<std::uint32_t>(random()) & 0xFFFFFF;
    for (bool opaque : {false, true})
        for (std::size_t pos : {0, 1, 17, 63, 64, 70})
            for (std::size_t n : {0, 1, 15, 16, 17, 63, 64, 65, 120}) {
                // The limit is 64 * 3 = 192 bits, so the largest pair, 70 + 120 = 190, still runs;
                // its last bit, 189, lies in word 2 and word 3 is the spare.
                if (pos + n >= 64 * (kWords - 1)) continue;  // a word to spare after the last bit read
                std::vector<std::uint32_t> pixels = before;
                // Starting three pixels in leaves x = 0..2 as a guard on the left; the longest run
                // ends at x = 122, well inside the stride of 200.
                const InkBlock block{pixels.data() + 3, kStride, bits.data(), kWords, pos, n, int(kRows)};
                kernel(block, kInk, kBack, opaque);
                for (std::size_t r = 0; r < kRows; ++r)
                    for (std::size_t x = 0; x < kStride; ++x) {
                        const std::size_t i = r * kStride + x;
                        std::uint32_t expected = before[i];
                        if (x >= 3 && x < 3 + n) {
                            const std::size_t bit = pos + (x - 3);
                            // Bits count from the lowest bit of a row's first word: with pos 63, x
                            // = 4 reads bit 64, which is bit 0 of word 1.
                            if ((bits[r * kWords + bit / 64] >> (bit % 64)) & 1)
                                expected = kInk;
                            else if (opaque)
                                expected = kBack;
                        }
                        ASSERT_EQ(pixels[i], expected)
                            << name << " opaque " << opaque << " pos " << pos << " n " << n << " at " << r << "," << x;
                    }
            }
}

TEST(InkRowsTest, EveryBuildFollowsTheBits) {
    CheckKernel(WriteInkRows, "fastest");
    CheckKernel(WriteInkRowsPortable, "portable");
}

}  // namespace
}  // namespace gdisuite::gdi::test
