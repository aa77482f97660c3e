// 4-bit DIB rows decoded sixteen pixels a step where the processor can, and
// a byte or a pixel at a time around that: every start column and length
// must give the palette colour of each pixel's nibble, the high one first.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <vector>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

constexpr int kWidth = 71;  // an odd width: rows end inside a byte and are padded to four bytes
constexpr int kHeight = 3;
constexpr int kStride = (kWidth * 4 + 31) / 32 * 4;

struct Picture {
    BITMAPINFOHEADER header{};
    std::array<RGBQUAD, 16> colours{};
    std::vector<std::uint8_t> bits = std::vector<std::uint8_t>(static_cast<std::size_t>(kStride) * kHeight);
};

std::uint32_t Colour(int index) {
    return 0x00010101u * static_cast<std::uint32_t>(index * 13 + 7) ^ static_cast<std::uint32_t>(index) << 20;
}

int Index(int x, int y) {
    return (x * 7 + y * 3 + x / 5) % 16;
}

Picture MakePicture() {
    Picture p;
    p.header.biSize = sizeof(BITMAPINFOHEADER);
    p.header.biWidth = kWidth;
    p.header.biHeight = -kHeight;
    p.header.biPlanes = 1;
    p.header.biBitCount = 4;
    p.header.biCompression = BI_RGB;
    p.header.biClrUsed = 16;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t c = Colour(i);
        p.colours[static_cast<std::size_t>(i)] = {static_cast<BYTE>(c & 0xFF), static_cast<BYTE>((c >> 8) & 0xFF),
                                                  static_cast<BYTE>(c >> 16), 0};
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t& byte = p.bits[static_cast<std::size_t>(y) * kStride + static_cast<std::size_t>(x / 2)];
            byte = static_cast<std::uint8_t>(x % 2 ? (byte & 0xF0) | Index(x, y) : (byte & 0x0F) | Index(x, y) << 4);
        }
    }
    return p;
}

TEST(DibNibblesTest, EveryStartAndLengthGivesEachNibblesColour) {
    const Picture picture = MakePicture();
    for (int start = 0; start < 20; ++start) {
        for (int length : {1, 2, 15, 16, 17, 31, 32, 33, kWidth - start}) {
            if (start + length > kWidth) continue;
            Canvas canvas(kWidth, kHeight, 0x00FFFFFF);
            StretchDIBits(canvas.dc(), 0, 0, length, kHeight, start, 0, length, kHeight, picture.bits.data(),
                          reinterpret_cast<const BITMAPINFO*>(&picture), DIB_RGB_COLORS, SRCCOPY);
            int wrong = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    wrong += canvas.at(x, y) != (x < length ? Colour(Index(start + x, y)) : 0x00FFFFFFu);
            EXPECT_EQ(wrong, 0) << "start " << start << " length " << length;
        }
    }
}

}  // namespace
}  // namespace gdisuite::gdi::test
