// The pieces of the device-independent bitmap format that the generators share:
// the info header, colour tables and row sizes.
#pragma once

#include <array>
#include <cstdint>

#include "byte_writer.h"

namespace gdisuite::tools {

struct Rgb {
    std::uint8_t red, green, blue;
};

// The standard 16-colour palette, index order of the 4-bit display.
inline constexpr std::array<Rgb, 16> kStandardPalette{{{0, 0, 0},
                                                       {128, 0, 0},
                                                       {0, 128, 0},
                                                       {128, 128, 0},
                                                       {0, 0, 128},
                                                       {128, 0, 128},
                                                       {0, 128, 128},
                                                       {192, 192, 192},
                                                       {128, 128, 128},
                                                       {255, 0, 0},
                                                       {0, 255, 0},
                                                       {255, 255, 0},
                                                       {0, 0, 255},
                                                       {255, 0, 255},
                                                       {0, 255, 255},
                                                       {255, 255, 255}}};

inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr std::uint32_t kFileHeaderSize = 14;

// Bytes of one stored row: rows are padded to a multiple of four bytes.
constexpr std::uint32_t RowBytes(std::uint32_t width, std::uint32_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

struct InfoHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: bottom row first
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
};

inline void WriteInfoHeader(ByteWriter& out, const InfoHeader& h) {
    out.u32(kInfoHeaderSize);
    out.i32(h.width);
    out.i32(h.height);
    out.u16(1);  // planes
    out.u16(h.bitsPerPixel);
    out.u32(0);  // BI_RGB
    out.u32(h.imageSize);
    out.i32(0);  // horizontal resolution
    out.i32(0);  // vertical resolution
    out.u32(h.coloursUsed);
    out.u32(0);  // important colours
}

// RGBQUAD order: blue, green, red, reserved.
template <typename Palette>
void WriteColourTable(ByteWriter& out, const Palette& palette) {
    for (const Rgb& c : palette) {
        out.u8(c.blue);
        out.u8(c.green);
        out.u8(c.red);
        out.u8(0);
    }
}

inline void WriteFileHeader(ByteWriter& out, std::uint32_t fileSize, std::uint32_t pixelOffset) {
    out.u8('B');
    out.u8('M');
    out.u32(fileSize);
    out.u16(0);
    out.u16(0);
    out.u32(pixelOffset);
}

}  // namespace gdisuite::tools
