// A 32-bit pixel buffer: the target of every device context.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace gdisuite::gdi {

// Pixels are 0x00RRGGBB (bytes B, G, R, 0 in memory, like a 32-bit DIB).
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, std::uint32_t fill = 0x00FFFFFF);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_width; }  // in pixels
    std::uint32_t* row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const std::uint32_t* row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    std::span<std::uint32_t> pixels() { return m_pixels; }
    std::span<const std::uint32_t> pixels() const { return m_pixels; }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }

    // Keeps the top-left part that fits and fills the rest.
    void resize(int width, int height, std::uint32_t fill = 0x00FFFFFF);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace gdisuite::gdi
