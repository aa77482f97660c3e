// Draws a track bar: channel (with its selection), tick marks, selection
// marks and the thumb, pointed towards its ticks when they are on one side.
#pragma once

#include <windows.h>

#include <vector>

#include "user/controls/track_bar_extras.h"
#include "user/controls/track_bar_geometry.h"

namespace gdisuite::user {

struct TrackBarLook {
    const TrackBarGeometry& geometry;
    const TrackBarExtras& extras;
    DWORD style;
    int position;
    bool focused;
};

void PaintTrackBar(HDC hdc, const RECT& client, HBRUSH background, const TrackBarLook& look);

}  // namespace gdisuite::user
