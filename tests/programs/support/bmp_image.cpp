/*
 * Reads a BMP file whole into memory, checks its headers and turns it into 0x00RRGGBB pixels, top
 * row first, whichever way the file stores its rows. Load rejects a file by throwing before it
 * copies any pixel, so a caller gets a full image or none. The small readers at the top put the
 * little-endian header fields together, and Describe words a pixel for failure messages.
 */
#include "bmp_image.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace programs_test {

namespace {

// at() throws std::out_of_range if a field runs past the data.
std::uint32_t U16(const std::vector<unsigned char>& d, std::size_t o) {
    return d.at(o) | (d.at(o + 1) << 8);
}
std::uint32_t U32(const std::vector<unsigned char>& d, std::size_t o) {
    return U16(d, o) | (U16(d, o + 2) << 16);
}

}  // namespace

BmpImage BmpImage::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    const std::vector<unsigned char> d{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') throw std::runtime_error(path.string() + " is not a BMP file");
    const std::uint32_t offset = U32(d, 10);
    const auto width = static_cast<std::int32_t>(U32(d, 18));
    const auto height = static_cast<std::int32_t>(U32(d, 22));
    const std::uint32_t bits = U16(d, 28);
    const std::uint32_t compression = U32(d, 30);
    // 32-bit files may carry BI_BITFIELDS masks; the common masks mean plain B, G, R, X.
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3) || width <= 0 || height == 0)
        throw std::runtime_error(path.string() + ": not an uncompressed 24- or 32-bit BMP");

    BmpImage image;
    image.m_width = width;
    image.m_height = height < 0 ? -height : height;
    image.m_pixels.resize(static_cast<std::size_t>(image.m_width) * image.m_height);
    const std::size_t bytesPerPixel = bits / 8;
    // Rows are padded to four bytes: 3 pixels of 24 bits take 9 bytes and are stored in 12.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bytesPerPixel + 3) / 4 * 4;
    // Must come before the loop, which indexes d without a range check.
    if (offset + rowBytes * image.m_height > d.size()) throw std::runtime_error(path.string() + ": pixels cut short");
    for (int y = 0; y < image.m_height; ++y) {
        // A positive height means the bottom row is stored first, a negative one the top row.
        const int storedRow = height > 0 ? image.m_height - 1 - y : y;
        const std::size_t row = offset + rowBytes * storedRow;
        for (int x = 0; x < width; ++x) {
            const std::size_t p = row + bytesPerPixel * x;
            image.m_pixels[static_cast<std::size_t>(y) * width + x] = Rgb(d[p + 2], d[p + 1], d[p]);
        }
    }
    return image;
}

std::string Describe(std::uint32_t pixel) {
    char text[32];
    std::snprintf(text, sizeof text, "(%u, %u, %u)", (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    return text;
}

}  // namespace programs_test
