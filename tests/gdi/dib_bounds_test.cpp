// Truncated and lying DIBs: the bounded calls read nothing outside the bytes
// the caller states and the plain calls nothing outside what the header
// announces. Every buffer here is allocated at exactly its stated size, so
// AddressSanitizer reports any read past it.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <random>

#include "dib_images_test.h"
#include "gdi/dib/dib_bounded.h"
#include "gdi/surface_dc.h"

namespace gdisuite::gdi {
namespace {

using namespace testing;

constexpr std::uint32_t kBackground = 0x5A5A5A;

// A heap block of exactly `bytes` bytes holding the start of `content`.
struct Exact {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size;
    Exact(const Bytes& content, std::size_t bytes) : data(new std::uint8_t[bytes]), size(bytes) {
        std::copy_n(content.begin(), std::min(bytes, content.size()), data.get());
    }
    explicit Exact(const Bytes& content) : Exact(content, content.size()) {}
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(data.get()); }
};

struct Screen {
    Surface surface;
    HDC dc;
    Screen(int w, int h) : surface(w, h, kBackground), dc(CreateSurfaceDC(surface, {0, 0}, nullptr)) {}
    ~Screen() { DeleteDC(dc); }
    bool Untouched() const {
        for (std::uint32_t p : surface.pixels())
            if ((p & 0xFFFFFF) != kBackground) return false;
        return true;
    }
    // Rows (from the top) that the picture drew.
    std::vector<int> DrawnRows() const {
        std::vector<int> rows;
        for (int y = 0; y < surface.height(); ++y)
            if ((surface.pixel(0, y) & 0xFFFFFF) != kBackground) rows.push_back(y);
        return rows;
    }
};

int Draw(Screen& s, const Exact& info, const Exact& bits, int w, int h) {
    return StretchDIBitsBounded(s.dc, 0, 0, w, h, 0, 0, w, h, bits.data.get(), info.info(), DIB_RGB_COLORS, SRCCOPY,
                                info.size, bits.size);
}

// A 4 x 4 picture at 8 bits whose every pixel is palette entry 1 (white).
Bytes WhiteBits(int rows = 4) {
    return Bytes(Stride(4, 8) * rows, 1);
}
Bytes TwoColourInfo(int height) {
    return InfoBytes(4, height, 8, BI_RGB, {0x000000, 0xFFFFFF}, {}, 0, 2);
}

TEST(DibBounds, TruncatedOrLyingHeadersDrawNothing) {
    const Bytes good = TwoColourInfo(4);
    Bytes bigHeader = good;
    bigHeader[0] = 124;  // biSize says a V5 header
    Bytes bigTable = good;
    bigTable[32] = 0;  // biClrUsed 0: a full 256-entry table, of which only two are present
    Bytes bitfields = InfoBytes(4, 4, 32, BI_BITFIELDS, {});  // no masks follow
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t stated;
    };
    const Case cases[] = {
        {"short header", good, 39},
        {"header bigger than stated", bigHeader, good.size()},
        {"colour table beyond stated", bigTable, good.size()},
        {"table cut short", good, good.size() - 1},
        {"masks missing", bitfields, bitfields.size()},
    };
    const Exact bits(WhiteBits());
    for (const Case& c : cases) {
        Screen screen(4, 4);
        const Exact info(c.bytes, c.stated);
        EXPECT_EQ(Draw(screen, info, bits, 4, 4), 0) << c.name;
        EXPECT_TRUE(screen.Untouched()) << c.name;
    }
}

TEST(DibBounds, ShortBitsDrawOnlyTheRowsThatArePresent) {
    struct Case {
        int width;
        int height;  // negative: top-down
        std::size_t bytes;
        std::vector<int> rows;  // drawn, from the top
    };
    const std::size_t stride = Stride(4, 8);  // also the stride of a 3-pixel row
    const Case cases[] = {
        {4, 4, 2 * stride + 3, {2, 3}},  // bottom-up: the bottom rows come first
        {4, -4, 2 * stride + 3, {0, 1}},
        {4, 4, 3 * stride + 3, {1, 2, 3}},
        {3, 4, 3 * stride + 3, {0, 1, 2, 3}},  // the last row needs no padding
        {4, 4, 0, {}},
    };
    for (const Case& c : cases) {
        Screen screen(4, 4);
        const Exact info(InfoBytes(c.width, c.height, 8, BI_RGB, {0x000000, 0xFFFFFF}, {}, 0, 2));
        const Exact bits(WhiteBits(), c.bytes);
        Draw(screen, info, bits, c.width, 4);
        EXPECT_EQ(screen.DrawnRows(), c.rows) << c.width << " " << c.height << " " << c.bytes;
    }
}

