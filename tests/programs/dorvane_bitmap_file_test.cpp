// Dorvane's generated source bitmap, byte by byte: the file header, the
// 3304-byte packed DIB of bitmap 131, the palette and every pixel.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "support/dorvane_picture.h"

namespace {

using programs_test::DorvanePictureIndex;
using programs_test::kStandard16;

// Loads the generated bitmap into one byte vector before each fixture test, then compares it with
// fixed header values, the standard palette and the picture rules. The u16 and u32 helpers
// assemble little-endian fields from that vector, so no check depends on struct packing. The file
// header starts at offset 0, the info header at 14, the colour table at 54 and the pixels at 118.
// The last test reads no file: it checks the rule function that the pixel test takes as its
// reference.
class DorvaneBitmapFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(GDISUITE_DORVANE_BITMAP, std::ios::binary);
        ASSERT_TRUE(in) << GDISUITE_DORVANE_BITMAP;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // at() throws on a short file, which fails the test instead of reading past the end. The bytes
    // F6 0C give 0xF6 | 0x0C00 = 3318.
    unsigned u16(std::size_t o) const { return bytes.at(o) | (bytes.at(o + 1) << 8); }
    unsigned u32(std::size_t o) const { return u16(o) | (u16(o + 2) << 16); }

    std::vector<unsigned char> bytes;
};

TEST_F(DorvaneBitmapFile, FileHeaderFramesA3304BytePackedDib) {
    ASSERT_EQ(bytes.size(), 14u + 3304u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(u32(2), 3318u);
    EXPECT_EQ(u32(6), 0u);
    EXPECT_EQ(u32(10), 14u + 40u + 64u);
}

TEST_F(DorvaneBitmapFile, InfoHeaderHasEveryFieldAsGiven) {
    ASSERT_GE(bytes.size(), 54u);
    struct Field {
        std::size_t offset, size;
        unsigned value;
    };
    const Field fields[] = {{0, 4, 40},    {4, 4, 80}, {8, 4, 80}, {12, 2, 1}, {14, 2, 4}, {16, 4, 0},
                            {20, 4, 3200}, {24, 4, 0}, {28, 4, 0}, {32, 4, 0}, {36, 4, 0}};
    for (const Field& f : fields) {
        const std::size_t at = 14 + f.offset;
        EXPECT_EQ(f.size == 2 ? u16(at) : u32(at), f.value) << "field at DIB offset " << f.offset;
    }
}

TEST_F(DorvaneBitmapFile, ColourTableIsTheStandardPalette) {
    ASSERT_GE(bytes.size(), 118u);
    for (int i = 0; i < 16; ++i) {
        const std::size_t at = 54 + 4 * i;
        // The table stores blue, green, red, so the bytes are swapped round to match the 0xRRGGBB
        // constants.
        const unsigned stored = (bytes[at + 2] << 16) | (bytes[at + 1] << 8) | bytes[at];
        EXPECT_EQ(stored, kStandard16[i]) << "entry " << i;
        EXPECT_EQ(bytes[at + 3], 0) << "entry " << i;
    }
}

TEST_F(DorvaneBitmapFile, EveryPixelFollowsThePictureRules) {
    ASSERT_EQ(bytes.size(), 3318u);
    int wrong = 0;
    for (int y = 0; y < 80; ++y) {
        // 80 pixels at 4 bits fill 40 bytes, a multiple of four, so rows have no padding: y = 79
        // starts at 118 and y = 0 at 3278.
        const std::size_t row = 118 + 40 * static_cast<std::size_t>(79 - y);  // bottom row stored first
        for (int x = 0; x < 80; ++x) {
            const unsigned char pair = bytes[row + x / 2];
            // The left pixel of a pair is the high nibble: 0x9C holds 9, then 12.
            const int stored = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
            // Every mismatch is counted, but only the first ten are printed.
            if (stored != DorvanePictureIndex(x, y) && ++wrong <= 10)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << stored << ", the rules give "
                              << DorvanePictureIndex(x, y);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(DorvanePictureRules, UseOnlyTheSixGivenColoursAndAreSymmetric) {
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            const int index = DorvanePictureIndex(x, y);
            EXPECT_TRUE(index == 0 || index == 9 || index == 10 || index == 11 || index == 12 || index == 15);
        }
    }
    // The disc spans rows and columns 16 to 61.
    EXPECT_EQ(DorvanePictureIndex(37, 16), 9);
    EXPECT_EQ(DorvanePictureIndex(37, 61), 11);
    EXPECT_EQ(DorvanePictureIndex(16, 37), 9);
    EXPECT_EQ(DorvanePictureIndex(61, 40), 12);
    EXPECT_EQ(DorvanePictureIndex(38, 50), 0);
    EXPECT_EQ(DorvanePictureIndex(50, 38), 0);
}

}  // namespace
