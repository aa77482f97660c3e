// A DIB read as a transfer's source: rows counted from the picture's top,
// decoded on demand from the caller's bytes, never beyond them.
#pragma once

#include <cstdint>
#include <span>

#include "gdi/blit/blit_source.h"
#include "gdi/dib/dib_format.h"
#include "gdi/dib/dib_rle.h"

namespace gdisuite::gdi {

class DibSource final : public BlitSource {
public:
    // `bits` is every byte the caller allows, starting at stored row
    // `firstStoredRow` (a band of scan lines). RLE pictures are decoded here
    // once, keeping only the rows [topRow, topRow + rows) counted from the
    // top, which are all that Row may then be asked for.
    DibSource(const DibFormat& format, std::span<const std::uint8_t> bits, int firstStoredRow = 0, int topRow = 0,
              int rows = -1);

    int Width() const override { return m_format.width; }
    int Height() const override { return m_format.rows; }
    bool Row(int y, int x0, std::span<std::uint32_t> out) const override;
    const std::uint8_t* Written(int y) const override;
    bool Complete() const override;

private:
    const DibFormat& m_format;
    std::span<const std::uint8_t> m_bits;
    int m_firstStoredRow;
    RleImage m_rle;
};

}  // namespace gdisuite::gdi
