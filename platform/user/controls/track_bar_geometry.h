// Where a track bar's channel and thumb lie in its client area, and which
// position a point along the channel stands for.
#pragma once

#include <windows.h>

namespace gdisuite::user {

struct TrackBarGeometry {
    static constexpr int kMargin = 8;         // between the client edge and the channel's ends
    static constexpr int kThumbBreadth = 11;  // along the channel
    static constexpr int kThumbLength = 21;   // across it
    static constexpr int kChannelThickness = 4;

    bool vertical = false;
    int length = 0;   // client size along the channel
    int breadth = 0;  // client size across it
    int minimum = 0;
    int maximum = 0;

    // The channel and the thumb at `position`, in client coordinates.
    RECT Channel() const;
    RECT Thumb(int position) const;
    // The position whose thumb is centred nearest to `along` (a client coordinate along the channel).
    int PositionAt(int along) const;

private:
    int Travel() const;  // pixels the thumb's start moves over the whole range
    int ThumbStart(int position) const;
    RECT Oriented(int alongStart, int alongEnd, int acrossStart, int acrossEnd) const;
};

}  // namespace gdisuite::user
