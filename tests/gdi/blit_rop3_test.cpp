// The ROP3 row kernels against the truth-table rule, evaluated here bit by bit.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gdi/blit/rop3.h"

namespace gdisuite::gdi {
namespace {

// The rule itself: every bit of the result is bit (P << 2 | S << 1 | D) of the code's index.
std::uint32_t Expected(std::uint8_t index, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    std::uint32_t out = 0;
    // The top byte of the result stays zero and the row tests compare whole 32-bit words, so a
    // kernel must leave it clear even for codes that invert.
    for (int bit = 0; bit < 24; ++bit) {
        // A set source bit over clear pattern and destination bits gives term 2; code 0xCC has
        // bits 2, 3, 6 and 7 set, so the result is 1, as a plain copy needs.
        const int term = static_cast<int>((((p >> bit) & 1) << 2) | (((s >> bit) & 1) << 1) | ((d >> bit) & 1));
        out |= static_cast<std::uint32_t>((index >> term) & 1) << bit;
    }
    return out;
}

std::vector<std::uint32_t> RandomPixels(std::mt19937& random, std::size_t n) {
    std::vector<std::uint32_t> v(n);
    for (auto& p : v) p = random() & 0x00FFFFFF;
    return v;
}

TEST(BlitRop3, EveryCodeFollowsItsTruthTableOnPatternRows) {
    std::mt19937 random(1234);
    constexpr std::size_t kLength = 37;  // whole vectors and a tail
    for (int index = 0; index < 256; ++index) {
        const auto p = RandomPixels(random, kLength), s = RandomPixels(random, kLength);
        auto d = RandomPixels(random, kLength);
        // The kernel overwrites d in place, so the destination operand of the expected value has
        // to be saved first.
        const auto before = d;
        ApplyRop3Row(static_cast<std::uint8_t>(index), {d, s.data(), p.data(), 0});
        for (std::size_t i = 0; i < kLength; ++i)
            ASSERT_EQ(d[i], Expected(static_cast<std::uint8_t>(index), p[i], s[i], before[i]))
                << "code " << index << " pixel " << i;
    }
}

TEST(BlitRop3, EveryCodeFollowsItsTruthTableWithOneColour) {
    std::mt19937 random(99);
    for (int index = 0; index < 256; ++index) {
        const std::uint32_t colour = random() & 0x00FFFFFF;
        const auto s = RandomPixels(random, 21);
        auto d = RandomPixels(random, 21);
        const auto before = d;
        // With a null pattern row the last field is the pattern for the whole row, so the same
        // colour is the P operand at each pixel.
        ApplyRop3Row(static_cast<std::uint8_t>(index), {d, s.data(), nullptr, colour});
        for (std::size_t i = 0; i < d.size(); ++i)
            ASSERT_EQ(d[i], Expected(static_cast<std::uint8_t>(index), colour, s[i], before[i])) << "code " << index;
    }
}

TEST(BlitRop3, ReferencePixelMatchesTheRule) {
    std::mt19937 random(7);
    for (int index = 0; index < 256; ++index) {
        const std::uint32_t p = random() & 0xFFFFFF, s = random() & 0xFFFFFF, d = random() & 0xFFFFFF;
        // The mask means that this test, unlike the row tests, puts no demand on the top byte
        // Rop3Pixel returns.
        EXPECT_EQ(Rop3Pixel(static_cast<std::uint8_t>(index), p, s, d) & 0xFFFFFF,
                  Expected(static_cast<std::uint8_t>(index), p, s, d));
    }
}

TEST(BlitRop3, WhichInputsACodeReads) {
    struct Case {
        DWORD rop;
        bool pattern, source, dest;
    };
    // An input counts as read when flipping it alone can change the result. MERGECOPY is P & S,
    // the same for D = 0 and D = 1, so its dest is false.
    const Case cases[] = {
        {BLACKNESS, false, false, false}, {WHITENESS, false, false, false}, {SRCCOPY, false, true, false},
        {PATCOPY, true, false, false},    {DSTINVERT, false, false, true},  {PATINVERT, true, false, true},
        {SRCAND, false, true, true},      {MERGECOPY, true, true, false},   {PATPAINT, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RopUsesPattern(RopIndex(c.rop)), c.pattern) << std::hex << c.rop;
        EXPECT_EQ(RopUsesSource(RopIndex(c.rop)), c.source) << std::hex << c.rop;
        EXPECT_EQ(RopUsesDest(RopIndex(c.rop)), c.dest) << std::hex << c.rop;
    }
}

// A row whose source is the same memory shifted either way reads every
// source pixel before it is overwritten: the copy, a named code, a hot code
// and one of the general combiner's.
TEST(BlitRop3, OverlappingRowsReadBeforeTheyWrite) {
    std::mt19937 random(5);
    for (std::uint8_t index : {std::uint8_t{0xCC}, std::uint8_t{0x66}, std::uint8_t{0xB8}, std::uint8_t{0x1B}}) {
        for (int shift : {-5, -1, 1, 9}) {
            auto row = RandomPixels(random, 64);
            const auto before = row;
            // Pixels 16 to 47 of the 64 are written. The source runs from 11 to 42 at shift -5 and
            // from 25 to 56 at shift 9, so it stays inside the vector.
            const std::size_t start = 16, count = 32;
            // At shift -1 the source for pixel 17 is pixel 16, which a plain left-to-right walk
            // would already have overwritten; at shift 1 a right-to-left walk fails the same way.
            ApplyRop3Row(index, {{row.data() + start, count}, row.data() + start + shift, nullptr, 0x123456});
            for (std::size_t i = 0; i < count; ++i)
                ASSERT_EQ(row[start + i], Expected(index, 0x123456, before[start + i + shift], before[start + i]))
                    << "code " << int(index) << " shift " << shift;
        }
    }
}

}  // namespace
}  // namespace gdisuite::gdi
