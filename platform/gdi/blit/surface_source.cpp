/*
 * Hands a surface's rows to a transfer, copied as they are or recoloured between monochrome and
 * colour; only unconverted rows can be read in place.
 */
#include "gdi/blit/surface_source.h"

#include <algorithm>

namespace gdisuite::gdi {

namespace {
constexpr std::uint32_t kPixelBits = 0x00FFFFFFu;
}

// The top byte is cleared because Row compares `one` with masked pixels; a stray high bit would
// never match.
SurfaceSource::SurfaceSource(const Surface& surface, SourceColours colours, std::uint32_t zero, std::uint32_t one)
    : m_surface(surface), m_colours(colours), m_zero(zero & kPixelBits), m_one(one & kPixelBits) {}

// Nothing is clipped here: the caller keeps y and x0 + out.size() within the surface.
bool SurfaceSource::Row(int y, int x0, std::span<std::uint32_t> out) const {
    const std::uint32_t* in = m_surface.row(y) + x0;
    switch (m_colours) {
        case SourceColours::AsIs:
            std::copy_n(in, out.size(), out.begin());
            break;
        case SourceColours::MonochromeToColour:
            for (std::size_t i = 0; i < out.size(); ++i) out[i] = (in[i] & kPixelBits) ? m_one : m_zero;
            break;
        case SourceColours::ColourToMonochrome:
            // Exact match only: with `one` 0x00FFFFFF, pixel 0x00FFFFFE becomes 0.
            for (std::size_t i = 0; i < out.size(); ++i) out[i] = (in[i] & kPixelBits) == m_one ? kPixelBits : 0;
            break;
    }
    return true;
}

// Null under a conversion, which sends the transfer through Row.
const std::uint32_t* SurfaceSource::DirectRow(int y) const {
    return m_colours == SourceColours::AsIs ? m_surface.row(y) : nullptr;
}

std::ptrdiff_t SurfaceSource::DirectStride() const {
    return m_colours == SourceColours::AsIs ? m_surface.stride() : 0;
}

}  // namespace gdisuite::gdi
