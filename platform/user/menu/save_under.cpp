/*
 * Copies a rectangle of surface pixels row by row on construction and writes them back through
 * Restore, which the destructor also calls. Only a pointer to the surface is held, so the surface
 * must outlive any copy not yet restored.
 */
#include "user/menu/save_under.h"

#include <algorithm>

namespace gdisuite::user {

SaveUnder::SaveUnder(gdi::Surface& surface, const RECT& area) : m_surface(&surface) {
    // Clipping keeps the row reads below inside the surface: an area from -5 to 20 on a surface 15
    // wide is kept as 0 to 15.
    m_area = RECT{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
                  std::min<LONG>(area.right, surface.width()), std::min<LONG>(area.bottom, surface.height())};
    if (m_area.right <= m_area.left || m_area.bottom <= m_area.top) {
        m_area = RECT{};
        return;
    }
    m_width = m_area.right - m_area.left;
    m_pixels.reserve(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_area.bottom - m_area.top));
    for (int y = m_area.top; y < m_area.bottom; ++y) {
        const std::uint32_t* row = surface.row(y) + m_area.left;
        m_pixels.insert(m_pixels.end(), row, row + m_width);
    }
}

SaveUnder::~SaveUnder() {
    Restore();
}

void SaveUnder::Restore() {
    if (m_restored || m_pixels.empty()) {
        m_restored = true;
        return;
    }
    m_restored = true;
    // The surface may have shrunk meanwhile: put back what still fits.
    int bottom = std::min<int>(m_area.bottom, m_surface->height());
    int right = std::min<int>(m_area.right, m_surface->width());
    for (int y = m_area.top; y < bottom; ++y) {
        const std::uint32_t* saved = m_pixels.data() + static_cast<std::size_t>(y - m_area.top) * m_width;
        // Saved rows stay m_width apart even when fewer pixels fit, and the max turns a negative
        // count into zero.
        std::copy(saved, saved + std::max(right - static_cast<int>(m_area.left), 0), m_surface->row(y) + m_area.left);
    }
}

}  // namespace gdisuite::user
