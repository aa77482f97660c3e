/*
 * Converts between track bar positions and client pixels. The sums are done along and across the
 * channel, and Oriented turns the results into x and y, so one set of formulas serves both
 * directions. The range, the client size and the style-dependent members must be filled in before
 * anything else is asked. ThumbStart and PositionAt mirror each other's offsets, so a change to
 * one needs the same change in the other.
 */
#include "user/controls/track_bar_geometry.h"

#include <commctrl.h>

#include <algorithm>

namespace gdisuite::user {

namespace {
constexpr int kTickSpace = TrackBarGeometry::kTickGap + TrackBarGeometry::kTickLength;
}

void TrackBarGeometry::ApplyStyle(DWORD style) {
    vertical = (style & TBS_VERT) != 0;
    const bool ticks = !(style & TBS_NOTICKS);
    const bool both = (style & TBS_BOTH) != 0;
    // TBS_TOP and TBS_LEFT are the same bit, so one test serves both directions; its absence means
    // below or right.
    ticksBefore = ticks && (both || (style & TBS_TOP));
    ticksAfter = ticks && (both || !(style & TBS_TOP));
    pointed = ticksBefore != ticksAfter;
    channelThickness = (style & TBS_ENABLESELRANGE) ? kSelectionChannelThickness : kChannelThickness;
}

int TrackBarGeometry::Travel() const {
    return std::max(0, length - 2 * kMargin - kThumbBreadth);
}

int TrackBarGeometry::ThumbStart(int position) const {
    const long long span = static_cast<long long>(maximum) - minimum;
    if (span <= 0) {
        return kMargin;
    }
    const long long offset = static_cast<long long>(std::clamp(position, minimum, maximum)) - minimum;
    // Half the span is added to round to the nearest pixel. With length 200, Travel is 173, and
    // position 50 of 0..100 gives (8650 + 50) / 100 = 87, so the thumb starts at 95.
    return kMargin + static_cast<int>((offset * Travel() + span / 2) / span);
}

int TrackBarGeometry::ThumbAcross() const {
    // Centres the thumb together with its ticks. With breadth 40 and ticks after, the block is 27
    // and the thumb starts at 6; with ticks before instead, it starts at 12.
    const int block = thumbLength + (ticksBefore ? kTickSpace : 0) + (ticksAfter ? kTickSpace : 0);
    return std::max(0, (breadth - block) / 2) + (ticksBefore ? kTickSpace : 0);
}

RECT TrackBarGeometry::Oriented(int alongStart, int alongEnd, int acrossStart, int acrossEnd) const {
    return vertical ? RECT{acrossStart, alongStart, acrossEnd, alongEnd}
                    : RECT{alongStart, acrossStart, alongEnd, acrossEnd};
}

RECT TrackBarGeometry::Channel() const {
    const int across = ThumbAcross() + (thumbLength - channelThickness) / 2;
    return Oriented(kMargin, std::max(kMargin, length - kMargin), across, across + channelThickness);
}

RECT TrackBarGeometry::Thumb(int position) const {
    const int start = ThumbStart(position);
    const int across = ThumbAcross();
    return Oriented(start, start + kThumbBreadth, across, std::min(breadth, across + thumbLength));
}

std::vector<ThumbRow> TrackBarGeometry::ThumbShape(int position) const {
    const int start = ThumbStart(position);
    const int across = ThumbAcross();
    const int end = std::min(breadth, across + thumbLength);
    // A pointed thumb narrows by a pixel on each side per row over its last half-breadth rows.
    constexpr int kHalf = kThumbBreadth / 2;
    // Taken from the full thumb length, not from `end`, so a thumb cut off by a small client loses
    // its point instead of changing shape.
    const int pointRow = ticksBefore ? across : across + thumbLength - 1;
    std::vector<ThumbRow> rows;
    for (int row = across; row < end; ++row) {
        const int fromPoint = row > pointRow ? row - pointRow : pointRow - row;
        // The tip row has inset 5 and is 1 pixel wide; three rows away the inset is 2 and the
        // width 7.
        const int inset = pointed ? std::max(0, kHalf - fromPoint) : 0;
        rows.push_back(ThumbRow{row, start + inset, start + kThumbBreadth - inset});
    }
    return rows;
}

int TrackBarGeometry::TickAt(int position) const {
    return ThumbStart(position) + kThumbBreadth / 2;
}

void TrackBarGeometry::TickSpan(bool before, int& start, int& end) const {
    const int across = ThumbAcross();
    if (before) {
        end = across - kTickGap;
        start = end - kTickLength;
    } else {
        start = across + thumbLength + kTickGap;
        end = start + kTickLength;
    }
}

int TrackBarGeometry::PositionAt(int along) const {
    const long long span = static_cast<long long>(maximum) - minimum;
    const int travel = Travel();
    // Also keeps the division below from dividing by zero when the client is too short for the
    // thumb to move.
    if (span <= 0 || travel == 0) {
        return minimum;
    }
    const long long offset = std::clamp(along - kMargin - kThumbBreadth / 2, 0, travel);
    return minimum + static_cast<int>((offset * span + travel / 2) / travel);
}

}  // namespace gdisuite::user
