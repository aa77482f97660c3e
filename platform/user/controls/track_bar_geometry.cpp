#include "user/controls/track_bar_geometry.h"

#include <algorithm>

namespace gdisuite::user {

int TrackBarGeometry::Travel() const {
    return std::max(0, length - 2 * kMargin - kThumbBreadth);
}

int TrackBarGeometry::ThumbStart(int position) const {
    const long long span = static_cast<long long>(maximum) - minimum;
    if (span <= 0) {
        return kMargin;
    }
    const long long offset = static_cast<long long>(std::clamp(position, minimum, maximum)) - minimum;
    return kMargin + static_cast<int>((offset * Travel() + span / 2) / span);
}

RECT TrackBarGeometry::Oriented(int alongStart, int alongEnd, int acrossStart, int acrossEnd) const {
    return vertical ? RECT{acrossStart, alongStart, acrossEnd, alongEnd}
                    : RECT{alongStart, acrossStart, alongEnd, acrossEnd};
}

RECT TrackBarGeometry::Channel() const {
    const int across = (breadth - kChannelThickness) / 2;
    return Oriented(kMargin, std::max(kMargin, length - kMargin), across, across + kChannelThickness);
}

RECT TrackBarGeometry::Thumb(int position) const {
    const int start = ThumbStart(position);
    const int across = std::max(0, (breadth - kThumbLength) / 2);
    return Oriented(start, start + kThumbBreadth, across, std::min(breadth, across + kThumbLength));
}

int TrackBarGeometry::PositionAt(int along) const {
    const long long span = static_cast<long long>(maximum) - minimum;
    const int travel = Travel();
    if (span <= 0 || travel == 0) {
        return minimum;
    }
    const long long offset = std::clamp(along - kMargin - kThumbBreadth / 2, 0, travel);
    return minimum + static_cast<int>((offset * span + travel / 2) / travel);
}

}  // namespace gdisuite::user
