// Small DIBs built byte by byte for the tests, from pictures given as
// 0x00RRGGBB pixels (top row first) or as palette indexes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace gdisuite::gdi::testing {

using Bytes = std::vector<std::uint8_t>;

inline void PutU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A BITMAPINFOHEADER followed by `masks` (BI_BITFIELDS) and the colour table.
inline Bytes InfoBytes(int width, int height, int bitCount, DWORD compression, const std::vector<std::uint32_t>& table,
                       const std::vector<std::uint32_t>& masks = {}, DWORD sizeImage = 0, DWORD clrUsed = 0) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitCount);
    h.biCompression = compression;
    h.biSizeImage = sizeImage;
    h.biClrUsed = clrUsed;
    Bytes b(sizeof h);
    std::memcpy(b.data(), &h, sizeof h);
    for (std::uint32_t m : masks) PutU32(b, m);
    for (std::uint32_t c : table) PutU32(b, c);  // 0x00RRGGBB is RGBQUAD's byte order
    return b;
}

inline std::size_t Stride(int width, int bitCount) {
    return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
}

// Rows of raw pixel values (indexes, or packed 16/24/32-bit values), top
// row first, stored bottom-up unless `topDown`.
inline Bytes PackRows(const std::vector<std::vector<std::uint32_t>>& rows, int bitCount, bool topDown) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    const std::size_t stride = Stride(width, bitCount);
    Bytes bits(stride * height, 0);
    for (int top = 0; top < height; ++top) {
        std::uint8_t* row = bits.data() + stride * (topDown ? top : height - 1 - top);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = rows[top][x];
            if (bitCount < 8) {
                const int perByte = 8 / bitCount;
                const int shift = 8 - bitCount * (x % perByte + 1);
                row[x / perByte] |= static_cast<std::uint8_t>(v << shift);
            } else {
                for (int i = 0; i < bitCount / 8; ++i)
                    row[x * bitCount / 8 + i] = static_cast<std::uint8_t>(v >> (8 * i));
            }
        }
    }
    return bits;
}

}  // namespace gdisuite::gdi::testing
