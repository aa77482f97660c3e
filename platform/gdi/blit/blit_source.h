// What a bit-block transfer reads: a picture of 32-bit pixels, row by row,
// rows counted from its top.
#pragma once

#include <cstdint>
#include <span>

namespace gdisuite::gdi {

class BlitSource {
public:
    virtual ~BlitSource() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Writes pixels [x0, x0 + out.size()) of row `y` (inside the picture)
    // into `out`. Returns false when the row's data is missing (the caller's
    // bytes end before it): nothing of it is drawn.
    virtual bool Row(int y, int x0, std::span<std::uint32_t> out) const = 0;

    // Which pixels of row `y` exist (1) or leave the destination alone (0),
    // indexed from x = 0; nullptr when all of them exist.
    virtual const std::uint8_t* Written(int /*y*/) const { return nullptr; }

    // The row's pixels in place when they need no conversion (a surface),
    // for copying without a temporary row; nullptr otherwise.
    virtual const std::uint32_t* DirectRow(int /*y*/) const { return nullptr; }

    // Whether every pixel of the picture exists (no row missing, none
    // skipped), so that a transfer from it writes every pixel it covers.
    virtual bool Complete() const { return false; }

    // The surface whose memory the source reads, to detect overlapping copies.
    virtual const void* Memory() const { return nullptr; }
};

}  // namespace gdisuite::gdi
