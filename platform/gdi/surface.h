// A 32-bit pixel buffer: the target of every device context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gdisuite::gdi {

// Pixels are 0x00RRGGBB (bytes B, G, R, 0 in memory, like a 32-bit DIB).
//
// Rows are stored top-down unless the surface is made bottom-up, the layout
// of a bottom-up 32-bit DIB: then the bottom row comes first in memory and
// stride() is negative. row(y) and pixel(x, y) count from the top either
// way; pixels() is the memory in stored order.
class Surface {
public:
    enum class RowOrder { TopDown, BottomUp };

    Surface() = default;
    Surface(int width, int height, std::uint32_t fill = 0x00FFFFFF, RowOrder order = RowOrder::TopDown);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Pixels from one row to the row below it: negative when bottom-up.
    int stride() const { return m_stride; }
    RowOrder order() const { return m_stride < 0 ? RowOrder::BottomUp : RowOrder::TopDown; }
    std::uint32_t* row(int y) { return m_pixels.data() + offset(y); }
    const std::uint32_t* row(int y) const { return m_pixels.data() + offset(y); }
    std::span<std::uint32_t> pixels() { return m_pixels; }
    std::span<const std::uint32_t> pixels() const { return m_pixels; }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }

    // Keeps the top-left part that fits and fills the rest.
    void resize(int width, int height, std::uint32_t fill = 0x00FFFFFF);

private:
    std::ptrdiff_t offset(int y) const { return m_firstRow + static_cast<std::ptrdiff_t>(y) * m_stride; }

    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    std::ptrdiff_t m_firstRow = 0;  // where row 0 starts in m_pixels
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace gdisuite::gdi
