/*
 * Answers the edit messages by reading or changing the control's state. A message is offered first
 * to the line queries, then to the view commands, and last to the switch for selection, limit,
 * undo and read-only; the first that knows it fills in the result. The queries rely on the line
 * table matching the text, so the commands that change the format rect or the tabs lay the lines
 * out again before they move the caret. Tab stops are kept in dialog units and turned into pixels
 * for the current font.
 */
#include "user/controls/edit_messages.h"

#include <algorithm>
#include <string>

#include "user/controls/edit_actions.h"
#include "user/controls/edit_view.h"
#include "user/dialog/dialog_units.h"

namespace gdisuite::user {
namespace {

LRESULT GetLine(const EditState& state, int index, LPARAM lParam) {
    auto* out = reinterpret_cast<char*>(lParam);
    if (!out || index < 0 || index >= state.lines.count()) {
        return 0;
    }
    // The caller puts the buffer's size in its first two bytes, so it has to be read before the
    // text overwrites them. A line of 10 characters with a size of 4 copies 4 and returns 4; no
    // terminating zero is written.
    WORD size = 0;
    std::copy_n(out, sizeof size, reinterpret_cast<char*>(&size));
    const EditLine& line = state.lines.line(index);
    std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(line.length()), size);
    std::copy_n(state.buffer.text().data() + line.start, count, out);
    return static_cast<LRESULT>(count);
}

LRESULT GetSelection(const EditState& state, WPARAM wParam, LPARAM lParam) {
    DWORD start = static_cast<DWORD>(state.buffer.selectionStart());
    DWORD end = static_cast<DWORD>(state.buffer.selectionEnd());
    if (auto* out = reinterpret_cast<DWORD*>(wParam)) {
        *out = start;
    }
    if (auto* out = reinterpret_cast<DWORD*>(lParam)) {
        *out = end;
    }
    // The packed result has 16 bits for each end. A selection from 10 to 70000 returns -1, while
    // the two pointers, where given, still receive the full values.
    return (start > 0xFFFF || end > 0xFFFF) ? -1 : MAKELRESULT(start, end);
}

void SetReadOnly(HWND hwnd, EditState& state, bool readOnly) {
    // The flag in the buffer's rules and the window style are set together so that they agree;
    // painting chooses its background from the flag, which is why the control is redrawn.
    state.buffer.rules().readOnly = readOnly;
    auto style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    style = readOnly ? (style | ES_READONLY) : (style & ~static_cast<DWORD>(ES_READONLY));
    SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(style));
    InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT LineIndex(const EditState& state, int line) {
    // -1 asks for the line with the caret; another index outside the table is answered with -1.
    if (line == -1) line = CaretLine(state);
    return line < 0 || line >= state.lines.count() ? -1 : state.lines.line(line).start;
}

// -1: the characters left unselected on the lines the selection touches.
LRESULT LineLength(const EditState& state, int index) {
    const EditBuffer& buffer = state.buffer;
    const EditLines& lines = state.lines;
    if (index == -1) {
        if (!buffer.hasSelection()) return lines.line(CaretLine(state)).length();
        const EditLine& first = lines.line(lines.lineOf(buffer.selectionStart()));
        const EditLine& last = lines.line(lines.lineOf(buffer.selectionEnd()));
        // With a selection from 3 to 12, a first line starting at 0 and a last line from 10 to 15,
        // this gives 3 + 3 = 6. A selection may end inside a line break, past the line's end, and
        // then the second part counts as 0.
        return (buffer.selectionStart() - first.start) + std::max(0, last.end - buffer.selectionEnd());
    }
    // The index is a character position, not a line number. The position just after the last
    // character is accepted and gives the last line's length.
    if (index < 0 || index > buffer.length()) return 0;
    return lines.line(lines.lineOf(index)).length();
}

LRESULT LineFromChar(const EditState& state, int index) {
    if (index == -1) {
        return state.buffer.hasSelection() ? state.lines.lineOf(state.buffer.selectionStart()) : CaretLine(state);
    }
    // Other negative positions count as 0. One past the text falls on the last line, since the
    // lookup takes the last line starting at or before it.
    return state.lines.lineOf(std::max(0, index));
}

LRESULT PosFromChar(HWND hwnd, const EditState& state, int index) {
    // The position after the last character has no character to point at, so it is refused too.
    if (index < 0 || index >= state.buffer.length()) return -1;
    const POINT at = PointOf(hwnd, state, state.lines.lineOf(index), index);
    return MAKELRESULT(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
}

LRESULT CharFromPos(HWND hwnd, const EditState& state, LPARAM lParam) {
    bool atLineEnd = false;
    const int position = PositionAtPoint(hwnd, state, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &atLineEnd);
    int line = state.lines.lineOf(position);
    // The end of a wrapped line is also the start of the next: the point tells which.
    // The last line's end is no such place, even where it starts.
    if (atLineEnd && line > 0 && state.lines.line(line - 1).wrapped() && state.lines.line(line).start == position) {
        --line;
    }
    return MAKELRESULT(static_cast<WORD>(position), static_cast<WORD>(line));
}

// EM_SCROLL: the lines scrolled in the low word.
LRESULT ScrollCommand(HWND hwnd, EditState& state, int code) {
    if (code != SB_LINEUP && code != SB_LINEDOWN && code != SB_PAGEUP && code != SB_PAGEDOWN) return FALSE;
    const int before = state.topLine;
    ScrollBy(hwnd, state, true, code, 0);
    UpdateCaret(hwnd, state);
    // The distance is taken from the top line before and after, so it tells how far the view
    // really moved. One line up gives 0xFFFF in the low word; the high word is TRUE even when
    // nothing moved.
    return MAKELRESULT(static_cast<WORD>(state.topLine - before), TRUE);
}

LRESULT LineScroll(HWND hwnd, EditState& state, int chars, int lines) {
    ScrollToLine(hwnd, state, state.topLine + lines);
    // Columns are counted in widths of the letter x, as the font's characters may differ in width.
    // With word wrap the horizontal offset is left alone.
    if (!EditStyle::Of(hwnd).wrap) ScrollToX(hwnd, state, state.scroll + chars * state.layout.widthOf('x'));
    UpdateCaret(hwnd, state);
    return TRUE;
}

void SetFormatRect(HWND hwnd, EditState& state, const RECT* rect, bool redraw) {
    if (rect) {
        state.formatRect = *rect;
    } else {
        // Without a rectangle the caller's own one is dropped, so the control goes back to its
        // default.
        state.formatRect.reset();
    }
    // The lines come first, because scrolling to the caret and placing it both depend on where the
    // lines now stand.
    Relayout(hwnd, state);
    ScrollCaretIntoView(hwnd, state, ViewChange::Stay);
    UpdateCaret(hwnd, state);
    if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT SetTabStops(HWND hwnd, EditState& state, int count, const INT* stops) {
    if (count < 0 || (count > 0 && !stops)) return FALSE;
    // The units are copied, so the caller's array is needed just for this call. No stops at all
    // becomes the single distance of 32 units, the form ApplyTabStops reads as evenly spaced.
    state.tabUnits = count == 0 ? std::vector<int>{32} : std::vector<int>(stops, stops + count);
    ApplyTabStops(state);
    Relayout(hwnd, state);
    UpdateCaret(hwnd, state);
    return TRUE;
}

bool HandleLineMessage(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The signed cast keeps -1 as -1, which several of these messages use for the caret or the
    // selection.
    const auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
        case EM_GETLINECOUNT:
            result = state.lines.count();
            return true;
        case EM_LINEINDEX:
            result = LineIndex(state, index);
            return true;
        case EM_LINELENGTH:
            result = LineLength(state, index);
            return true;
        case EM_LINEFROMCHAR:
            result = LineFromChar(state, index);
            return true;
        case EM_GETLINE:
            // A single-line control ignores the index asked for and gives its one line.
            result = GetLine(state, EditStyle::Of(hwnd).multiLine ? index : 0, lParam);
            return true;
        case EM_POSFROMCHAR:
            result = PosFromChar(hwnd, state, index);
            return true;
        case EM_CHARFROMPOS:
            result = CharFromPos(hwnd, state, lParam);
            return true;
        default:
            return false;
    }
}

// The messages only a multi-line control answers; a single-line one answers FALSE.
bool HandleViewMessage(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const bool multiLine = EditStyle::Of(hwnd).multiLine;
    switch (msg) {
        case EM_GETFIRSTVISIBLELINE:
            // A single-line control has no top line; it answers with the character position at its
            // left edge, found from the horizontal scroll.
            result = multiLine ? state.topLine : state.lines.positionAt(0, state.scroll);
            return true;
        case EM_LINESCROLL:
            result = multiLine ? LineScroll(hwnd, state, static_cast<int>(wParam), static_cast<int>(lParam)) : FALSE;
            return true;
        case EM_SCROLL:
            result = multiLine ? ScrollCommand(hwnd, state, static_cast<int>(wParam)) : FALSE;
            return true;
        case EM_SCROLLCARET:
            Refresh(hwnd, state);
            result = TRUE;
            return true;
        case EM_GETRECT:
            if (auto* out = reinterpret_cast<RECT*>(lParam)) {
                *out = FormatRect(hwnd, state);
            }
            result = 0;
            return true;
        case EM_SETRECT:
        case EM_SETRECTNP:
            // The two messages differ in the redraw alone: EM_SETRECTNP leaves painting to the
            // caller.
            if (multiLine) SetFormatRect(hwnd, state, reinterpret_cast<const RECT*>(lParam), msg == EM_SETRECT);
            result = 0;
            return true;
        case EM_SETTABSTOPS:
            result = multiLine
                         ? SetTabStops(hwnd, state, static_cast<int>(wParam), reinterpret_cast<const INT*>(lParam))
                         : FALSE;
            return true;
        case EM_FMTLINES:
            state.softBreaks = multiLine && wParam != 0;
            result = state.softBreaks;
            return true;
        default:
            return false;
    }
}

}  // namespace

void ApplyTabStops(EditState& state) {
    const int baseX = MeasureBaseUnits(state.font).cx;
    // A horizontal dialog unit is a quarter of the base width: 32 units at a base of 6 are 48
    // pixels. The minimum of 1 keeps a zero or negative request from giving a distance that
    // TabStops cannot step by.
    auto pixels = [baseX](int units) { return std::max(1, units * baseX / 4); };
    state.tabs.stops.clear();
    // One value is a distance repeated along the line; several are positions of their own.
    if (state.tabUnits.size() == 1) {
        state.tabs.every = pixels(state.tabUnits.front());
        return;
    }
    for (int units : state.tabUnits) state.tabs.stops.push_back(pixels(units));
    // TabStops::after searches by halves and needs them ascending, whatever order the caller gave.
    std::sort(state.tabs.stops.begin(), state.tabs.stops.end());
    // Past the last stop the default distance goes on.
    state.tabs.every = pixels(32);
}

bool HandleEditMessage(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    EditBuffer& buffer = state.buffer;
    if (HandleLineMessage(hwnd, state, msg, wParam, lParam, result) ||
        HandleViewMessage(hwnd, state, msg, wParam, lParam, result)) {
        return true;
    }
    // Set after the two helpers have declined, so messages below that report nothing return 0, as
    // does an undo with nothing to undo.
    result = 0;
    switch (msg) {
        case EM_GETSEL:
            result = GetSelection(state, wParam, lParam);
            return true;
        case EM_SETSEL:
            buffer.setSelection(static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
            // The column remembered for vertical moves and the mark for the end of a wrapped line
            // belong to the old caret position.
            state.goalX.reset();
            state.caretAtLineEnd = false;
            // A multi-line view stays: EM_SCROLLCARET brings the caret into it.
            Refresh(hwnd, state, ViewChange::Stay);
            return true;
        case EM_REPLACESEL: {
            // The text is copied before the edit starts, so the change does not read the caller's
            // memory while it runs.
            std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            Modify(hwnd, state, [&text, wParam](EditBuffer& b) { return b.replaceSelection(text, wParam != 0); });
            return true;
        }
        case EM_LIMITTEXT:
            buffer.setLimit(static_cast<int>(wParam));
            return true;
        case EM_GETLIMITTEXT:
            result = buffer.limit();
            return true;
        case EM_GETMODIFY:
            result = buffer.modified();
            return true;
        case EM_SETMODIFY:
            buffer.setModified(wParam != 0);
            return true;
        case EM_CANUNDO:
            result = buffer.canUndo();
            return true;
        case EM_UNDO:
        case WM_UNDO:
            if (buffer.canUndo()) {
                Undo(hwnd, state);
                result = TRUE;
            }
            return true;
        case EM_SETREADONLY:
            SetReadOnly(hwnd, state, wParam != 0);
            result = TRUE;
            return true;
        default:
            return false;
    }
}

}  // namespace gdisuite::user
