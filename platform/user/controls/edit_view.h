// Where an edit control shows its text: the format rect, the lines in view,
// the caret's point, scrolling both ways and the character under a point.
#pragma once

#include <windows.h>

#include "user/controls/edit_state.h"
#include "user/controls/scroll_bar_geometry.h"

namespace gdisuite::user {

constexpr int kEditMargin = 1;  // pixels between the border and the text

RECT EditInnerRect(HWND hwnd);
// The default format rect: the inner rect less the margins and scroll bars.
RECT DefaultFormatRect(HWND hwnd);
RECT FormatRect(HWND hwnd, const EditState& state);
int ViewWidth(HWND hwnd, const EditState& state);
int VisibleLines(HWND hwnd, const EditState& state);
// Pixels a line of ES_CENTER or ES_RIGHT text stands in from the format rect's left; 0
// for left-aligned text and for a line as wide as the view or wider.
int LineIndent(HWND hwnd, const EditState& state, int line);

// Lays the text out again after a change of the text, font, size or rect.
void Relayout(HWND hwnd, EditState& state);
// Lines that `text` would take in the control (the check before typing past the last visible line).
int LineCountOf(HWND hwnd, const EditState& state, std::string_view text);

int CaretLine(const EditState& state);
int CaretX(const EditState& state);
// x (client) of `position` on `line`, and the top of `line`.
POINT PointOf(HWND hwnd, const EditState& state, int line, int position);

// After a change: `FollowCaret` scrolls to show the caret (EN_HSCROLL / EN_VSCROLL
// when the view moves); `Stay` keeps a multi-line view where it is (EM_SETSEL, a
// new size or font), only never past the text's end.
enum class ViewChange { FollowCaret, Stay };
void ScrollCaretIntoView(HWND hwnd, EditState& state, ViewChange change = ViewChange::FollowCaret);
void ScrollToLine(HWND hwnd, EditState& state, int topLine);
void ScrollToX(HWND hwnd, EditState& state, int scroll);
// WM_VSCROLL / WM_HSCROLL codes; false for a code that means nothing.
bool ScrollBy(HWND hwnd, EditState& state, bool vertical, int code, int thumbPosition);

// The caret position under a client point; `atLineEnd` tells that it fell past the end of a wrapped line.
int PositionAtPoint(HWND hwnd, const EditState& state, POINT point, bool* atLineEnd = nullptr);

// The scroll bars the control draws inside its border.
RECT ScrollBarRect(HWND hwnd, bool vertical);
ScrollBarGeometry ScrollBarGeometryOf(HWND hwnd, const EditState& state, bool vertical);
int ScrollBarPosition(const EditState& state, bool vertical);

}  // namespace gdisuite::user
