/*
 * Answers the messages about a track bar's ticks, selection, thumb length and buddy windows,
 * working on the TrackBarExtras that the bar's own state holds. The range is not kept there: the
 * caller passes a geometry made for the current message, and its minimum and maximum bound what
 * gets stored. Changes are shown by invalidating the bar, while buddies are moved directly. The
 * caller gets an empty result for messages it should still pass on.
 */
#include "user/controls/track_bar_extras.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace gdisuite::user {
namespace {

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

std::vector<int> TicksOf(HWND hwnd, const TrackBarExtras& extras, const TrackBarGeometry& g) {
    return extras.ticks.Between((StyleOf(hwnd) & TBS_AUTOTICKS) != 0, g.minimum, g.maximum);
}

void Redraw(HWND hwnd, WPARAM redraw) {
    if (redraw) {
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

// A selection exists only for a bar made with TBS_ENABLESELRANGE; its ends lie in the range.
void SetSelection(HWND hwnd, TrackBarExtras& extras, const TrackBarGeometry& g, std::optional<int> start,
                  std::optional<int> end, WPARAM redraw) {
    // An end passed as nullopt keeps its stored value, 0 at first and after TBM_CLEARSEL, so one
    // end alone is enough to make a selection. Ends outside the range are pulled in: 120 in a
    // range of 0..100 is stored as 100. The two are not put in order here; the painter sorts them.
    if (!(StyleOf(hwnd) & TBS_ENABLESELRANGE)) {
        return;
    }
    const int top = std::max(g.minimum, g.maximum);
    if (start) {
        extras.selectionStart = std::clamp(*start, g.minimum, top);
    }
    if (end) {
        extras.selectionEnd = std::clamp(*end, g.minimum, top);
    }
    extras.hasSelection = true;
    Redraw(hwnd, redraw);
}

// Puts each buddy beside the bar's end: left and right of a horizontal bar, above and below a
// vertical one, centred across it.
void PlaceBuddies(HWND hwnd, const TrackBarExtras& extras) {
    const bool vertical = (StyleOf(hwnd) & TBS_VERT) != 0;
    for (int side = 0; side < 2; ++side) {
        HWND buddy = extras.buddies[side];
        // The program owns its buddies and may have destroyed one since it was set.
        if (!buddy || !IsWindow(buddy)) {
            continue;
        }
        RECT bar{};
        RECT own{};
        GetWindowRect(hwnd, &bar);
        GetWindowRect(buddy, &own);
        const int width = own.right - own.left;
        const int height = own.bottom - own.top;
        POINT at{};
        if (vertical) {
            // Centred by half the difference in width: a buddy 40 wide under a bar 200 wide starts
            // 80 in. A buddy wider than the bar gets a negative offset and overhangs on both
            // sides.
            at = POINT{bar.left + (bar.right - bar.left - width) / 2, side == 0 ? bar.top - height : bar.bottom};
        } else {
            at = POINT{side == 0 ? bar.left - width : bar.right, bar.top + (bar.bottom - bar.top - height) / 2};
        }
        if (HWND parent = GetParent(buddy)) {
            // The rectangles above are in screen coordinates, but SetWindowPos places a child in
            // its parent's client area. A buddy without a parent keeps the screen coordinates.
            ScreenToClient(parent, &at);
        }
        SetWindowPos(buddy, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

std::optional<LRESULT> HandleTrackBarExtra(HWND hwnd, TrackBarExtras& extras, const TrackBarGeometry& g, UINT msg,
                                           WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (msg) {
        case TBM_GETTIC:
        case TBM_GETTICPOS: {
            const std::vector<int> ticks = TicksOf(hwnd, extras, g);
            // The index counts within TicksOf's list. Casting wParam to int can make a huge value
            // negative, hence the lower check.
            if (index < 0 || index >= static_cast<int>(ticks.size())) {
                return -1;
            }
            const int tick = ticks[static_cast<std::size_t>(index)];
            return msg == TBM_GETTIC ? tick : g.TickAt(tick);
        }
        case TBM_SETTIC:
            if (!extras.ticks.Set(static_cast<int>(lParam), g.minimum, g.maximum)) {
                return FALSE;
            }
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        case TBM_CLEARTICS:
            extras.ticks.Clear();
            Redraw(hwnd, wParam);
            return 0;
        case TBM_SETTICFREQ:
            extras.ticks.SetFrequency(index);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case TBM_GETNUMTICS:
            // The 2 stand for the ticks at the ends of the range, which the painter draws apart
            // from this list: five listed ticks answer 7.
            return (StyleOf(hwnd) & TBS_NOTICKS) ? 0 : static_cast<LRESULT>(TicksOf(hwnd, extras, g).size()) + 2;
        case TBM_GETPTICS:
            return reinterpret_cast<LRESULT>(extras.ticks.Exported(TicksOf(hwnd, extras, g)));
        case TBM_SETSEL:
            // Signed 16-bit halves, as with TBM_SETRANGE; wider values go through the two messages
            // below.
            SetSelection(hwnd, extras, g, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)),
                         wParam);
            return 0;
        case TBM_SETSELSTART:
            SetSelection(hwnd, extras, g, static_cast<int>(lParam), std::nullopt, wParam);
            return 0;
        case TBM_SETSELEND:
            SetSelection(hwnd, extras, g, std::nullopt, static_cast<int>(lParam), wParam);
            return 0;
        case TBM_GETSELSTART:
            return extras.selectionStart;
        case TBM_GETSELEND:
            return extras.selectionEnd;
        case TBM_CLEARSEL:
            extras.hasSelection = false;
            extras.selectionStart = extras.selectionEnd = 0;
            Redraw(hwnd, wParam);
            return 0;
        case TBM_SETTHUMBLENGTH:
            if ((StyleOf(hwnd) & TBS_FIXEDLENGTH) && index > 0) {
                extras.thumbLength = index;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case TBM_GETTHUMBLENGTH: {
            // The size across the channel is the same at any position, so the minimum serves.
            // Thumb cuts the rectangle at the client edge: a horizontal bar 15 high without ticks
            // answers 15 for a thumb of 21.
            const RECT thumb = g.Thumb(g.minimum);
            return g.vertical ? thumb.right - thumb.left : thumb.bottom - thumb.top;
        }
        case TBM_SETBUDDY: {
            // A nonzero wParam means the buddy at the left or above, slot 0. A null window empties
            // the slot, and the previous buddy is handed back where it stands.
            HWND& slot = extras.buddies[wParam ? 0 : 1];
            HWND previous = slot;
            slot = reinterpret_cast<HWND>(lParam);
            PlaceBuddies(hwnd, extras);
            return reinterpret_cast<LRESULT>(previous);
        }
        case TBM_GETBUDDY:
            return reinterpret_cast<LRESULT>(extras.buddies[wParam ? 0 : 1]);
        case WM_WINDOWPOSCHANGED:
            PlaceBuddies(hwnd, extras);
            // Left unanswered on purpose: DefWindowProcA turns this message into WM_SIZE and
            // WM_MOVE.
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace gdisuite::user
