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
    // Calls visit(i, x, y) for the pixel of each step in `steps`, in order:
    // the pixels of at() without a division a step.
    template <class Visit>
    void walk(const LineSteps& steps, Visit&& visit) const;
    // The pixels the line can reach: the box of its end points.
    DeviceRect bounds() const;

private:
    std::int64_t minorAt(std::int64_t i) const;
    DevicePoint point(std::int64_t major, std::int64_t minor) const {
        major *= m_majorStep;
        minor *= m_minorStep;
        return m_xMajor ? DevicePoint{m_from.x + major, m_from.y + minor}
                        : DevicePoint{m_from.x + minor, m_from.y + major};
    }

    DevicePoint m_from;
    bool m_xMajor = true;
    std::int64_t m_major = 0;
    std::int64_t m_minor = 0;
    int m_majorStep = 1;
    int m_minorStep = 1;
};

template <class Visit>
void CosmeticLine::walk(const LineSteps& steps, Visit&& visit) const {
    if (steps.end <= steps.first) return;
    // The minor offset of step i is floor((2 i minor + major) / (2 major));
    // its remainder grows by 2 minor a step and wraps at most once, as minor <= major.
    // Unsigned: 2 major stays below 2^62 for any device coordinate, so the sum cannot wrap.
    const std::uint64_t twoMajor = 2 * static_cast<std::uint64_t>(m_major);
    const std::uint64_t twoMinor = 2 * static_cast<std::uint64_t>(m_minor);
    std::int64_t minor = minorAt(steps.first);
    std::uint64_t rest = 0;
    if (m_major != 0) {
        using Wide = unsigned __int128;
        rest = static_cast<std::uint64_t>((Wide(2) * static_cast<std::uint64_t>(steps.first) * m_minor + m_major) %
                                          twoMajor);
    }
    for (std::int64_t i = steps.first; i < steps.end; ++i) {
        const DevicePoint p = point(i, minor);
        visit(i, p.x, p.y);
        rest += twoMinor;
        if (rest >= twoMajor) {
            rest -= twoMajor;
            ++minor;
        }
    }
}

}  // namespace gdisuite::gdi
