// StretchDIBits and SetDIBitsToDevice through a device context: the source
// rectangle rule for bottom-up and top-down DIBs, stretching, bands of scan
// lines, RLE skips and raster operations.
#include <gtest/gtest.h>

#include <windows.h>

#include "dib_images_test.h"
#include "gdi/surface_dc.h"

namespace gdisuite::gdi {
namespace {

using namespace testing;
using Picture = std::vector<std::vector<std::uint32_t>>;

constexpr std::uint32_t kBackground = 0x5A5A5A;

// 8-bit picture whose palette entry i is the colour i * 0x010203 and whose
// pixel (x, y), y counted from the top, has index y * 16 + x.
struct TaggedDib {
    int width, height;
    bool topDown;
    Bytes info, bits;
    TaggedDib(int w, int h, bool td) : width(w), height(h), topDown(td) {
        std::vector<std::uint32_t> table(256);
        for (int i = 0; i < 256; ++i) table[i] = Colour(i);
        info = InfoBytes(w, td ? -h : h, 8, BI_RGB, table);
        Picture indexes(h, std::vector<std::uint32_t>(w));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) indexes[y][x] = y * 16 + x;
        bits = PackRows(indexes, 8, td);
    }
    static std::uint32_t Colour(int i) { return static_cast<std::uint32_t>(i) * 0x010203u & 0xFFFFFF; }
    std::uint32_t Pixel(int x, int top) const { return Colour(top * 16 + x); }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

struct Screen {
    Surface surface;
    HDC dc;
    Screen(int w, int h) : surface(w, h, kBackground), dc(CreateSurfaceDC(surface, {0, 0}, nullptr)) {}
    ~Screen() { DeleteDC(dc); }
    std::uint32_t at(int x, int y) const { return surface.pixel(x, y) & 0xFFFFFF; }
};

TEST(DibApi, SourceRectangleOfABottomUpDibCountsFromTheBottomRow) {
    const TaggedDib dib(6, 5, false);
    Screen screen(8, 8);
    // Source rows 1..2 from the bottom: the picture's rows 2 and 3 from the top.
    ASSERT_NE(StretchDIBits(screen.dc, 1, 1, 3, 2, 2, 1, 3, 2, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, SRCCOPY),
              0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
            ASSERT_EQ(screen.at(x, y), inside ? dib.Pixel(x - 1 + 2, 5 - 1 - 2 + (y - 1)) : kBackground)
                << x << "," << y;
        }
}

TEST(DibApi, SourceRectangleOfATopDownDibCountsFromTheTopRow) {
    const TaggedDib dib(6, 5, true);
    Screen screen(8, 8);
    ASSERT_NE(StretchDIBits(screen.dc, 1, 1, 3, 2, 2, 1, 3, 2, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, SRCCOPY),
              0);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 4; ++x) ASSERT_EQ(screen.at(x, y), dib.Pixel(x - 1 + 2, y - 1 + 1)) << x << "," << y;
}

TEST(DibApi, WholePictureOneToOneIsUpright) {
    for (bool topDown : {false, true}) {
        const TaggedDib dib(7, 4, topDown);
        Screen screen(7, 4);
        StretchDIBits(screen.dc, 0, 0, 7, 4, 0, 0, 7, 4, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 7; ++x) ASSERT_EQ(screen.at(x, y), dib.Pixel(x, y)) << topDown << " " << x << "," << y;
    }
}

TEST(DibApi, StretchingAndMirroring) {
    const TaggedDib dib(3, 2, false);
    Screen screen(6, 6);
    // Twice as wide, three times as high, mirrored left to right.
    StretchDIBits(screen.dc, 6, 0, -6, 6, 0, 0, 3, 2, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(screen.at(x, y), dib.Pixel(2 - x / 2, y / 3)) << x << "," << y;
}

TEST(DibApi, AnyRasterOperation) {
    const TaggedDib dib(4, 4, true);
    Screen screen(4, 4);
    StretchDIBits(screen.dc, 0, 0, 4, 4, 0, 0, 4, 4, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, SRCINVERT);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(screen.at(x, y), dib.Pixel(x, y) ^ kBackground) << x << "," << y;
    StretchDIBits(screen.dc, 0, 0, 4, 4, 0, 0, 4, 4, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, DSTINVERT);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(screen.at(x, y), ~(dib.Pixel(x, y) ^ kBackground) & 0xFFFFFF);
}

TEST(DibApi, SetDIBitsToDeviceDrawsOnlyTheBandOfScanLines) {
    const TaggedDib dib(5, 6, false);
    Screen screen(5, 6);
    // Scan lines 2..4 (from the bottom) are in the bits: the picture's rows 1..3 from the top.
    const std::size_t stride = Stride(5, 8);
    const Bytes band(dib.bits.begin() + 2 * stride, dib.bits.begin() + 5 * stride);
    EXPECT_EQ(SetDIBitsToDevice(screen.dc, 0, 0, 5, 6, 0, 0, 2, 3, band.data(), dib.Info(), DIB_RGB_COLORS), 3);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool inBand = y >= 1 && y <= 3;
            ASSERT_EQ(screen.at(x, y), inBand ? dib.Pixel(x, y) : kBackground) << x << "," << y;
        }
}

TEST(DibApi, SetDIBitsToDeviceSourceCornerAndLogicalDestination) {
    const TaggedDib dib(6, 6, false);
    Screen screen(10, 10);
    SetViewportOrgEx(screen.dc, 3, 2, nullptr);
    // Source corner (1, 2) from the bottom-left; 3 x 2 pixels.
    SetDIBitsToDevice(screen.dc, 1, 1, 3, 2, 1, 2, 0, 6, dib.bits.data(), dib.Info(), DIB_RGB_COLORS);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 4 && x < 7 && y >= 3 && y < 5;
            // Rows 2..3 from the bottom are rows 2..3 from the top of a 6-row picture.
            ASSERT_EQ(screen.at(x, y), inside ? dib.Pixel(x - 4 + 1, 6 - 2 - 2 + (y - 3)) : kBackground)
                << x << "," << y;
        }
}

