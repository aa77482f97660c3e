// Writes the suite's two icons, each with a 32 x 32 and a 16 x 16 image at
// 4 bits per pixel in the standard 16-colour palette: the main icon (a
// drawing board with a disc, a frame and a stroke) and the document icon (a
// page with a folded corner and the same small drawing); and the main icon
// as an X pixmap and as 16 and 32 pixel PNG images for the desktop's icon theme.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "byte_writer.h"
#include "dib_format.h"
#include "indexed_image.h"
#include "png_writer.h"

namespace {

using namespace gdisuite::tools;

enum Colour : std::uint8_t {
    kBlack = 0,
    kGray = 8,
    kSilver = 7,
    kRed = 9,
    kYellow = 11,
    kBlue = 12,
    kWhite = 15,
};

// A picture as a function of the pixel centre in units of the image size
// (0..1 both ways); nullopt is transparent.
using Picture = std::function<std::optional<std::uint8_t>(double u, double v, double pixel)>;

bool Inside(double u, double v, double left, double top, double right, double bottom) {
    return u >= left && u < right && v >= top && v < bottom;
}

std::optional<std::uint8_t> SmallDrawing(double u, double v, double pixel) {
    const double du = u - 0.40, dv = v - 0.45;
    if (std::abs(u - v - 0.05) < 0.6 * pixel + 0.03 && u > 0.50 && u < 0.85) return kBlue;
    if (du * du + dv * dv < 0.18 * 0.18) return kRed;
    if (Inside(u, v, 0.50, 0.55, 0.80, 0.80)) return kYellow;
    return std::nullopt;
}

std::optional<std::uint8_t> MainIcon(double u, double v, double pixel) {
    if (!Inside(u, v, 0.03, 0.06, 0.97, 0.94)) return std::nullopt;
    if (!Inside(u, v, 0.03 + pixel, 0.06 + pixel, 0.97 - pixel, 0.94 - pixel)) return kBlack;
    if (!Inside(u, v, 0.10, 0.14, 0.90, 0.86)) return kSilver;
    if (auto drawing = SmallDrawing(u, v, pixel)) return drawing;
    return kWhite;
}

std::optional<std::uint8_t> DocumentIcon(double u, double v, double pixel) {
    const double fold = 0.30;
    const double left = 0.15, top = 0.03, right = 0.85, bottom = 0.97;
    if (!Inside(u, v, left, top, right, bottom)) return std::nullopt;
    const double corner = (u - (right - fold)) + (top + fold - v);  // > fold: cut away
    if (corner > fold) return std::nullopt;
    if (corner > fold - pixel) return kBlack;
    if (u >= right - fold && v < top + fold && u - (right - fold) < v - top) return kGray;  // the fold
    if (!Inside(u, v, left + pixel, top + pixel, right - pixel, bottom - pixel)) return kBlack;
    if (auto drawing = SmallDrawing(u, v + 0.05, pixel)) return drawing;
    return kWhite;
}

struct IconImage {
    IndexedImage colours;
    std::vector<bool> transparent;  // top row first
};

IconImage Render(const Picture& picture, int size) {
    IconImage image{IndexedImage(size, size), std::vector<bool>(static_cast<std::size_t>(size) * size)};
    const double pixel = 1.0 / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto colour = picture((x + 0.5) * pixel, (y + 0.5) * pixel, pixel);
            image.colours.set(x, y, colour.value_or(kBlack));
            image.transparent[static_cast<std::size_t>(y) * size + x] = !colour;
        }
    }
    return image;
}

// The AND mask: 1 bit a pixel, 1 where the screen shows through, bottom row first.
void WriteMask(ByteWriter& out, const IconImage& image) {
    const int size = image.colours.width();
    const std::uint32_t rowBytes = RowBytes(static_cast<std::uint32_t>(size), 1);
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < size; ++x)
            if (image.transparent[static_cast<std::size_t>(y) * size + x])
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.bytes(row);
    }
}

ByteWriter IconResource(const IconImage& image) {
    const int size = image.colours.width();
    const std::uint32_t colourBytes = RowBytes(static_cast<std::uint32_t>(size), 4) * size;
    const std::uint32_t maskBytes = RowBytes(static_cast<std::uint32_t>(size), 1) * size;
    ByteWriter out;
    // An icon image's header counts the colour and the mask rows together.
    WriteInfoHeader(out, {.width = size, .height = 2 * size, .bitsPerPixel = 4, .imageSize = colourBytes + maskBytes});
    WriteColourTable(out, kStandardPalette);
    WritePixelRows(out, image.colours, 4);
    WriteMask(out, image);
    return out;
}

ByteWriter IconFile(const Picture& picture) {
    constexpr int kSizes[] = {32, 16};
    std::vector<ByteWriter> images;
    for (int size : kSizes) images.push_back(IconResource(Render(picture, size)));

    ByteWriter out;
    out.u16(0);  // reserved
    out.u16(1);  // icon
    out.u16(static_cast<std::uint16_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.u8(static_cast<std::uint8_t>(kSizes[i]));
        out.u8(static_cast<std::uint8_t>(kSizes[i]));
        out.u8(16);  // colours
        out.u8(0);
        out.u16(1);  // planes
        out.u16(4);  // bits per pixel
        out.u32(static_cast<std::uint32_t>(images[i].size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const ByteWriter& image : images) out.bytes(image.data());
    return out;
}

// The main icon's 32 x 32 image as an X pixmap, the format desktop menus take
// from share/pixmaps; "None" is the transparent colour.
std::string Pixmap(const Picture& picture) {
    const IconImage image = Render(picture, 32);
    std::string out = "/* XPM */\nstatic char* gdisuite[] = {\n\"32 32 17 1\",\n\"  c None\",\n";
    const char* symbols = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        char line[32];
        const Rgb& c = kStandardPalette[static_cast<std::size_t>(i)];
        std::snprintf(line, sizeof line, "\"%c c #%02X%02X%02X\",\n", symbols[i], c.red, c.green, c.blue);
        out += line;
    }
    for (int y = 0; y < 32; ++y) {
        out += '"';
        for (int x = 0; x < 32; ++x)
            out += image.transparent[static_cast<std::size_t>(y) * 32 + x] ? ' ' : symbols[image.colours.at(x, y)];
        out += y == 31 ? "\"};\n" : "\",\n";
    }
    return out;
}

// The icon's image of one size as the icon resource holds it, in PNG.
std::vector<std::uint8_t> PngImage(const Picture& picture, int size) {
    const IconImage image = Render(picture, size);
    std::vector<Rgba> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgb& c = kStandardPalette[image.colours.at(x, y)];
            const bool clear = image.transparent[static_cast<std::size_t>(y) * size + x];
            pixels.push_back(clear ? Rgba{} : Rgba{c.red, c.green, c.blue, 255});
        }
    }
    return EncodePng(size, size, pixels);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s MAIN.ico DOCUMENT.ico MAIN.xpm MAIN-16.png MAIN-32.png\n", argv[0]);
        return 2;
    }
    if (int status = SaveOrReport(argv[1], IconFile(MainIcon).data())) return status;
    if (int status = SaveOrReport(argv[2], IconFile(DocumentIcon).data())) return status;
    const std::string pixmap = Pixmap(MainIcon);
    if (int status =
            SaveOrReport(argv[3], std::span(reinterpret_cast<const std::uint8_t*>(pixmap.data()), pixmap.size()))) {
        return status;
    }
    if (int status = SaveOrReport(argv[4], PngImage(MainIcon, 16))) return status;
    return SaveOrReport(argv[5], PngImage(MainIcon, 32));
}
