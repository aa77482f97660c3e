// Reads the screenshots the programs write: uncompressed 24- or 32-bit BMP,
// bottom-up or top-down, as 0x00RRGGBB pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace programs_test {

class BmpImage {
public:
    // Throws std::runtime_error with the reason when the file is not such a BMP.
    static BmpImage Load(const std::filesystem::path& path);

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint32_t at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;  // top row first
};

constexpr std::uint32_t Rgb(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// "(r, g, b)" for failure messages.
std::string Describe(std::uint32_t pixel);

}  // namespace programs_test
