// The one transfer loop behind BitBlt, PatBlt, StretchBlt, StretchDIBits and
// SetDIBitsToDevice: maps destination pixels to source pixels (nearest
// sample of the pixel centre, mirrored on differing signs), clips on both
// sides and combines P, S and D with the ternary raster operation.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "gdi/blit/blit_source.h"
#include "gdi/surface.h"

namespace gdisuite::gdi {

// A rectangle by its corner and signed extents (negative: mirrored).
struct BlitRect {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The pattern P of one destination row segment, in surface coordinates.
using PatternFill = std::function<void(int x, int y, std::span<std::uint32_t> out)>;

struct TransferTarget {
    Surface* surface = nullptr;
    std::span<const RECT> clip;  // surface coordinates, disjoint; already inside the surface
    bool solidPattern = true;    // P is `patternColour` everywhere
    std::uint32_t patternColour = 0;
    PatternFill pattern;       // used when !solidPattern
    int patternRowPeriod = 0;  // the pattern's rows repeat after this many (0: not known)
};

struct TransferSource {
    const BlitSource* picture = nullptr;  // nullptr for PatBlt-like operations
    BlitRect rect;                        // in the picture's top-origin coordinates
    int stretchMode = COLORONCOLOR;
};

// The picture rows [first, last) that a transfer of `source` (a picture of
// width x height) to `dst` on `target` reads, so that a source decoded ahead
// needs to hold no others; {0, 0} when it reads none.
std::pair<std::int64_t, std::int64_t> SourceRowsRead(const TransferTarget& target, BlitRect dst, BlitRect source,
                                                     int width, int height, int stretchMode);

// Draws `dst` (surface coordinates). Pixels whose source falls outside the
// picture, or whose source row is missing, are not drawn.
void Transfer(const TransferTarget& target, BlitRect dst, const TransferSource& source, std::uint8_t rop);

}  // namespace gdisuite::gdi
