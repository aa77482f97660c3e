#include "gdi/raster/cosmetic_line.h"

#include <algorithm>
#include <cstdlib>

namespace gdisuite::gdi {

CosmeticLine::CosmeticLine(DevicePoint from, DevicePoint to) : m_from(from) {
    std::int64_t dx = to.x - from.x;
    std::int64_t dy = to.y - from.y;
    m_xMajor = std::llabs(dx) >= std::llabs(dy);
    m_major = m_xMajor ? std::llabs(dx) : std::llabs(dy);
    m_minor = m_xMajor ? std::llabs(dy) : std::llabs(dx);
    m_majorStep = (m_xMajor ? dx : dy) < 0 ? -1 : 1;
    m_minorStep = (m_xMajor ? dy : dx) < 0 ? -1 : 1;
}

// Minor-axis offset of step i: i * minor / major rounded to nearest, halves up.
std::int64_t CosmeticLine::minorAt(std::int64_t i) const {
    if (m_major == 0) return 0;
    using Wide = __int128;
    Wide n = Wide(2) * i * m_minor + m_major;
    return static_cast<std::int64_t>(n / (Wide(2) * m_major));
}

DevicePoint CosmeticLine::at(std::int64_t i) const {
    return point(i, minorAt(i));
}

DeviceRect CosmeticLine::bounds() const {
    const DevicePoint to = point(m_major, m_minor);
    return {std::min(m_from.x, to.x), std::min(m_from.y, to.y), std::max(m_from.x, to.x) + 1,
            std::max(m_from.y, to.y) + 1};
}

LineSteps CosmeticLine::clippedTo(const RECT& box) const {
    LineSteps steps{0, m_major};
    // Major axis: coordinate = start + step * i, so the range of i is direct.
    std::int64_t start = m_xMajor ? m_from.x : m_from.y;
    std::int64_t lo = m_xMajor ? box.left : box.top;
    std::int64_t hi = m_xMajor ? box.right : box.bottom;  // exclusive
    if (m_majorStep > 0) {
        steps.first = std::max(steps.first, lo - start);
        steps.end = std::min(steps.end, hi - start);
    } else {
        steps.first = std::max(steps.first, start - hi + 1);
        steps.end = std::min(steps.end, start - lo + 1);
    }
    if (steps.end <= steps.first) return {0, 0};
    // Minor axis: the offset never decreases with i, so search its bounds.
    std::int64_t mstart = m_xMajor ? m_from.y : m_from.x;
    std::int64_t mlo = m_xMajor ? box.top : box.left;
    std::int64_t mhi = m_xMajor ? box.bottom : box.right;
    auto coordinate = [&](std::int64_t i) { return mstart + minorAt(i) * m_minorStep; };
    auto inside = [&](std::int64_t i) {
        std::int64_t c = coordinate(i);
        return c >= mlo && c < mhi;
    };
    // Before the box on the minor axis: "not yet reached" is monotonic in i.
    auto before = [&](std::int64_t i) { return m_minorStep > 0 ? coordinate(i) < mlo : coordinate(i) >= mhi; };
    auto beyond = [&](std::int64_t i) { return m_minorStep > 0 ? coordinate(i) >= mhi : coordinate(i) < mlo; };
    auto firstTrue = [](std::int64_t a, std::int64_t b, auto&& pred) {  // smallest i in [a, b) with pred, or b
        while (a < b) {
            std::int64_t mid = a + (b - a) / 2;
            if (pred(mid))
                b = mid;
            else
                a = mid + 1;
        }
        return a;
    };
    std::int64_t first = firstTrue(steps.first, steps.end, [&](std::int64_t i) { return !before(i); });
    std::int64_t end = firstTrue(first, steps.end, beyond);
    if (first >= end || !inside(first)) return {0, 0};
    return {first, end};
}

}  // namespace gdisuite::gdi
