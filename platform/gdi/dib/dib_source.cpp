/*
 * Serves rows of a DIB as 32-bit pixels. An RLE picture is decoded once, at construction, and Row
 * copies from that result; other formats are decoded from the caller's bytes at each Row call.
 * Both paths first turn y into a stored row, and Row answers false for one that is not held.
 */
#include "gdi/dib/dib_source.h"

#include <algorithm>

#include "gdi/dib/dib_rows.h"

namespace gdisuite::gdi {

// The format is kept by reference and uncompressed bits as a view, so both must outlive this
// object.
DibSource::DibSource(const DibFormat& format, std::span<const std::uint8_t> bits, int firstStoredRow, int topRow,
                     int rows)
    : m_format(format), m_bits(bits), m_firstStoredRow(firstStoredRow) {
    if (!format.rle()) return;
    if (rows < 0) rows = format.rows;
    // RLE pictures are always stored bottom-up: the kept top rows are these stored rows.
    m_rle = DecodeRle(format, bits, format.rows - topRow - rows, rows);
}

bool DibSource::Row(int y, int x0, std::span<std::uint32_t> out) const {
    const std::size_t stored = static_cast<std::size_t>(m_format.StoredRow(y));
    if (m_format.rle()) {
        if (!m_rle.holds(static_cast<int>(stored))) return false;
        const std::uint32_t* row = m_rle.pixels.data() + m_rle.offset(static_cast<int>(stored));
        std::copy_n(row + x0, out.size(), out.begin());
        return true;
    }
    // Tested before the unsigned subtraction below, which would otherwise wrap.
    if (stored < static_cast<std::size_t>(m_firstStoredRow)) return false;
    const std::size_t at = (stored - m_firstStoredRow) * m_format.stride;
    // Needs rowBytes, not a full stride, so the last row may lack its padding.
    if (at + m_format.rowBytes > m_bits.size()) return false;
    DecodeDibRow(m_format, m_bits.data() + at, x0, out);
    return true;
}

bool DibSource::Complete() const {
    if (m_format.rle() || m_firstStoredRow != 0 || m_format.rows == 0) return false;
    return (static_cast<std::size_t>(m_format.rows) - 1) * m_format.stride + m_format.rowBytes <= m_bits.size();
}

const std::uint8_t* DibSource::Written(int y) const {
    if (!m_format.rle()) return nullptr;
    const int stored = m_format.StoredRow(y);
    // A row that was not kept is drawn by nobody: Row refuses it first.
    if (!m_rle.holds(stored)) return nullptr;
    return m_rle.written.data() + m_rle.offset(stored);
}

}  // namespace gdisuite::gdi
