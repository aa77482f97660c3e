/*
 * Paints the track bar in layers, later ones over earlier ones: background, channel with
 * selection, ticks, thumb and focus rectangle. Placement comes from the TrackBarGeometry in the
 * look, and nothing is kept between calls. Ticks and thumb are built from one-pixel runs given
 * along and across the channel, so the same loops draw horizontal and vertical bars.
 */
#include "user/controls/track_bar_painter.h"

#include <commctrl.h>

#include <algorithm>

namespace gdisuite::user {
namespace {

// Pixels [alongStart, alongEnd) of one row across the channel.
void Run(HDC hdc, const TrackBarGeometry& g, int alongStart, int alongEnd, int across, int colour) {
    const RECT run = g.Oriented(alongStart, alongEnd, across, across + 1);
    FillRect(hdc, &run, GetSysColorBrush(colour));
}

void PaintChannel(HDC hdc, const TrackBarLook& look) {
    const TrackBarGeometry& g = look.geometry;
    RECT channel = g.Channel();
    // BF_ADJUST shrinks the rectangle to the inside of the edge, so the fills below leave the edge
    // alone. The edge takes 2 pixels a side: a channel 4 thick has no inside left, one 8 thick
    // keeps 4 for the selection.
    DrawEdge(hdc, &channel, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(hdc, &channel, GetSysColorBrush(COLOR_WINDOW));
    if (!(look.style & TBS_ENABLESELRANGE) || !look.extras.hasSelection) {
        return;
    }
    // The ends can be set one at a time and may stand in either order.
    const auto [low, high] = std::minmax(look.extras.selectionStart, look.extras.selectionEnd);
    // Keeps the channel's extent across and replaces the one along it. The pixel of the high end
    // is included, so a selection with equal ends still shows one pixel.
    RECT selection = channel;
    (g.vertical ? selection.top : selection.left) = g.TickAt(low);
    (g.vertical ? selection.bottom : selection.right) = g.TickAt(high) + 1;
    FillRect(hdc, &selection, GetSysColorBrush(COLOR_HIGHLIGHT));
}

// One side's ticks: the first and last at full length, those between a pixel shorter (on the
// side away from the thumb), and with a selection a triangle at each of its ends pointing at it.
void PaintTicks(HDC hdc, const TrackBarLook& look, bool before) {
    const TrackBarGeometry& g = look.geometry;
    int start = 0;
    int end = 0;
    g.TickSpan(before, start, end);
    for (int across = start; across < end; ++across) {
        // Distance from the thumb, 0 for the nearest row to 3 for the farthest, whichever side is
        // drawn. The farthest row gets the two end ticks but not those between.
        const int fromThumb = before ? end - 1 - across : across - start;
        const bool inner = fromThumb < TrackBarGeometry::kTickLength - 1;
        for (int position : {g.minimum, g.maximum}) {
            Run(hdc, g, g.TickAt(position), g.TickAt(position) + 1, across, COLOR_BTNTEXT);
        }
        if (inner) {
            const bool automatic = (look.style & TBS_AUTOTICKS) != 0;
            for (int position : look.extras.ticks.Between(automatic, g.minimum, g.maximum)) {
                Run(hdc, g, g.TickAt(position), g.TickAt(position) + 1, across, COLOR_BTNTEXT);
            }
        }
        if ((look.style & TBS_ENABLESELRANGE) && look.extras.hasSelection) {
            const auto [low, high] = std::minmax(look.extras.selectionStart, look.extras.selectionEnd);
            // The triangles widen away from the thumb, from 1 pixel to 4, the low one towards the
            // minimum and the high one towards the maximum, so their straight sides face the
            // selection.
            Run(hdc, g, g.TickAt(low) - fromThumb, g.TickAt(low) + 1, across, COLOR_BTNTEXT);
            Run(hdc, g, g.TickAt(high), g.TickAt(high) + fromThumb + 1, across, COLOR_BTNTEXT);
        }
    }
}

// The thumb row by row: lit on its leading edges (top and left), shaded on the trailing ones,
// the point's slopes following the same rule.
void PaintThumb(HDC hdc, const TrackBarLook& look) {
    const TrackBarGeometry& g = look.geometry;
    const std::vector<ThumbRow> rows = g.ThumbShape(look.position);
    const bool pointBefore = g.pointed && g.ticksBefore;
    const bool pointAfter = g.pointed && g.ticksAfter;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ThumbRow& row = rows[i];
        // A flat end is one solid line of light or dark. A pointed end has no such line; its rows
        // are drawn as slopes below.
        const bool first = i == 0 && !pointBefore;
        const bool last = i + 1 == rows.size() && !pointAfter;
        if (first || last) {
            Run(hdc, g, row.alongStart, row.alongEnd, row.across, first ? COLOR_3DHILIGHT : COLOR_3DDKSHADOW);
            continue;
        }
        // Face first, then the edge pixels over it. In the 1-pixel tip row these coincide, and the
        // dark shadow, drawn last, is what shows.
        Run(hdc, g, row.alongStart, row.alongEnd, row.across, COLOR_3DFACE);
        Run(hdc, g, row.alongStart, row.alongStart + 1, row.across, COLOR_3DHILIGHT);
        Run(hdc, g, row.alongEnd - 1, row.alongEnd, row.across, COLOR_3DDKSHADOW);
        // A row 3 wide has a single face pixel between its edges, which the inner shadow would
        // cover.
        if (row.alongEnd - row.alongStart > 3) {
            Run(hdc, g, row.alongEnd - 2, row.alongEnd - 1, row.across, COLOR_3DSHADOW);
        }
    }
}

}  // namespace

void PaintTrackBar(HDC hdc, const RECT& client, HBRUSH background, const TrackBarLook& look) {
    FillRect(hdc, &client, background);
    PaintChannel(hdc, look);
    if (look.geometry.ticksBefore) {
        PaintTicks(hdc, look, true);
    }
    if (look.geometry.ticksAfter) {
        PaintTicks(hdc, look, false);
    }
    if (!(look.style & TBS_NOTHUMB)) {
        PaintThumb(hdc, look);
    }
    if (look.focused) {
        // DrawFocusRect inverts pixels, so a second call over the first would erase it; the
        // background fill at the start gives it a fresh ground at each paint.
        DrawFocusRect(hdc, &client);
    }
}

}  // namespace gdisuite::user
