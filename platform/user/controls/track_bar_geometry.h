// Where a track bar's channel, thumb and tick marks lie in its client area,
// and which position a point along the channel stands for.
#pragma once

#include <windows.h>

#include <vector>

namespace gdisuite::user {

// One row of the thumb across the channel: the pixels [alongStart, alongEnd) at `across`.
struct ThumbRow {
    int across;
    int alongStart;
    int alongEnd;
};

struct TrackBarGeometry {
    static constexpr int kMargin = 8;         // between the client edge and the channel's ends
    static constexpr int kThumbBreadth = 11;  // along the channel
    static constexpr int kThumbLength = 21;   // across it, unless the program fixes another
    static constexpr int kChannelThickness = 4;
    static constexpr int kSelectionChannelThickness = 8;  // room inside the edges for the selection
    static constexpr int kTickGap = 2;                    // between the thumb and its tick marks
    static constexpr int kTickLength = 4;                 // the first and last ticks; the others are a pixel shorter

    bool vertical = false;
    int length = 0;   // client size along the channel
    int breadth = 0;  // client size across it
    int minimum = 0;
    int maximum = 0;
    bool ticksBefore = false;  // above a horizontal bar, left of a vertical one
    bool ticksAfter = false;   // below, or right of it
    bool pointed = false;      // the thumb points towards its only side of ticks
    int thumbLength = kThumbLength;
    int channelThickness = kChannelThickness;

    // Fills the style-dependent members from the track bar's TBS_ style.
    void ApplyStyle(DWORD style);

    // The channel and the thumb's bounding rectangle at `position`, in client coordinates.
    RECT Channel() const;
    RECT Thumb(int position) const;
    // The thumb's rows, in order across the channel.
    std::vector<ThumbRow> ThumbShape(int position) const;
    // The coordinate along the channel of the tick mark at `position` (the thumb's centre there).
    int TickAt(int position) const;
    // Where the tick marks of one side reach across the channel: [start, end) for the first and
    // last ticks; the others leave out the pixel farthest from the thumb.
    void TickSpan(bool before, int& start, int& end) const;
    // The position whose thumb is centred nearest to `along` (a client coordinate along the channel).
    int PositionAt(int along) const;
    // A rectangle given along and across the channel, in client coordinates.
    RECT Oriented(int alongStart, int alongEnd, int acrossStart, int acrossEnd) const;

private:
    int Travel() const;  // pixels the thumb's start moves over the whole range
    int ThumbStart(int position) const;
    int ThumbAcross() const;  // where the thumb starts across the channel
};

}  // namespace gdisuite::user
