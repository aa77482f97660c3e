/*
 * Collects a line of text as one bit per pixel and then writes it to a DC in one pass. The
 * constructor fixes the area and clears the bits, addGlyph and addBar OR ink into m_bits, clipped
 * to that area, and paint reads the bits without changing them, so glyphs and bars must be added
 * before it. paint splits each clip box around the text cell and hands the pieces to WriteInkRows
 * through DrawTarget.
 */
#include "gdi/text/ink_bitmap.h"

#include <algorithm>
#include <optional>
#include <span>

#include "gdi/text/ink_rows.h"

namespace gdisuite::gdi {

// A width of 65 takes two words plus the spare one, 3 in all. m_width must stay declared before
// m_words, which is computed from it.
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
    const int words = glyph.words();
    for (int w = 0; w < words; ++w) {
        // Where this word of every glyph row lands, worked out once for all rows.
        std::int64_t column = x + 64 * std::int64_t(w) - m_area.left;
        if (column >= m_width || column <= -64) continue;
        int drop = 0;
        // A word that starts left of the area loses its low bits: at column -10 the first 10 are
        // shifted out and the rest begins at column 0.
        if (column < 0) {
            drop = static_cast<int>(-column);
            column = 0;
        }
        const std::int64_t word = column >> 6;
        const int shift = static_cast<int>(column & 63);
        for (std::int64_t yy = firstRow; yy < endRow; ++yy) {
            const std::uint64_t bits = glyph.bits[static_cast<std::size_t>((yy - y) * words + w)] >> drop;
            // At column 70, word 1 takes the low 58 bits shifted up by 6 and word 2 the upper 6.
            // Bits that land past m_width are not painted.
            std::uint64_t* target = row(yy) + word;
            target[0] |= bits << shift;
            // Skipped for shift 0, since shifting a 64-bit value by 64 is undefined.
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
        // Each step fills up to the next word boundary: columns 60 to 129 take runs of 4, 64 and 2
        // bits. A full run needs its own mask, again to avoid a shift by 64.
        const std::int64_t count = std::min<std::int64_t>(64 - shift, end - column);
        const std::uint64_t ones = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        target[column >> 6] |= ones << shift;
        column += count;
    }
}

void InkBitmap::paint(DcState& dc, const Region& clip, DevicePoint offset, const RECT& cell, std::uint32_t ink,
                      std::uint32_t back) const {
    if (m_bits.empty()) return;
    // The area in device pixels, within the clip's bounds so that it fits an int.
    const RECT bounds = clip.bounds();
    const std::int64_t left = std::max<std::int64_t>(m_area.left + offset.x, bounds.left);
    const std::int64_t top = std::max<std::int64_t>(m_area.top + offset.y, bounds.top);
    const std::int64_t right = std::min<std::int64_t>(m_area.right + offset.x, bounds.right);
    const std::int64_t bottom = std::min<std::int64_t>(m_area.bottom + offset.y, bounds.bottom);
    if (left >= right || top >= bottom) return;
    DrawTarget target(dc);
    if (!target.surface()) return;
    if (target.monochrome()) {
        ink = NearestMonochrome(ink);
        back = NearestMonochrome(back);
    }
    const bool hasCell = cell.left < cell.right && cell.top < cell.bottom;
    // A clip of one rectangle (the usual case) needs no region for its part.
    std::optional<Region> parts;
    pixman_box32_t single{int(left), int(top), int(right), int(bottom)};
    std::span<const pixman_box32_t> boxes{&single, 1};
    // The area was already cut to the clip's bounds, which for one box is the box itself.
    if (clip.boxes().size() != 1) {
        parts = clip.intersected(Region(int(left), int(top), int(right), int(bottom)));
        boxes = parts->boxes();
    }
    for (const pixman_box32_t& box : boxes) {
        auto write = [&](int x0, int x1, int y0, int y1, bool opaque) {
            if (x1 <= x0 || y1 <= y0) return;
            const InkBlock block{target.pixel(x0, y0),
                                 target.surface()->stride(),
                                 row(y0 - offset.y),
                                 static_cast<std::size_t>(m_words),
                                 static_cast<std::size_t>(x0 - offset.x - m_area.left),
                                 static_cast<std::size_t>(x1 - x0),
                                 y1 - y0};
            // Transparent pieces keep the destination because pixels without ink must survive; an
            // opaque piece overwrites each of its pixels.
            target.drawBox(x0, y0, x1, y1, opaque ? Destination::Replaced : Destination::Kept,
                           [&] { WriteInkRows(block, ink, back, opaque); });
        };
        if (!hasCell) {
            write(box.x1, box.x2, box.y1, box.y2, false);
            continue;
        }
        // Above and below the cell the ink alone; beside it too.
        const int cellTop = std::clamp<int>(cell.top, box.y1, box.y2);
        // Using cellTop as the lower limit collapses a cell outside the box to zero height: box
        // rows 0 to 20 with a cell at 30 to 40 give 20 and 20, and the first piece then covers the
        // whole box.
        const int cellBottom = std::clamp<int>(cell.bottom, cellTop, box.y2);
        const int cellLeft = std::clamp<int>(cell.left, box.x1, box.x2);
        const int cellRight = std::clamp<int>(cell.right, cellLeft, box.x2);
        write(box.x1, box.x2, box.y1, cellTop, false);
        write(box.x1, cellLeft, cellTop, cellBottom, false);
        write(cellLeft, cellRight, cellTop, cellBottom, true);
        write(cellRight, box.x2, cellTop, cellBottom, false);
        write(box.x1, box.x2, cellBottom, box.y2, false);
    }
}

}  // namespace gdisuite::gdi
