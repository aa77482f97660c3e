/*
 * Turns an edit control's window, styles and state into places on screen: rectangles, line
 * numbers, caret points and scroll positions. The rectangles build on one another, from the client
 * area less the border, past the scroll bars, to the format rect, whose width then decides
 * wrapping, indents and scroll limits. Laying out fills state.lines, which the caret, hit-test and
 * scroll functions read, so Relayout has to run before them once the text, font or size has
 * changed. The vertical position counts whole lines in topLine, the horizontal one counts pixels
 * in scroll.
 */
#include "user/controls/edit_view.h"

#include <algorithm>

#include "user/controls/control_support.h"

namespace gdisuite::user {

// multiLine and the scroll bar flags are set first because later fields derive from them. A
// multi-line control with WS_HSCROLL scrolls sideways even without ES_AUTOHSCROLL, and so doesn't
// wrap.
EditStyle EditStyle::Of(HWND hwnd) {
    const auto style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    EditStyle s;
    s.multiLine = (style & ES_MULTILINE) != 0;
    s.vScrollBar = s.multiLine && (style & WS_VSCROLL);
    s.hScrollBar = s.multiLine && (style & WS_HSCROLL);
    s.autoHScroll = (style & ES_AUTOHSCROLL) || s.hScrollBar;
    s.autoVScroll = s.multiLine && ((style & ES_AUTOVSCROLL) || s.vScrollBar);
    s.wrap = s.multiLine && !s.autoHScroll;
    s.wantReturn = (style & ES_WANTRETURN) != 0;
    s.password = !s.multiLine && (style & ES_PASSWORD);
    // ES_RIGHT is tested first, so it wins when both alignment bits are set.
    s.align = (style & ES_RIGHT) ? Align::Right : (style & ES_CENTER) ? Align::Center : Align::Left;
    return s;
}

// One star stands for each char, so a position in the displayed text is also a position in the
// buffer: "abc" gives "***".
std::string Displayed(HWND hwnd, std::string_view text) {
    constexpr char kPasswordChar = '*';
    return EditStyle::Of(hwnd).password ? std::string(text.size(), kPasswordChar) : std::string(text);
}

RECT EditInnerRect(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    int border = OwnBorderWidth(hwnd);
    InflateRect(&client, -border, -border);
    return client;
}

RECT ScrollBarRect(HWND hwnd, bool vertical) {
    const EditStyle style = EditStyle::Of(hwnd);
    RECT inner = EditInnerRect(hwnd);
    const int breadth = GetSystemMetrics(vertical ? SM_CXVSCROLL : SM_CYHSCROLL);
    if (vertical) {
        // The max keeps the bar inside a control narrower than the bar itself.
        inner.left = std::max(inner.left, inner.right - breadth);
        // With both bars present, each stops short of the corner where they would meet.
        if (style.hScrollBar) inner.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    } else {
        inner.top = std::max(inner.top, inner.bottom - breadth);
        if (style.vScrollBar) inner.right -= GetSystemMetrics(SM_CXVSCROLL);
    }
    return inner;
}

RECT DefaultFormatRect(HWND hwnd) {
    const EditStyle style = EditStyle::Of(hwnd);
    RECT rect = EditInnerRect(hwnd);
    if (style.vScrollBar) rect.right = ScrollBarRect(hwnd, true).left;
    if (style.hScrollBar) rect.bottom = ScrollBarRect(hwnd, false).top;
    rect.left += kEditMargin;
    rect.right -= kEditMargin;
    // The bottom takes no margin, so VisibleLines has all the height down to the border or the
    // horizontal bar.
    rect.top += kEditMargin;
    return rect;
}

// A single-line control ignores a stored formatRect.
RECT FormatRect(HWND hwnd, const EditState& state) {
    return state.formatRect && EditStyle::Of(hwnd).multiLine ? *state.formatRect : DefaultFormatRect(hwnd);
}

int ViewWidth(HWND hwnd, const EditState& state) {
    RECT rect = FormatRect(hwnd, state);
    return std::max(0, static_cast<int>(rect.right - rect.left));
}

// In a view 100 pixels wide, a line of 60 leaves 40: right alignment stands in 40, centring 20.
int LineIndent(HWND hwnd, const EditState& state, int line) {
    const EditStyle::Align align = EditStyle::Of(hwnd).align;
    const int room = ViewWidth(hwnd, state) - state.lines.line(line).width;
    if (align == EditStyle::Align::Left || room <= 0) return 0;
    return align == EditStyle::Align::Right ? room : room / 2;
}

// Counts whole lines only: 45 pixels at a cell height of 13 give 3. The result is at least 1, so a
// page step always moves.
int VisibleLines(HWND hwnd, const EditState& state) {
    RECT rect = FormatRect(hwnd, state);
    return std::max(1, static_cast<int>(rect.bottom - rect.top) / std::max(1, state.cellHeight));
}

namespace {

void LayOut(HWND hwnd, const EditState& state, EditLines& lines, std::string_view text) {
    const EditStyle style = EditStyle::Of(hwnd);
    // 0 is passed for no wrapping, so a wrapping control without any width passes 1 instead.
    const int wrapWidth = style.wrap ? std::max(1, ViewWidth(hwnd, state)) : 0;
    lines.layout(Displayed(hwnd, text), state.layout, state.tabs, style.multiLine, wrapWidth);
}

}  // namespace

void Relayout(HWND hwnd, EditState& state) {
    LayOut(hwnd, state, state.lines, state.buffer.text());
}

// Lays out into a local EditLines with the control's own settings, so the lines on show stay
// untouched.
int LineCountOf(HWND hwnd, const EditState& state, std::string_view text) {
    EditLines lines;
    LayOut(hwnd, state, lines, text);
    return lines.count();
}

int CaretLine(const EditState& state) {
    const int caret = state.buffer.caret();
    const int line = state.lines.lineOf(caret);
    const bool wrappedBefore = line > 0 && state.lines.line(line - 1).wrapped();
    return state.caretAtLineEnd && wrappedBefore && state.lines.line(line).start == caret ? line - 1 : line;
}

int CaretX(const EditState& state) {
    return state.lines.xOf(CaretLine(state), state.buffer.caret());
}

POINT PointOf(HWND hwnd, const EditState& state, int line, int position) {
    RECT rect = FormatRect(hwnd, state);
    return {rect.left + LineIndent(hwnd, state, line) + state.lines.xOf(line, position) - state.scroll,
            rect.top + (line - state.topLine) * state.cellHeight};
}

void ScrollToLine(HWND hwnd, EditState& state, int topLine) {
    // With 20 lines and 6 visible the top line is at most 14.
    const int most = std::max(0, state.lines.count() - VisibleLines(hwnd, state));
    const int top = std::clamp(topLine, 0, most);
    if (top == state.topLine) return;
    NotifyParent(hwnd, EN_VSCROLL);
    state.topLine = top;
    InvalidateRect(hwnd, nullptr, FALSE);
}

void ScrollToX(HWND hwnd, EditState& state, int scroll) {
    // One pixel of the view is held back: text 300 wide in a view of 100 scrolls to 201 at most,
    // leaving a free column after the text for the caret.
    const int most = std::max(0, state.lines.widest() - std::max(1, ViewWidth(hwnd, state) - 1));
    const int x = std::clamp(scroll, 0, most);
    if (x == state.scroll) return;
    if (EditStyle::Of(hwnd).multiLine) NotifyParent(hwnd, EN_HSCROLL);
    state.scroll = x;
    InvalidateRect(hwnd, nullptr, FALSE);
}

void ScrollCaretIntoView(HWND hwnd, EditState& state, ViewChange change) {
    const EditStyle style = EditStyle::Of(hwnd);
    if (style.multiLine && change == ViewChange::Stay) {
        // Passing the current position only clamps it, and does nothing if it is still in range.
        ScrollToLine(hwnd, state, state.topLine);
        if (style.wrap) state.scroll = 0;
        ScrollToX(hwnd, state, state.scroll);
        return;
    }
    if (style.multiLine) {
        const int line = CaretLine(state);
        const int visible = VisibleLines(hwnd, state);
        if (line < state.topLine) {
            ScrollToLine(hwnd, state, line);
        } else if (line >= state.topLine + visible) {
            ScrollToLine(hwnd, state, line - visible + 1);
        }
        // The view never stays beyond the text's end after lines went away.
        ScrollToLine(hwnd, state, state.topLine);
    }
    if (!style.autoHScroll) {
        state.scroll = 0;
        return;
    }
    const int scroll = KeepCaretVisible(state.scroll, CaretX(state), state.lines.widest(), ViewWidth(hwnd, state));
    if (style.multiLine) {
        ScrollToX(hwnd, state, scroll);
    } else {
        // A single-line control takes the new offset here with no notification and no repaint
        // request.
        state.scroll = scroll;
    }
}

int ScrollBarPosition(const EditState& state, bool vertical) {
    return vertical ? state.topLine : state.scroll;
}

ScrollBarGeometry ScrollBarGeometryOf(HWND hwnd, const EditState& state, bool vertical) {
    RECT bar = ScrollBarRect(hwnd, vertical);
    if (vertical) {
        return ScrollBarGeometry::Make(bar.bottom - bar.top, bar.right - bar.left, 0,
                                       std::max(0, state.lines.count() - 1), VisibleLines(hwnd, state));
    }
    return ScrollBarGeometry::Make(bar.right - bar.left, bar.bottom - bar.top, 0, std::max(0, state.lines.widest()),
                                   std::max(1, ViewWidth(hwnd, state)));
}

bool ScrollBy(HWND hwnd, EditState& state, bool vertical, int code, int thumbPosition) {
    const int line = vertical ? 1 : std::max(1, state.layout.widthOf('x'));
    // A horizontal page is three quarters of the view, so some of the old text stays in sight: 200
    // pixels move 150.
    const int page = vertical ? VisibleLines(hwnd, state) : std::max(1, ViewWidth(hwnd, state) * 3 / 4);
    const int at = ScrollBarPosition(state, vertical);
    // The target may lie out of range, as SB_BOTTOM's does, because ScrollToLine and ScrollToX
    // clamp it.
    int target = at;
    switch (code) {
        case SB_LINEUP:
            target = at - line;
            break;
        case SB_LINEDOWN:
            target = at + line;
            break;
        case SB_PAGEUP:
            target = at - page;
            break;
        case SB_PAGEDOWN:
            target = at + page;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            target = thumbPosition;
            break;
        case SB_TOP:
            target = 0;
            break;
        case SB_BOTTOM:
            target = vertical ? state.lines.count() : state.lines.widest();
            break;
        case SB_ENDSCROLL:
            return true;
        default:
            return false;
    }
    if (vertical) {
        ScrollToLine(hwnd, state, target);
    } else {
        ScrollToX(hwnd, state, target);
    }
    return true;
}

int PositionAtPoint(HWND hwnd, const EditState& state, POINT point, bool* atLineEnd) {
    RECT rect = FormatRect(hwnd, state);
    // Points above the rect need their own case, since -5 / 13 truncates to row 0 and not to the
    // line above.
    const int row = point.y < rect.top ? -1 : (point.y - rect.top) / std::max(1, state.cellHeight);
    const int line = std::clamp(state.topLine + row, 0, state.lines.count() - 1);
    const int x = point.x - rect.left - LineIndent(hwnd, state, line) + state.scroll;
    const int position = state.lines.positionAt(line, x);
    if (atLineEnd) *atLineEnd = state.lines.line(line).wrapped() && position == state.lines.line(line).end;
    return position;
}

}  // namespace gdisuite::user
