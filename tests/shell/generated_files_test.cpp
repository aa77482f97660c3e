// The files the build generates for the shell and the programs: the two icons
// (a 32 x 32 and a 16 x 16 image each, 16 colours) and Quombit's sample picture.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector, which the size checks at the start of the
// tests then report.
Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Little-endian: the bytes 28 00 give 40. at() throws past the end, so a short file fails the test
// instead of reading outside the vector.
unsigned U16(const Bytes& d, std::size_t o) {
    return d.at(o) | (d.at(o + 1) << 8);
}
unsigned U32(const Bytes& d, std::size_t o) {
    return U16(d, o) | (U16(d, o + 2) << 16);
}
int I32(const Bytes& d, std::size_t o) {
    return static_cast<int>(U32(d, o));
}

constexpr std::array<unsigned, 16> kStandard16{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                               0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A palette entry is stored as blue, green, red and an unused byte, so 00 00 80 00 gives 0x800000,
// the second colour of the table above.
unsigned PaletteEntry(const Bytes& d, std::size_t o) {
    return (d.at(o + 2) << 16) | (d.at(o + 1) << 8) | d.at(o);
}

class IconFile : public ::testing::TestWithParam<const char*> {};

TEST_P(IconFile, HoldsA32AndA16PixelImageAtFourBitsPerPixel) {
    const Bytes d = Read(GetParam());
    // The 6-byte header and two directory entries of 16 bytes, 38 bytes in total, are read without
    // further size checks.
    ASSERT_GE(d.size(), 6u + 2 * 16u) << GetParam();
    EXPECT_EQ(U16(d, 0), 0u);
    EXPECT_EQ(U16(d, 2), 1u);  // icon
    ASSERT_EQ(U16(d, 4), 2u);
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int size = sizes[i];
        EXPECT_EQ(d[entry], size);
        EXPECT_EQ(d[entry + 1], size);
        EXPECT_EQ(d[entry + 2], 16);
        EXPECT_EQ(U16(d, entry + 4), 1u);
        EXPECT_EQ(U16(d, entry + 6), 4u);
        const unsigned xorBytes = size * size / 2;  // rows of 16 or 8 bytes: already multiples of 4
        const unsigned andBytes = 4u * size;        // 32 or 16 bits, padded to 4 bytes a row
        // Header, 16 palette entries of 4 bytes, colour rows and mask rows: 40 + 64 + 512 + 128 =
        // 744 bytes for the 32-pixel image and 40 + 64 + 128 + 64 = 296 for the 16-pixel one.
        const unsigned imageBytes = 40 + 64 + xorBytes + andBytes;
        ASSERT_EQ(U32(d, entry + 8), imageBytes);
        const std::size_t image = U32(d, entry + 12);
        ASSERT_LE(image + imageBytes, d.size());
        EXPECT_EQ(U32(d, image), 40u);
        EXPECT_EQ(I32(d, image + 4), size);
        EXPECT_EQ(I32(d, image + 8), 2 * size);  // colour rows and mask rows
        EXPECT_EQ(U16(d, image + 12), 1u);
        EXPECT_EQ(U16(d, image + 14), 4u);
        EXPECT_EQ(U32(d, image + 16), 0u);
        for (int c = 0; c < 16; ++c) EXPECT_EQ(PaletteEntry(d, image + 40 + 4 * c), kStandard16[c]) << c;
    }
    // The first image's offset plus its size must be the second's offset: if the first starts at
    // 38, the second starts at 782.
    EXPECT_EQ(U32(d, 6 + 12) + U32(d, 6 + 8), U32(d, 6 + 16 + 12)) << "images follow each other";
}

INSTANTIATE_TEST_SUITE_P(Shell, IconFile, ::testing::Values(GDISUITE_MAIN_ICON, GDISUITE_DOCUMENT_ICON));

class BackgroundPicture : public ::testing::Test {
protected:
    void SetUp() override { d = Read(GDISUITE_BACKGROUND_PICTURE); }
    // 0x00RRGGBB of the pixel at column x, row y counted from the top.
    unsigned Pixel(int x, int y) const {
        // Rows are stored bottom first, so y = 0 is the last of the 300. A row of 500 one-byte
        // pixels is already a multiple of 4 and has no padding. With pixels starting at 1078, the
        // top left pixel is at 1078 + 500 * 299 = 150578.
        const std::size_t row = U32(d, 10) + 500 * static_cast<std::size_t>(299 - y);
        // The pixel is an index into the palette, which starts after the 14-byte and 40-byte
        // headers.
        return PaletteEntry(d, 54 + 4 * d.at(row + x));
    }
    Bytes d;
};

TEST_F(BackgroundPicture, IsATypical500By300EightBitFile) {
    // No gaps and no trailing bytes: 54 + 1024 + 150000 = 151078.
    ASSERT_EQ(d.size(), 14u + 40u + 1024u + 500u * 300u);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(U32(d, 2), d.size());
    EXPECT_EQ(U32(d, 10), 14u + 40u + 1024u);
    EXPECT_EQ(U32(d, 14), 40u);
    EXPECT_EQ(I32(d, 18), 500);
    EXPECT_EQ(I32(d, 22), 300);  // bottom-up
    EXPECT_EQ(U16(d, 26), 1u);
    EXPECT_EQ(U16(d, 28), 8u);
    EXPECT_EQ(U32(d, 30), 0u);
    EXPECT_EQ(U32(d, 34), 0u);  // image size left to the reader
    EXPECT_EQ(U32(d, 46), 0u);  // colours used: all 256
}

TEST_F(BackgroundPicture, IsRichInColourWithPureWhiteAndBlackAreas) {
    // Checked again because each test runs on its own, and Pixel() would throw on a shorter file.
    ASSERT_EQ(d.size(), 14u + 40u + 1024u + 500u * 300u);
    std::set<unsigned> colours;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 500; ++x) colours.insert(Pixel(x, y));
    EXPECT_GE(colours.size(), 100u);
    // True when the 100 x 60 block with this top left corner has one colour throughout; the black
    // one spans columns 30 to 129 and rows 30 to 89.
    const auto uniform = [&](int left, int top, unsigned colour) {
        for (int y = top; y < top + 60; ++y)
            for (int x = left; x < left + 100; ++x)
                if (Pixel(x, y) != colour) return false;
        return true;
    };
    EXPECT_TRUE(uniform(30, 30, 0x000000)) << "a black area";
    EXPECT_TRUE(uniform(370, 210, 0xFFFFFF)) << "a white area";
}

}  // namespace