TEST(DibBounds, RleStopsAtTheStatedBytes) {
    // A run of 4 on the bottom row, end of line, then an absolute run of 10 announced with 2 bytes present.
    const Bytes stream = {4, 1, 0, 0, 0, 10, 1, 1};
    const Exact info(InfoBytes(4, 2, 8, BI_RLE8, {0x000000, 0xFFFFFF}, {}, 1000, 2));
    const Exact bits(stream);
    Screen screen(4, 2);
    Draw(screen, info, bits, 4, 2);
    EXPECT_EQ(screen.DrawnRows(), std::vector<int>{1});
}

TEST(DibBounds, AbsurdSizesAreRefusedWithoutAllocating) {
    struct Case {
        int width, height, bitCount;
        DWORD compression;
    };
    const Case cases[] = {
        {0x7FFFFFFF, 0x7FFFFFFF, 32, BI_RGB},
        {65536, 65536, 8, BI_RGB},
        {0x40000, 0x40000, 8, BI_RLE8},
        {0, 4, 8, BI_RGB},
        {4, 0, 8, BI_RGB},
        {4, 4, 7, BI_RGB},
        {4, -4, 8, BI_RLE8},  // RLE is always bottom-up
    };
    for (const Case& c : cases) {
        Screen screen(4, 4);
        const Exact info(InfoBytes(c.width, c.height, c.bitCount, c.compression, {0, 0xFFFFFF}, {}, 16, 2));
        const Exact bits(Bytes(16, 1));
        EXPECT_EQ(Draw(screen, info, bits, 4, 4), 0) << c.width << "x" << c.height;
        EXPECT_TRUE(screen.Untouched());
    }
}

TEST(DibBounds, LargeButValidPicturesDecodeOnlyWhatTheyShow) {
    // 30000 x 30000 at 8 bits announces 900 MB; only the 4 x 4 corner shows and only 16 bytes exist.
    Screen screen(4, 4);
    const Exact info(InfoBytes(30000, -30000, 8, BI_RGB, {0x000000, 0xFFFFFF}, {}, 0, 2));
    const Exact bits(Bytes(4, 1));
    StretchDIBitsBounded(screen.dc, 0, 0, 4, 4, 0, 0, 4, 4, bits.data.get(), info.info(), DIB_RGB_COLORS, SRCCOPY,
                         info.size, bits.size);
    EXPECT_TRUE(screen.Untouched());  // not even the first row is complete

    // An RLE picture too large to decode whole decodes only the rows that show:
    // the bottom stored row is the picture's top row, drawn at the bottom here.
    Screen rle(4, 4);
    const Exact rleInfo(InfoBytes(8192, 8192, 8, BI_RLE8, {0x000000, 0xFFFFFF}, {}, 16, 2));
    const Exact rleBits(Bytes(16, 1));  // runs of one pixel of colour 1
    EXPECT_NE(StretchDIBitsBounded(rle.dc, 0, 0, 4, 4, 0, 0, 4, 4, rleBits.data.get(), rleInfo.info(), DIB_RGB_COLORS,
                                   SRCCOPY, rleInfo.size, rleBits.size),
              0);
    EXPECT_EQ(rle.DrawnRows(), std::vector<int>{3});
}

