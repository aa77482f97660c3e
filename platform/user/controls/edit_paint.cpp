/*
 * Paints the whole control: border, background, scroll bars, then the visible lines. Each line is
 * cut into unselected and selected runs, and each run is cut again at tabs, with x positions read
 * from the laid-out lines rather than measured while drawing. Positions in the displayed text are
 * used as positions in those lines, so the two must match byte for byte. The text colour set up in
 * the device context carries from line to line.
 */
#include "user/controls/edit_paint.h"

#include <algorithm>
#include <string>

#include "user/controls/control_support.h"
#include "user/controls/edit_view.h"
#include "user/controls/scroll_bar_painter.h"

namespace gdisuite::user {
namespace {

// What the drawing of one line needs. It refers to the state and the displayed text without owning
// them, so it must not outlive the paint call that builds it.
struct LineDrawing {
    HDC hdc;
    const EditState& state;
    const std::string& shown;
    int line;
    int left;  // client x of the line's start
    int top;
    bool expandTabs;
};

// The characters [from, to) of the line; a multi-line control leaves its tabs as space.
void DrawRun(const LineDrawing& d, int from, int to) {
    while (from < to) {
        int end = to;
        if (d.expandTabs) {
            // The text is drawn in pieces between tabs, each at its own x, so the tab's width
            // shows as a gap. For "ab", a tab and "cd", the pieces are bytes 0 to 2 and 3 to 5.
            const auto tab = d.shown.find('\t', static_cast<std::size_t>(from));
            end = tab == std::string::npos ? to : std::min(to, static_cast<int>(tab));
        }
        if (end > from) {
            TextOutA(d.hdc, d.left + d.state.lines.xOf(d.line, from), d.top, d.shown.c_str() + from, end - from);
        }
        from = end == to ? to : end + 1;
    }
}

void DrawLine(const LineDrawing& d, int selectionStart, int selectionEnd) {
    const EditLine& line = d.state.lines.line(d.line);
    // Clamping makes one rule fit all cases: on a line from 10 to 20, a selection from 5 to 12
    // becomes 10 to 12, and one from 30 to 40 becomes empty at 20, so the first run draws the full
    // line.
    const int start = std::clamp(selectionStart, line.start, line.end);
    const int end = std::clamp(selectionEnd, line.start, line.end);
    const COLORREF normal = GetTextColor(d.hdc);
    DrawRun(d, line.start, start);
    DrawRun(d, end, line.end);
    if (end > start) {
        RECT highlight{d.left + d.state.lines.xOf(d.line, start), d.top, d.left + d.state.lines.xOf(d.line, end),
                       d.top + d.state.cellHeight};
        FillRect(d.hdc, &highlight, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(d.hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        DrawRun(d, start, end);
        // The next lines draw with this colour, so it has to be put back.
        SetTextColor(d.hdc, normal);
    }
}

void PaintScrollBars(HWND hwnd, HDC hdc, const EditState& state) {
    const EditStyle style = EditStyle::Of(hwnd);
    for (bool vertical : {true, false}) {
        if (!(vertical ? style.vScrollBar : style.hScrollBar)) continue;
        ScrollBarLook look;
        look.vertical = vertical;
        look.enabled = IsWindowEnabled(hwnd) != FALSE;
        look.position = ScrollBarPosition(state, vertical);
        // The state holds one pressed part for both bars; the direction tells which of them shows
        // it.
        look.pressed = state.pressedVertical == vertical ? state.pressedPart : ScrollPart::None;
        PaintScrollBar(hdc, ScrollBarRect(hwnd, vertical), ScrollBarGeometryOf(hwnd, state, vertical), look);
    }
    if (style.vScrollBar && style.hScrollBar) {
        const RECT inner = EditInnerRect(hwnd);
        // Where both bars are present, neither covers the square between their ends, so it is
        // filled here.
        RECT corner{ScrollBarRect(hwnd, true).left, ScrollBarRect(hwnd, false).top, inner.right, inner.bottom};
        FillRect(hdc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
}

// Where the text may draw: the client area, less a multi-line control's scroll bars.
RECT TextArea(HWND hwnd, const RECT& client) {
    const EditStyle style = EditStyle::Of(hwnd);
    RECT area = client;
    if (style.vScrollBar) area.right = ScrollBarRect(hwnd, true).left;
    if (style.hScrollBar) area.bottom = ScrollBarRect(hwnd, false).top;
    return area;
}

}  // namespace

void PaintEdit(HWND hwnd, EditState& state) {
    // Hiding the caret is counted, so each way out of this function needs its matching ShowCaret,
    // including the early return.
    HideCaret(hwnd);
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        ShowCaret(hwnd);
        return;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    DrawOwnBorder(hwnd, hdc, client);
    bool enabled = IsWindowEnabled(hwnd) != FALSE;
    bool readOnly = state.buffer.rules().readOnly;
    HBRUSH brush = ControlBrush(hwnd, hdc, readOnly || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    FillRect(hdc, &client, brush);
    if (!enabled) {
        // Set after the brush was asked for, so that grey replaces a text colour chosen during
        // that request.
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    PaintScrollBars(hwnd, hdc, state);
    const RECT area = TextArea(hwnd, client);
    // The clip comes after the scroll bars are painted, as it would cut them off; from here on
    // long lines cannot draw over them.
    IntersectClipRect(hdc, area.left, area.top, area.right, area.bottom);
    HGDIOBJ oldFont = SelectObject(hdc, FontOrSystem(state.font));
    // Text with an opaque background would paint over the highlight behind it.
    SetBkMode(hdc, TRANSPARENT);

    const EditStyle style = EditStyle::Of(hwnd);
    const RECT rect = FormatRect(hwnd, state);
    const std::string shown = Displayed(hwnd, state.buffer.text());
    const bool showSelection = state.buffer.hasSelection() &&
                               (state.focused || (static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & ES_NOHIDESEL));
    // A hidden selection is passed on as 0 to 0, which DrawLine turns into a single normal run.
    const int start = showSelection ? state.buffer.selectionStart() : 0;
    const int end = showSelection ? state.buffer.selectionEnd() : 0;
    for (int line = state.topLine; line < state.lines.count(); ++line) {
        const int top = rect.top + (line - state.topLine) * state.cellHeight;
        if (top >= area.bottom) break;
        const int left = rect.left + LineIndent(hwnd, state, line) - state.scroll;
        DrawLine({hdc, state, shown, line, left, top, style.multiLine}, start, end);
    }
    // The font belongs to the state or the system, so it must be out of the device context before
    // painting ends.
    SelectObject(hdc, oldFont);
    EndPaint(hwnd, &ps);
    ShowCaret(hwnd);
}

}  // namespace gdisuite::user
