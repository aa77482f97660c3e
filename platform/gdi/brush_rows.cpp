#include "gdi/brush_rows.h"

#include <algorithm>
#include <cstring>

#include "gdi/pixel_runs.h"
#include "gdi/row_vector.h"

namespace gdisuite::gdi {
namespace {

constexpr std::size_t kPieceAtLeast = 256;

int Mod(std::int64_t v, int m) {
    const std::int64_t r = v % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

}  // namespace

BrushRows::BrushRows(int width, int height, POINT origin, RowValues values)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_origin(origin),
      m_values(std::move(values)),
      // A period that divides a vector is filled from one vector's worth of values.
      m_piece(kRowLanes % m_width == 0 ? kRowLanes : (kPieceAtLeast + m_width - 1) / m_width * m_width),
      m_length(m_piece + m_width),
      m_rows(m_length * m_height),
      m_built(m_height, false) {}

const std::uint32_t* BrushRows::row(int v) {
    std::uint32_t* out = m_rows.data() + m_length * v;
    if (!m_built[v]) {
        m_values(v, {out, static_cast<std::size_t>(m_width)});
        for (std::size_t done = m_width; done < m_length; done *= 2)  // doubling copies of what is there
            std::memcpy(out + done, out, std::min(done, m_length - done) * sizeof(std::uint32_t));
        m_built[v] = true;
    }
    return out;
}

void BrushRows::fill(std::int64_t x, std::int64_t y, std::span<std::uint32_t> out) {
    const std::uint32_t* from = row(Mod(y - m_origin.y, m_height)) + Mod(x - m_origin.x, m_width);
    if (kRowLanes % m_width == 0) {  // hatches and small patterns: one vector repeated
        FillPeriodic(out, from);
        return;
    }
    // Every piece is a whole number of periods, so each starts on the same column.
    for (std::size_t done = 0; done < out.size(); done += m_piece)
        std::memcpy(out.data() + done, from, std::min(m_piece, out.size() - done) * sizeof(std::uint32_t));
}

}  // namespace gdisuite::gdi
