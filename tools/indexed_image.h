// A palette-index picture held top row first, and its packing into the
// bottom-up rows of a device-independent bitmap.
#pragma once

#include <cstdint>
#include <vector>

#include "byte_writer.h"
#include "dib_format.h"

namespace gdisuite::tools {

class IndexedImage {
public:
    IndexedImage(int width, int height, std::uint8_t fill = 0)
        : m_width(width), m_height(height), m_indexes(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint8_t at(int x, int y) const { return m_indexes[Offset(x, y)]; }
    void set(int x, int y, std::uint8_t index) { m_indexes[Offset(x, y)] = index; }

private:
    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_indexes;
};

// Writes the rows bottom row first at 4 or 8 bits per pixel; at 4 bits the
// high nibble is the left pixel. Each row is padded with zeros.
inline void WritePixelRows(ByteWriter& out, const IndexedImage& image, std::uint32_t bitsPerPixel) {
    const std::uint32_t rowBytes = RowBytes(static_cast<std::uint32_t>(image.width()), bitsPerPixel);
    for (int y = image.height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t index = image.at(x, y);
            if (bitsPerPixel == 8) {
                row[x] = index;
            } else {
                row[x / 2] |= static_cast<std::uint8_t>((x % 2 == 0) ? (index & 0x0F) << 4 : (index & 0x0F));
            }
        }
        out.bytes(row);
    }
}

}  // namespace gdisuite::tools
