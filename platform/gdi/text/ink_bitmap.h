// The ink of one line of text as a bitmap, and writing it onto the DC's
// pixels together with the opaque text cell: each pixel is written once, in
// the text colour where there is ink, else in the background colour inside
// the cell, else left alone.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "gdi/dc.h"
#include "gdi/text/realized_font.h"

namespace gdisuite::gdi {

class InkBitmap {
public:
    // `area` in the bitmap's own pixels.
    explicit InkBitmap(const RECT& area);

    const RECT& area() const { return m_area; }
    // A glyph whose top-left pixel is (x, y).
    void addGlyph(const Glyph& glyph, std::int64_t x, std::int64_t y);
    // Ink on row y from x0 to x1 - 1 (underline and strike-out).
    void addBar(std::int64_t y, std::int64_t x0, std::int64_t x1);

    // Writes the area, moved by `offset` into device pixels, onto the DC
    // within `clip` (its effective clip, or a part of it); the device
    // rectangle `cell` is filled with `back` where there is no ink (an
    // empty cell fills nothing).
    void paint(DcState& dc, const Region& clip, DevicePoint offset, const RECT& cell, std::uint32_t ink,
               std::uint32_t back) const;

private:
    std::uint64_t* row(std::int64_t y) { return m_bits.data() + (y - m_area.top) * m_words; }
    const std::uint64_t* row(std::int64_t y) const { return m_bits.data() + (y - m_area.top) * m_words; }
    RECT m_area;
    std::int64_t m_width;
    std::int64_t m_words;  // per row, one more than the width needs so that any 64 bits can be read
    std::vector<std::uint64_t> m_bits;
};

}  // namespace gdisuite::gdi
