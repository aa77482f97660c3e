// A surface read as a transfer's source, with the colour conversions the
// platform applies between monochrome and colour bitmaps.
#pragma once

#include <cstdint>

#include "gdi/blit/blit_source.h"
#include "gdi/surface.h"

namespace gdisuite::gdi {

enum class SourceColours {
    AsIs,
    // Monochrome into colour: 0 bits take `zero` (the destination's text
    // colour), 1 bits `one` (its background colour).
    MonochromeToColour,
    // Colour into monochrome: pixels equal to `one` (the source's background
    // colour) become white, all others black.
    ColourToMonochrome,
};

class SurfaceSource final : public BlitSource {
public:
    explicit SurfaceSource(const Surface& surface, SourceColours colours = SourceColours::AsIs, std::uint32_t zero = 0,
                           std::uint32_t one = 0);

    int Width() const override { return m_surface.width(); }
    int Height() const override { return m_surface.height(); }
    bool Row(int y, int x0, std::span<std::uint32_t> out) const override;
    const std::uint32_t* DirectRow(int y) const override;
    const void* Memory() const override { return &m_surface; }
    bool Complete() const override { return true; }

private:
    const Surface& m_surface;
    SourceColours m_colours;
    std::uint32_t m_zero;
    std::uint32_t m_one;
};

}  // namespace gdisuite::gdi
