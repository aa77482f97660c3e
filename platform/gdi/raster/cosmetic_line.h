// The one-pixel cosmetic line: Bresenham steps along the major axis from the
// start point, the end point's pixel excluded. The line is clipped
// analytically to a box before it is walked, so a line from -2^31 to 2^31
// costs no more than the pixels that are visible.
#pragma once

#include <windows.h>

#include <cstdint>

#include "gdi/dc.h"

namespace gdisuite::gdi {

struct LineSteps {
    std::int64_t first = 0;  // step indices [first, end) lie inside the box
    std::int64_t end = 0;
};

class CosmeticLine {
public:
    CosmeticLine(DevicePoint from, DevicePoint to);

    std::int64_t length() const { return m_major; }  // number of pixels: max(|dx|, |dy|)
    // Pixel of step i (0 <= i < length()).
    DevicePoint at(std::int64_t i) const;
    // The steps whose pixels lie inside `box`.
    LineSteps clippedTo(const RECT& box) const;

private:
    std::int64_t minorAt(std::int64_t i) const;

    DevicePoint m_from;
    bool m_xMajor = true;
    std::int64_t m_major = 0;
    std::int64_t m_minor = 0;
    int m_majorStep = 1;
    int m_minorStep = 1;
};

}  // namespace gdisuite::gdi