TEST(DibApi, RleSkippedPixelsLeaveTheDestination) {
    const Bytes bits = {2, 1, 0, 2, 1, 0, 1, 1, 0, 1};  // bottom row: 1 1, delta right 1, one more 1; end
    std::vector<std::uint32_t> table = {0x000000, 0xFF8800};
    const Bytes info = InfoBytes(5, 2, 8, BI_RLE8, table, {}, static_cast<DWORD>(bits.size()), 2);
    Screen screen(5, 2);
    StretchDIBits(screen.dc, 0, 0, 5, 2, 0, 0, 5, 2, bits.data(), reinterpret_cast<const BITMAPINFO*>(info.data()),
                  DIB_RGB_COLORS, SRCCOPY);
    const bool drawn[5] = {true, true, false, true, false};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(screen.at(x, 1), drawn[x] ? 0xFF8800u : kBackground) << x;
        EXPECT_EQ(screen.at(x, 0), kBackground) << x;
    }
}

TEST(DibApi, MonochromeAndSixteenColourPictures) {
    // Dorvane's kind of picture: 4 bits, the high nibble is the left pixel.
    std::vector<std::uint32_t> vga = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const Picture indexes = {{9, 10, 11}, {12, 15, 0}};
    const Bytes info = InfoBytes(3, 2, 4, BI_RGB, vga);
    const Bytes bits = PackRows(indexes, 4, false);
    Screen screen(3, 2);
    StretchDIBits(screen.dc, 0, 0, 3, 2, 0, 0, 3, 2, bits.data(), reinterpret_cast<const BITMAPINFO*>(info.data()),
                  DIB_RGB_COLORS, SRCCOPY);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) ASSERT_EQ(screen.at(x, y), vga[indexes[y][x]]) << x << "," << y;
}

}  // namespace
}  // namespace gdisuite::gdi
