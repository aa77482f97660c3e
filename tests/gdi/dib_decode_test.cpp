// Every DIB format decodes to the 32-bit pixels that its definition gives,
// computed here from pictures built bit by bit.
#include <gtest/gtest.h>

#include <random>

#include "dib_images_test.h"
#include "gdi/dib/default_palette.h"
#include "gdi/dib/dib_format.h"
#include "gdi/dib/dib_source.h"

namespace gdisuite::gdi {
namespace {

using namespace testing;
using Picture = std::vector<std::vector<std::uint32_t>>;

// Decodes every row of the picture through the engine, top row first.
Picture Decode(const Bytes& info, const Bytes& bits) {
    // The empty third argument serves DIB_RGB_COLORS, where the colours stand in the header's own
    // table, so no palette is needed to resolve them.
    const auto format = ParseDibInfo(info, DIB_RGB_COLORS, {});
    // A fatal ASSERT needs a function returning void, so a header that fails to parse is recorded
    // here and the next line returns an empty picture.
    EXPECT_TRUE(format.has_value());
    if (!format) return {};
    DibSource source(*format, bits);
    Picture out(format->rows, std::vector<std::uint32_t>(format->width));
    // The span's length says how many pixels to decode, so each output row is sized to the full
    // width and read from column 0.
    for (int y = 0; y < format->rows; ++y) EXPECT_TRUE(source.Row(y, 0, out[y]));
    return out;
}

// The mask keeps every value within what a pixel of the tested depth can store: 0xF for 4 bits
// gives indexes 0 to 15.
Picture RandomValues(std::mt19937& random, int width, int height, std::uint32_t mask) {
    Picture p(height, std::vector<std::uint32_t>(width));
    for (auto& row : p)
        for (auto& v : row) v = random() & mask;
    return p;
}

// The value must fit in `bits`, and `bits` must be above zero or the loop never ends. For example,
// 5-bit 10101 is appended twice to give 1010110101 with 10 bits filled, and dropping the 2 surplus
// low bits leaves 10101101, or 0xAD.
std::uint32_t Scale(std::uint32_t value, int bits) {  // n-bit channel to 8 bits by bit replication
    std::uint32_t out = 0;
    int filled = 0;
    while (filled < 8) {
        out = out << bits | value;
        filled += bits;
    }
    return out >> (filled - 8);
}

class DibDecode : public ::testing::TestWithParam<bool> {};  // top-down?

TEST_P(DibDecode, IndexedDepthsLookUpTheirColourTable) {
    std::mt19937 random(3);
    const bool topDown = GetParam();
    // At 13 pixels a row ends inside a byte at 1 and 4 bits. At 8 bits, 13 is less than one group
    // of 64, 64 is exactly one, and 150 is two groups and 22 pixels over.
    struct Size {
        int bitCount, width;
    };
    // 8 bits also at widths with whole and partial groups of 64 pixels.
    for (const Size size : {Size{1, 13}, Size{4, 13}, Size{8, 13}, Size{8, 64}, Size{8, 150}}) {
        const int bitCount = size.bitCount, width = size.width, height = 5;
        // The table has an entry for each possible index, which is what a biClrUsed of 0
        // announces.
        std::vector<std::uint32_t> table(std::size_t{1} << bitCount);
        for (auto& c : table) c = random() & 0xFFFFFF;
        const Picture indexes = RandomValues(random, width, height, (1u << bitCount) - 1);
        // The sign of the height and the row order in PackRows must agree. Both pictures list the
        // top row first, so the comparison below is the same for either stored order.
        const Picture got = Decode(InfoBytes(width, topDown ? -height : height, bitCount, BI_RGB, table),
                                   PackRows(indexes, bitCount, topDown));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(got[y][x], table[indexes[y][x]]) << bitCount << " " << x << "," << y;
    }
}

TEST_P(DibDecode, DirectDepthsByTheirChannelMasks) {
    std::mt19937 random(4);
    const bool topDown = GetParam();
    struct Case {
        int bitCount;
        DWORD compression;
        std::vector<std::uint32_t> masks;  // empty: the BI_RGB defaults
        std::uint32_t r, g, b;             // masks used for the expectation
    };
    // The masks in the header and those for the expectation are kept apart, because BI_RGB stores
    // none and its channel layout is implied by the depth.
    const Case cases[] = {
        {16, BI_RGB, {}, 0x7C00, 0x03E0, 0x001F},
        {16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, 0xF800, 0x07E0, 0x001F},
        {24, BI_RGB, {}, 0xFF0000, 0x00FF00, 0x0000FF},
        {32, BI_RGB, {}, 0xFF0000, 0x00FF00, 0x0000FF},
        {32, BI_BITFIELDS, {0x3FF00000, 0x000FFC00, 0x000003FF}, 0x3FF00000, 0x000FFC00, 0x000003FF},
    };
    for (const Case& c : cases) {
        const int width = 7, height = 4;
        // Shifting a 32-bit 1 by 32 is undefined, hence the separate case. At 16 bits the mask
        // also sets the top bit at random, which the 555 layout must ignore.
        const std::uint32_t valueMask = c.bitCount == 32 ? 0xFFFFFFFF : (1u << c.bitCount) - 1;
        const Picture values = RandomValues(random, width, height, valueMask);
        const Picture got = Decode(InfoBytes(width, topDown ? -height : height, c.bitCount, c.compression, {}, c.masks),
                                   PackRows(values, c.bitCount, topDown));
        // Finds the channel's position and width from its mask, which must be contiguous and not
        // zero: 0x07E0 gives shift 5 and 6 bits. Narrow channels are widened by Scale; a 10-bit
        // one keeps its high 8 bits, so 0x3FF becomes 0xFF.
        auto channel = [](std::uint32_t v, std::uint32_t mask) {
            int shift = 0, bits = 0;
            while (!((mask >> shift) & 1)) ++shift;
            while ((mask >> (shift + bits)) & 1) ++bits;
            const std::uint32_t raw = (v & mask) >> shift;
            return bits >= 8 ? raw >> (bits - 8) : Scale(raw, bits);
        };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t v = values[y][x];
                const std::uint32_t want = channel(v, c.r) << 16 | channel(v, c.g) << 8 | channel(v, c.b);
                ASSERT_EQ(got[y][x], want) << c.bitCount << "/" << c.compression << " at " << x << "," << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(StoredOrder, DibDecode, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TopDown" : "BottomUp"; });

TEST(DibDecode, DecodesPartOfARowFromAnyColumn) {
    const Picture indexes = {{1, 0, 1, 1, 0, 0, 1, 0, 1, 1}};
    const Bytes info = InfoBytes(10, 1, 1, BI_RGB, {0x000000, 0xFFFFFF});
    const Bytes bits = PackRows(indexes, 1, false);
    const auto format = ParseDibInfo(info, DIB_RGB_COLORS, {});
    ASSERT_TRUE(format);
    DibSource source(*format, bits);
    std::vector<std::uint32_t> out(5);
    // Column 3 lies inside the first byte, so decoding must start at a bit offset. The five pixels
    // from there are 1, 0, 0, 1, 0.
    ASSERT_TRUE(source.Row(0, 3, out));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i], indexes[0][3 + i] ? 0xFFFFFFu : 0u);
}

TEST(DibDecode, PaletteIndexesGoThroughTheDefaultPalette) {
    // With DIB_PAL_COLORS the colour table holds 16-bit palette indexes instead of RGBQUADs, so
    // the header gets no colours and the four WORDs are appended below, low byte first.
    Bytes info = InfoBytes(4, 1, 8, BI_RGB, {}, {}, 0, 4);
    for (WORD index : {WORD{13}, WORD{0}, WORD{19}, WORD{250}}) {
        info.push_back(static_cast<std::uint8_t>(index));
        info.push_back(static_cast<std::uint8_t>(index >> 8));
    }
    const auto format = ParseDibInfo(info, DIB_PAL_COLORS, kDefaultPalette);
    ASSERT_TRUE(format);
    const Bytes bits = {0, 1, 2, 3};
    DibSource source(*format, bits);
    std::vector<std::uint32_t> out(4);
    ASSERT_TRUE(source.Row(0, 0, out));
    EXPECT_EQ(out[0], 0xFF0000u);  // default palette entry 13: red
    EXPECT_EQ(out[1], 0x000000u);
    EXPECT_EQ(out[2], 0xFFFFFFu);
    EXPECT_EQ(out[3], 0x000000u);  // beyond the palette
}

// RLE: the escapes and runs, decoded against the picture they describe.
struct RlePicture {
    // A colour counts only where `written` is nonzero; elsewhere the entry is a filler.
    Picture pixels;  // top row first
    Picture written;
};

void ExpectRle(const Bytes& info, const Bytes& bits, const RlePicture& want) {
    const auto format = ParseDibInfo(info, DIB_RGB_COLORS, {});
    ASSERT_TRUE(format);
    DibSource source(*format, bits);
    for (int y = 0; y < format->rows; ++y) {
        std::vector<std::uint32_t> row(format->width);
        ASSERT_TRUE(source.Row(y, 0, row));
        const std::uint8_t* written = source.Written(y);
        ASSERT_NE(written, nullptr);
        for (int x = 0; x < format->width; ++x) {
            EXPECT_EQ(written[x] != 0, want.written[y][x] != 0) << x << "," << y;
            // A skipped pixel has no colour defined by the stream, so only its written flag is
            // compared.
            if (want.written[y][x]) {
                EXPECT_EQ(row[x], want.pixels[y][x]) << x << "," << y;
            }
        }
    }
}

TEST(DibDecode, Rle8RunsAbsoluteRunsAndEscapes) {
    // Entry 0 is black like the filler in the expected picture, so the written flags alone tell a
    // skipped pixel from a drawn one.
    const std::vector<std::uint32_t> table = {0x000000, 0x111111, 0x222222, 0x333333, 0x444444};
    // 6 x 4, bottom row first in the stream.
    const Bytes bits = {
        3, 1, 0, 3, 2, 3, 4, 0,  // bottom row: run 1,1,1 then absolute 2,3,4 (+1 pad byte)
        0, 0,                    // end of line
        2, 4, 0, 2, 1, 1,        // row 1: 4,4 then delta right 1 up 1
        2, 3, 0, 0,              // row 2 from x = 3: 3,3 then end of line
        1, 2, 0, 1,              // top row: one 2, end of bitmap
        9, 9,                    // never read
    };
    // biSizeImage counts the trailing 9, 9 too, so it is the end-of-bitmap escape, not the size,
    // that must stop the decoder before them.
    const Bytes info = InfoBytes(6, 4, 8, BI_RLE8, table, {}, static_cast<DWORD>(bits.size()), 5);
    RlePicture want;
    const std::uint32_t _ = 0;
    // The stream's rows appear here in reverse. After 4,4 on row 1 the position is x = 2; the
    // delta moves it to x = 3 on row 2, where the run 3,3 covers columns 3 and 4.
    want.pixels = {{0x222222, _, _, _, _, _},
                   {_, _, _, 0x333333, 0x333333, _},
                   {0x444444, 0x444444, _, _, _, _},
                   {0x111111, 0x111111, 0x111111, 0x222222, 0x333333, 0x444444}};
    want.written = {{1, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}};
    ExpectRle(info, bits, want);
}

TEST(DibDecode, Rle4AlternatesNibblesAndPadsAbsoluteRuns) {
    std::vector<std::uint32_t> table(16);
    // Each index gets its own grey, such as 0xA0A0A0 for 10, so a swapped or misplaced nibble
    // shows up as a wrong colour.
    for (int i = 0; i < 16; ++i) table[i] = 0x010101u * (i * 16);
    auto c = [&](int i) { return table[i]; };
    // The run of 5 and the absolute 3 fill all 8 columns, and the end of line that follows must
    // still advance by just one row. The low nibble of 0x50 is padding. The last run starts at odd
    // column 3 yet takes its high nibble A first, since the alternation follows the run and not
    // the column.
    const Bytes bits = {
        5, 0x12,              // bottom row: 1 2 1 2 1
        0, 3,    0x34, 0x50,  // absolute 3, 4, 5 in two bytes (word aligned)
        0, 0,                 // end of line
        0, 2,    3,    0,     // delta right 3, up 0
        2, 0xAB,              // row 1 from x = 3: A B
        0, 1,                 // end of bitmap
    };
    const Bytes info = InfoBytes(8, 2, 4, BI_RLE4, table, {}, static_cast<DWORD>(bits.size()));
    RlePicture want;
    want.pixels = {{0, 0, 0, c(10), c(11), 0, 0, 0}, {c(1), c(2), c(1), c(2), c(1), c(3), c(4), c(5)}};
    want.written = {{0, 0, 0, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}};
    ExpectRle(info, bits, want);
}

}  // namespace
}  // namespace gdisuite::gdi
