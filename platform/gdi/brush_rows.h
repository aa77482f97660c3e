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
    // `values(v, out)` gives pattern row v, 0 <= v < height, its pixels
    // (0, v) .. (width - 1, v) into `out` (width pixels); pattern pixel
    // (0, 0) lies on device pixel `origin`.
    using RowValues = std::function<void(int v, std::span<std::uint32_t> out)>;
    BrushRows(int width, int height, POINT origin, RowValues values);

    // The values of device pixels (x, y) .. (x + out.size() - 1, y).
    void fill(std::int64_t x, std::int64_t y, std::span<std::uint32_t> out);

private:
    const std::uint32_t* row(int v);

    int m_width;
    int m_height;
    POINT m_origin;
    RowValues m_values;
    std::size_t m_piece;   // a whole number of periods, at least a vector's worth of pixels
    std::size_t m_length;  // m_piece + one period: a piece may start at any column
    std::vector<std::uint32_t> m_rows;
    std::vector<bool> m_built;
};

}  // namespace gdisuite::gdi
