// Writes Dorvane's source bitmap: an 80 x 80 picture at 4 bits per pixel, a
// two-by-two checkerboard with a four-coloured disc on its centre, as a .bmp
// file whose packed DIB (everything after the file header) is the resource.
#include <array>
#include <cstdio>

#include "byte_writer.h"
#include "dib_format.h"
#include "indexed_image.h"

namespace {

using gdisuite::tools::IndexedImage;

constexpr int kSize = 80;
constexpr std::uint8_t kBlack = 0, kRed = 9, kGreen = 10, kYellow = 11, kBlue = 12, kWhite = 15;

// First disc column of rows 16 to 38; the disc is mirrored about the centre lines.
constexpr std::array<int, 23> kDiscLeft{34, 31, 28, 27, 25, 24, 23, 22, 21, 20, 20, 19,
                                        18, 18, 18, 17, 17, 17, 16, 16, 16, 16, 16};

void PaintSquares(IndexedImage& image) {
    for (int y = 1; y <= 38; ++y)
        for (int x = 1; x <= 38; ++x) image.set(x, y, kWhite);
    for (int y = 39; y <= 78; ++y)
        for (int x = 39; x <= 78; ++x) image.set(x, y, kWhite);
}

std::uint8_t DiscColour(int x, int y) {
    if (x == 38 || y == 38) return kBlack;
    if (y < 38) return x < 38 ? kRed : kGreen;
    return x < 38 ? kYellow : kBlue;
}

void PaintDiscRow(IndexedImage& image, int y, int left) {
    for (int x = left; x <= 77 - left; ++x) image.set(x, y, DiscColour(x, y));
}

void PaintDisc(IndexedImage& image) {
    for (int y = 16; y <= 38; ++y) {
        const int left = kDiscLeft[static_cast<std::size_t>(y - 16)];
        PaintDiscRow(image, y, left);
        PaintDiscRow(image, 77 - y, left);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
        return 2;
    }
    using namespace gdisuite::tools;
    IndexedImage image(kSize, kSize, kBlack);
    PaintSquares(image);
    PaintDisc(image);

    const std::uint32_t imageSize = RowBytes(kSize, 4) * kSize;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 16 * 4;
    ByteWriter out;
    WriteFileHeader(out, pixelOffset + imageSize, pixelOffset);
    WriteInfoHeader(out, {.width = kSize, .height = kSize, .bitsPerPixel = 4, .imageSize = imageSize});
    WriteColourTable(out, kStandardPalette);
    WritePixelRows(out, image, 4);
    return SaveOrReport(argv[1], out.data());
}
