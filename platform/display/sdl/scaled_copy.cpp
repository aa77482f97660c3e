/*
 * Converts rectangles between surface and display pixels and enlarges the pixels themselves. A
 * caller clips the changed area first, since CopyScaled checks no bounds, and ScaleUp then gives
 * the display part to refresh.
 */
#include "display/sdl/scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace gdisuite::display {

Rect ClipToSurface(Rect area, int width, int height) {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, width);
    const int bottom = std::min(area.y + area.height, height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void CopyScaled(const PixelView& from, Rect area, std::uint32_t* to, int to_stride, int scale) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint32_t* source = from.pixels + static_cast<std::ptrdiff_t>(y) * from.stride + area.x;
        std::uint32_t* first =
            to + static_cast<std::ptrdiff_t>(y) * scale * to_stride + static_cast<std::ptrdiff_t>(area.x) * scale;
        if (scale == 1) {
            std::memcpy(first, source, sizeof(std::uint32_t) * area.width);
            continue;
        }
        std::uint32_t* out = first;
        for (int x = 0; x < area.width; ++x, out += scale) std::fill_n(out, scale, source[x]);
        // The other rows of the block repeat the first.
        for (int row = 1; row < scale; ++row) {
            // Needs to_stride to be at least area.width * scale, or the rows would overlap.
            std::memcpy(first + static_cast<std::ptrdiff_t>(row) * to_stride, first,
                        sizeof(std::uint32_t) * area.width * scale);
        }
    }
}

Rect ScaleUp(Rect area, int scale) {
    return {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
}

Rect ScaleDown(Rect area, int scale) {
    if (scale <= 1) return area;
    // Integer division truncates toward zero, so negatives need their own branch: at scale 2, -1
    // must give -1, not 0.
    auto floorDiv = [scale](int v) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); };
    auto ceilDiv = [&](int v) { return -floorDiv(-v); };
    const int left = floorDiv(area.x), top = floorDiv(area.y);
    // The far edge is rounded, not the width: at scale 2, x 3 and width 4 span 3 to 7, which
    // becomes 1 to 4, so width 3.
    return {left, top, ceilDiv(area.x + area.width) - left, ceilDiv(area.y + area.height) - top};
}

}  // namespace gdisuite::display
