// A brush pattern as whole rows. Each pattern row is laid out repeated, so
// that a row of any length is copied from it in a few long pieces rather
// than sampled pixel by pixel; rows are worked out the first time a call
// needs them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace gdisuite::gdi {

class BrushRows {
public:
    // `value(u, v)` gives pattern pixel (u, v), 0 <= u < width, 0 <= v < height;
    // pattern pixel (0, 0) lies on device pixel `origin`.
    using Value = std::function<std::uint32_t(int u, int v)>;
    BrushRows(int width, int height, POINT origin, Value value);

    // The values of device pixels (x, y) .. (x + out.size() - 1, y).
    void fill(std::int64_t x, std::int64_t y, std::span<std::uint32_t> out);

private:
    const std::uint32_t* row(int v);

    int m_width;
    int m_height;
    POINT m_origin;
    Value m_value;
    std::size_t m_piece;   // a whole number of periods, at least a vector's worth of pixels
    std::size_t m_length;  // m_piece + one period: a piece may start at any column
    std::vector<std::uint32_t> m_rows;
    std::vector<bool> m_built;
};

}  // namespace gdisuite::gdi
