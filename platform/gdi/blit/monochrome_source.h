// A source drawn into a monochrome bitmap by the DIB calls: every colour
// becomes the nearer of black and white.
#pragma once

#include "gdi/bitmap/bitmap_object.h"
#include "gdi/blit/blit_source.h"

namespace gdisuite::gdi {

class MonochromeSource final : public BlitSource {
public:
    explicit MonochromeSource(const BlitSource& from) : m_from(from) {}
    int Width() const override { return m_from.Width(); }
    int Height() const override { return m_from.Height(); }
    bool Row(int y, int x0, std::span<std::uint32_t> out) const override {
        if (!m_from.Row(y, x0, out)) return false;
        for (auto& v : out) v = NearestMonochrome(v);
        return true;
    }
    const std::uint8_t* Written(int y) const override { return m_from.Written(y); }

private:
    const BlitSource& m_from;
};

}  // namespace gdisuite::gdi
