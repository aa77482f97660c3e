#include "gdi/text/ink_bitmap.h"

#include <algorithm>
#include <cstring>

#include "gdi/row_vector.h"

namespace gdisuite::gdi {
namespace {

// 64 bits of a row from bit `pos` on; every row has a word to spare at its end.
std::uint64_t BitsAt(const std::uint64_t* row, std::size_t pos) {
    const std::size_t word = pos >> 6, shift = pos & 63;
    std::uint64_t bits = row[word] >> shift;
    if (shift) bits |= row[word + 1] << (64 - shift);
    return bits;
}

// A block of rows, n pixels each, from bit `pos` of each bitmap row: ink
// where the bit is set, else the background (opaque) or the pixel as it is.
struct InkBlock {
    std::uint32_t* dst;
    std::size_t dstStride;  // in pixels
    const std::uint64_t* bits;
    std::size_t bitStride;  // in words
    std::size_t pos;
    std::size_t n;
    int rows;
};

GDISUITE_ROW_CLONES void WriteBlock(const InkBlock& block, std::uint32_t ink, std::uint32_t back, bool opaque) {
    static_assert(kRowLanes == 16);
    const RowVector lanes = {1u << 0, 1u << 1, 1u << 2,  1u << 3,  1u << 4,  1u << 5,  1u << 6,  1u << 7,
                             1u << 8, 1u << 9, 1u << 10, 1u << 11, 1u << 12, 1u << 13, 1u << 14, 1u << 15};
    const RowVector inkVector = RowVector{} + ink;
    const RowVector backVector = RowVector{} + back;
    auto mix = [&](const std::uint64_t* row, std::size_t i, RowVector& d) {
        const auto bits = static_cast<std::uint32_t>(BitsAt(row, block.pos + i) & 0xFFFF);
        // A comparison gives each lane all ones or all zeros (as signed lanes).
        const RowVector on = reinterpret_cast<RowVector>(((RowVector{} + bits) & lanes) != RowVector{});
        d = (inkVector & on) | ((opaque ? backVector : d) & ~on);
    };
    const std::size_t whole = block.n - block.n % kRowLanes;
    const std::size_t tail = block.n - whole;
    for (int r = 0; r < block.rows; ++r) {
        std::uint32_t* dst = block.dst + r * block.dstStride;
        const std::uint64_t* row = block.bits + r * block.bitStride;
        for (std::size_t i = 0; i < whole; i += kRowLanes) {
            RowVector d;
            std::memcpy(&d, dst + i, sizeof d);
            mix(row, i, d);
            std::memcpy(dst + i, &d, sizeof d);
        }
        const std::uint64_t bits = tail ? BitsAt(row, block.pos + whole) : 0;
        for (std::size_t k = 0; k < tail; ++k) {
            std::uint32_t& d = dst[whole + k];
            d = (bits >> k) & 1 ? ink : (opaque ? back : d);
        }
    }
}

}  // namespace

InkBitmap::InkBitmap(const RECT& area)
    : m_area(area),
      m_width(std::max<std::int64_t>(0, std::int64_t(area.right) - area.left)),
      m_words(m_width > 0 ? (m_width + 63) / 64 + 1 : 0) {
    const std::int64_t rows = std::max<std::int64_t>(0, std::int64_t(area.bottom) - area.top);
    m_bits.assign(static_cast<std::size_t>(rows * m_words), 0);
}

void InkBitmap::addGlyph(const Glyph& glyph, std::int64_t x, std::int64_t y) {
    const std::int64_t firstRow = std::max<std::int64_t>(y, m_area.top);
    const std::int64_t endRow = std::min<std::int64_t>(y + glyph.rows, m_area.bottom);
    for (int w = 0; w < glyph.words; ++w) {
        // Where this word of every glyph row lands, worked out once for all rows.
        std::int64_t column = x + 64 * std::int64_t(w) - m_area.left;
        if (column >= m_width || column <= -64) continue;
        int drop = 0;
        if (column < 0) {
            drop = static_cast<int>(-column);
            column = 0;
        }
        const std::int64_t word = column >> 6;
        const int shift = static_cast<int>(column & 63);
        for (std::int64_t yy = firstRow; yy < endRow; ++yy) {
            const std::uint64_t bits = glyph.bits[static_cast<std::size_t>((yy - y) * glyph.words + w)] >> drop;
            std::uint64_t* target = row(yy) + word;
            target[0] |= bits << shift;
            if (shift) target[1] |= bits >> (64 - shift);
        }
    }
}

void InkBitmap::addBar(std::int64_t y, std::int64_t x0, std::int64_t x1) {
    if (y < m_area.top || y >= m_area.bottom) return;
    std::uint64_t* target = row(y);
    std::int64_t column = std::max<std::int64_t>(x0 - m_area.left, 0);
    const std::int64_t end = std::min<std::int64_t>(x1 - m_area.left, m_width);
    while (column < end) {
        const std::int64_t shift = column & 63;
        const std::int64_t count = std::min<std::int64_t>(64 - shift, end - column);
        const std::uint64_t ones = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        target[column >> 6] |= ones << shift;
        column += count;
    }
}

void InkBitmap::paint(DcState& dc, const RECT& cell, std::uint32_t ink, std::uint32_t back) const {
    if (m_bits.empty()) return;
    DrawTarget target(dc);
    if (!target.surface()) return;
    if (target.monochrome()) {
        ink = NearestMonochrome(ink);
        back = NearestMonochrome(back);
    }
    const bool hasCell = cell.left < cell.right && cell.top < cell.bottom;
    const Region clip = EffectiveClip(dc).intersected(Region(m_area.left, m_area.top, m_area.right, m_area.bottom));
    for (const pixman_box32_t& box : clip.boxes()) {
        auto write = [&](int x0, int x1, int y0, int y1, bool opaque) {
            if (x1 <= x0 || y1 <= y0) return;
            const InkBlock block{target.pixel(x0, y0),
                                 static_cast<std::size_t>(target.surface()->stride()),
                                 row(y0),
                                 static_cast<std::size_t>(m_words),
                                 static_cast<std::size_t>(x0 - m_area.left),
                                 static_cast<std::size_t>(x1 - x0),
                                 y1 - y0};
            WriteBlock(block, ink, back, opaque);
        };
        if (!hasCell) {
            write(box.x1, box.x2, box.y1, box.y2, false);
            continue;
        }
        // Above and below the cell the ink alone; beside it too.
        const int top = std::clamp<int>(cell.top, box.y1, box.y2);
        const int bottom = std::clamp<int>(cell.bottom, top, box.y2);
        const int left = std::clamp<int>(cell.left, box.x1, box.x2);
        const int right = std::clamp<int>(cell.right, left, box.x2);
        write(box.x1, box.x2, box.y1, top, false);
        write(box.x1, left, top, bottom, false);
        write(left, right, top, bottom, true);
        write(right, box.x2, top, bottom, false);
        write(box.x1, box.x2, bottom, box.y2, false);
    }
}

}  // namespace gdisuite::gdi
