// Writes "backgrnd.bmp", the sample picture Quombit draws on: 500 x 300 at
// 8 bits per pixel, a 6 x 6 x 6 colour cube and a gray ramp in the palette,
// colour gradients with rings, and one pure black and one pure white area.
// Stored as a typical file: bottom-up, colours-used and image-size left 0.
#include <array>
#include <cmath>
#include <cstdio>

#include "byte_writer.h"
#include "dib_format.h"
#include "indexed_image.h"

namespace {

using namespace gdisuite::tools;

constexpr int kWidth = 500;
constexpr int kHeight = 300;
constexpr int kGrays = 40;

std::uint8_t Cube(int r, int g, int b) {
    return static_cast<std::uint8_t>(36 * r + 6 * g + b);
}

constexpr std::uint8_t kCubeBlack = 0;
constexpr std::uint8_t kCubeWhite = 215;

std::array<Rgb, 256> Palette() {
    std::array<Rgb, 256> palette{};
    for (int i = 0; i < 216; ++i) {
        const auto level = [](int l) { return static_cast<std::uint8_t>(51 * l); };
        palette[static_cast<std::size_t>(i)] = {level(i / 36), level(i / 6 % 6), level(i % 6)};
    }
    for (int i = 0; i < kGrays; ++i) {
        const auto v = static_cast<std::uint8_t>(6 + i * 6);
        palette[216 + static_cast<std::size_t>(i)] = {v, v, v};
    }
    return palette;
}

std::uint8_t Gradient(int x, int y) {
    return Cube(x * 6 / kWidth, y * 6 / kHeight, (x / 25 + y / 25) % 6);
}

std::uint8_t Pixel(int x, int y) {
    if (x >= 20 && x < 140 && y >= 20 && y < 100) return kCubeBlack;
    if (x >= 360 && x < 480 && y >= 200 && y < 280) return kCubeWhite;
    if (y >= 285) return static_cast<std::uint8_t>(216 + x * kGrays / kWidth);
    const double distance = std::hypot(x - 250.0, y - 150.0);
    if (distance < 110.0) {
        const int ring = static_cast<int>(distance / 12.0);
        return Cube(ring % 6, (5 + ring) % 6 == 0 ? 1 : (5 + ring) % 6, (2 * ring + 1) % 6);
    }
    return Gradient(x, y);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s backgrnd.bmp\n", argv[0]);
        return 2;
    }
    IndexedImage image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) image.set(x, y, Pixel(x, y));

    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 256 * 4;
    const std::uint32_t imageSize = RowBytes(kWidth, 8) * kHeight;
    ByteWriter out;
    WriteFileHeader(out, pixelOffset + imageSize, pixelOffset);
    WriteInfoHeader(out, {.width = kWidth, .height = kHeight, .bitsPerPixel = 8});
    WriteColourTable(out, Palette());
    WritePixelRows(out, image, 8);
    return SaveOrReport(argv[1], out.data());
}