TEST(DibBounds, PlainCallsReadOnlyWhatTheHeaderAnnounces) {
    // A table of exactly biClrUsed entries and bits of exactly the computed image size.
    const Exact info(TwoColourInfo(4));
    const Exact bits(WhiteBits());
    Screen screen(4, 4);
    EXPECT_NE(StretchDIBits(screen.dc, 0, 0, 4, 4, 0, 0, 4, 4, bits.data.get(), info.info(), DIB_RGB_COLORS, SRCCOPY),
              0);
    EXPECT_EQ(screen.DrawnRows(), (std::vector<int>{0, 1, 2, 3}));
    Screen other(4, 4);
    EXPECT_EQ(SetDIBitsToDevice(other.dc, 0, 0, 4, 4, 0, 0, 0, 4, bits.data.get(), info.info(), DIB_RGB_COLORS), 4);
    EXPECT_EQ(other.DrawnRows(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(DibBounds, SetDIBitsToDeviceBoundedKeepsToItsBytes) {
    const std::size_t stride = Stride(4, 8);
    const Exact info(TwoColourInfo(4));
    const Exact bits(WhiteBits(), stride + 2);  // one complete scan line of the band
    Screen screen(4, 4);
    SetDIBitsToDeviceBounded(screen.dc, 0, 0, 4, 4, 0, 0, 1, 3, bits.data.get(), info.info(), DIB_RGB_COLORS, info.size,
                             bits.size);
    EXPECT_EQ(screen.DrawnRows(), std::vector<int>{2});  // scan line 1 is the second row from the bottom
}

// Random damage to valid pictures of every kind, drawn with random stated
// sizes: under AddressSanitizer any read outside the stated bytes fails.
TEST(DibBounds, DamagedPicturesNeverReadOutsideTheirBytes) {
    std::mt19937 random(4242);
    const std::vector<std::uint32_t> table(256, 0x336699);
    const Bytes rle = {3, 1, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 1, 1, 4, 2, 0, 1};
    struct Base {
        Bytes info, bits;
    };
    const Base bases[] = {
        {InfoBytes(16, 16, 8, BI_RGB, table), Bytes(16 * 16, 7)},
        {InfoBytes(16, -16, 4, BI_RGB, std::vector<std::uint32_t>(16, 0x123456)), Bytes(8 * 16, 0x5A)},
        {InfoBytes(16, 16, 32, BI_BITFIELDS, {}, {0xFF0000, 0xFF00, 0xFF}), Bytes(64 * 16, 0x11)},
        {InfoBytes(16, 16, 8, BI_RLE8, table, {}, static_cast<DWORD>(rle.size())), rle},
        {InfoBytes(16, 16, 4, BI_RLE4, std::vector<std::uint32_t>(16, 0x654321), {}, static_cast<DWORD>(rle.size())),
         rle},
    };
    int drawn = 0;
    for (int round = 0; round < 3000; ++round) {
        const Base& base = bases[random() % std::size(bases)];
        Bytes info = base.info, bits = base.bits;
        const int damage = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < damage; ++i) {
            const std::size_t at = random() % (info.size() + bits.size());
            const auto value = static_cast<std::uint8_t>(random());
            (at < info.size() ? info[at] : bits[at - info.size()]) = value;
        }
        // Half the time the whole block, else a random part of it.
        auto stated = [&random](std::size_t full) { return random() % 2 ? full : 1 + random() % full; };
        const Exact infoBlock(info, stated(info.size()));
        const Exact bitsBlock(bits, stated(bits.size()));
        Screen screen(24, 24);
        const int sx = static_cast<int>(random() % 40) - 20, sy = static_cast<int>(random() % 40) - 20;
        drawn += StretchDIBitsBounded(screen.dc, 0, 0, 24, 24, sx, sy, 16, 16, bitsBlock.data.get(), infoBlock.info(),
                                      random() % 2 ? DIB_RGB_COLORS : DIB_PAL_COLORS, SRCCOPY, infoBlock.size,
                                      bitsBlock.size);
        SetDIBitsToDeviceBounded(screen.dc, 0, 0, 16, 16, sx, sy, random() % 20, random() % 20, bitsBlock.data.get(),
                                 infoBlock.info(), DIB_RGB_COLORS, infoBlock.size, bitsBlock.size);
    }
    EXPECT_GT(drawn, 300);  // many of the damaged pictures still draw something
}

}  // namespace
}  // namespace gdisuite::gdi
