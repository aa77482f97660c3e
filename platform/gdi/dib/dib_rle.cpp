// The RLE8 and RLE4 decoders. Escapes after a zero count byte: 0 end of
// line, 1 end of bitmap, 2 delta (right, up), 3 and more an absolute run of
// that many pixels padded to a 16-bit boundary.
#include "gdi/dib/dib_rle.h"

#include <algorithm>
#include <new>

namespace gdisuite::gdi {
namespace {

class RleWriter {
public:
    RleWriter(const DibFormat& f, RleImage& image) : m_image(image), m_palette(f.palette) {}

    void Put(std::uint8_t index) {
        if (m_x < m_image.width && m_y >= m_image.firstRow && m_y < m_image.firstRow + m_image.rows) {
            const auto at = static_cast<std::size_t>((m_y - m_image.firstRow) * m_image.width + m_x);
            m_image.pixels[at] = m_palette[index % m_palette.size()];
            m_image.written[at] = 1;
        }
        ++m_x;
    }
    void EndOfLine() {
        m_x = 0;
        ++m_y;
    }
    void Move(int dx, int dy) {
        m_x += dx;
        m_y += dy;
    }
    bool Done() const { return m_y >= m_image.firstRow + m_image.rows; }

private:
    RleImage& m_image;
    const std::vector<std::uint32_t>& m_palette;
    std::int64_t m_x = 0;  // wide: deltas and long runs may push far past the picture
    std::int64_t m_y = 0;
};

}  // namespace

RleImage DecodeRle(const DibFormat& f, std::span<const std::uint8_t> bits, int firstRow, int rows) {
    RleImage image;
    firstRow = std::clamp(firstRow, 0, f.rows);
    rows = std::clamp(rows, 0, f.rows - firstRow);
    if (!f.rle() || f.palette.empty() || rows == 0) return image;
    const std::uint64_t count = static_cast<std::uint64_t>(f.width) * static_cast<std::uint64_t>(rows);
    if (count > kMaxRlePixels) return image;
    image.width = f.width;
    image.firstRow = firstRow;
    image.rows = rows;
    try {
        image.pixels.assign(count, 0);
        image.written.assign(count, 0);
    } catch (const std::bad_alloc&) {
        return {};  // no memory for it: nothing is drawn
    }
    RleWriter out(f, image);
    const bool four = f.compression == BI_RLE4;
    std::size_t at = 0;
    while (at + 2 <= bits.size() && !out.Done()) {
        const std::uint8_t first = bits[at];
        const std::uint8_t second = bits[at + 1];
        at += 2;
        if (first > 0) {  // encoded run
            for (int i = 0; i < first; ++i) out.Put(four ? (i % 2 ? second & 0x0F : second >> 4) : second);
            continue;
        }
        if (second == 0) {
            out.EndOfLine();
        } else if (second == 1) {
            break;
        } else if (second == 2) {
            if (at + 2 > bits.size()) break;
            out.Move(bits[at], bits[at + 1]);
            at += 2;
        } else {  // absolute run
            const std::size_t dataBytes = four ? (second + 1u) / 2 : second;
            const std::size_t padded = (dataBytes + 1) & ~std::size_t{1};
            if (at + dataBytes > bits.size()) break;
            for (int i = 0; i < second; ++i) {
                const std::uint8_t byte = bits[at + (four ? i / 2 : i)];
                out.Put(four ? (i % 2 ? byte & 0x0F : byte >> 4) : byte);
            }
            at += padded;
        }
    }
    return image;
}

}  // namespace gdisuite::gdi
