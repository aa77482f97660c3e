// The parts of a scroll bar along its length: two arrow buttons, the thumb and
// the page areas between them, from a range, a page size and a position.
#pragma once

namespace gdisuite::user {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarGeometry {
    int length = 0;   // pixels along the bar
    int arrow = 0;    // length of each arrow button
    int minimum = 0;  // range of positions
    int maximum = 0;
    int page = 1;  // positions shown at once (1 for a plain scroll bar control)

    // A bar of `length` pixels and `breadth` across: square arrows, at most half the length each.
    static ScrollBarGeometry Make(int length, int breadth, int minimum, int maximum, int page);

    int positions() const;    // the number of positions the thumb can take
    int trackLength() const;  // between the arrows
    int thumbLength() const;  // 0 when there is no room for a thumb
    int thumbStart(int position) const;
    ScrollPart hit(int offset, int position) const;
    // The position that puts the thumb's start at `thumbOffset` (pixels along the bar).
    int positionForThumb(int thumbOffset) const;
};

}  // namespace gdisuite::user
