// What a track bar shows besides its thumb: tick marks, the selection range,
// a thumb of fixed length and buddy windows at its ends; and the messages
// that set and read them.
#pragma once

#include <windows.h>

#include <optional>

#include "user/controls/track_bar_geometry.h"
#include "user/controls/track_bar_ticks.h"

namespace gdisuite::user {

struct TrackBarExtras {
    TrackBarTicks ticks;
    bool hasSelection = false;
    int selectionStart = 0;
    int selectionEnd = 0;
    int thumbLength = TrackBarGeometry::kThumbLength;
    HWND buddies[2] = {};  // left of (above) the bar, and right of (below) it
};

// The answer to one of these messages, or nothing for any other (after any work of its own,
// as placing the buddies when the bar moves).
std::optional<LRESULT> HandleTrackBarExtra(HWND hwnd, TrackBarExtras& extras, const TrackBarGeometry& geometry,
                                           UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace gdisuite::user
