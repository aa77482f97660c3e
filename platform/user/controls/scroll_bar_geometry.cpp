/*
 * Converts between positions and pixels along a bar, with offsets counted from the bar's start and
 * no window or DC involved. The thumb's length follows from the track and the range, its start
 * from the room left over. hit compares an offset with these limits, and positionForThumb reverses
 * thumbStart for dragging.
 */
#include "user/controls/scroll_bar_geometry.h"

#include <algorithm>

namespace gdisuite::user {
namespace {

constexpr int kMinimumThumb = 8;

}  // namespace

ScrollBarGeometry ScrollBarGeometry::Make(int length, int breadth, int minimum, int maximum, int page) {
    // A bar 20 long and 16 across gets arrows of 10, which leaves no track.
    return {length, std::min(breadth, length / 2), minimum, maximum, page};
}

int ScrollBarGeometry::positions() const {
    // The last page needs no positions of its own: 0 to 100 gives 101 positions with page 1, but
    // 92 with page 10.
    return std::max(0, maximum - minimum + 1 - std::max(page, 1) + 1);
}

int ScrollBarGeometry::trackLength() const {
    return std::max(0, length - 2 * arrow);
}

int ScrollBarGeometry::thumbLength() const {
    int track = trackLength();
    int range = maximum - minimum + 1;
    if (range <= 0 || positions() <= 1 || track < kMinimumThumb) {
        return 0;
    }
    // A track of 168 with page 10 over 101 values gives 16 pixels; with page 1 the thumb is as
    // long as an arrow. The product is taken in 64 bits so it cannot overflow.
    int proportional = page > 1 ? static_cast<int>(static_cast<long long>(track) * page / range) : arrow;
    return std::clamp(proportional, kMinimumThumb, track);
}

int ScrollBarGeometry::thumbStart(int position) const {
    int steps = positions() - 1;
    int room = trackLength() - thumbLength();
    if (steps <= 0 || room <= 0) {
        return arrow;
    }
    int clamped = std::clamp(position, minimum, minimum + steps);
    // With length 200, arrows and thumb of 16 and a range of 0 to 100, the room is 152 and
    // position 50 starts at 16 + 76 = 92. positionForThumb(92) gives 50 again.
    return arrow + static_cast<int>(static_cast<long long>(room) * (clamped - minimum) / steps);
}

ScrollPart ScrollBarGeometry::hit(int offset, int position) const {
    if (offset < 0 || offset >= length) {
        return ScrollPart::None;
    }
    if (offset < arrow) {
        return ScrollPart::LineUp;
    }
    if (offset >= length - arrow) {
        return ScrollPart::LineDown;
    }
    int thumb = thumbLength();
    if (thumb == 0) {
        return ScrollPart::None;
    }
    int start = thumbStart(position);
    if (offset < start) {
        return ScrollPart::PageUp;
    }
    return offset < start + thumb ? ScrollPart::Thumb : ScrollPart::PageDown;
}

int ScrollBarGeometry::positionForThumb(int thumbOffset) const {
    int steps = positions() - 1;
    int room = trackLength() - thumbLength();
    if (steps <= 0 || room <= 0) {
        return minimum;
    }
    int along = std::clamp(thumbOffset - arrow, 0, room);
    // Rounded to the nearest position.
    return minimum + static_cast<int>((static_cast<long long>(along) * steps + room / 2) / room);
}

}  // namespace gdisuite::user
