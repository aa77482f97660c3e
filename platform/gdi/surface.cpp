/*
 * Keeps a pixel grid in one block, with rows running down or up according to a signed stride and
 * the index of the first row.
 */
#include "gdi/surface.h"

#include <algorithm>

namespace gdisuite::gdi {

// Bottom-up, 4 by 3: stride -4, first row at index 8.
Surface::Surface(int width, int height, std::uint32_t fill, RowOrder order)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_stride(order == RowOrder::TopDown ? m_width : -m_width),
      m_firstRow(order == RowOrder::TopDown ? 0 : static_cast<std::ptrdiff_t>(std::max(m_height - 1, 0)) * m_width),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

void Surface::resize(int width, int height, std::uint32_t fill) {
    Surface next(width, height, fill, order());
    // Only the overlap is copied; added pixels keep the fill.
    int w = std::min(m_width, next.m_width);
    int h = std::min(m_height, next.m_height);
    for (int y = 0; y < h; ++y) std::copy_n(row(y), w, next.row(y));
    *this = std::move(next);
}

}  // namespace gdisuite::gdi
