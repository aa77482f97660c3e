/*
 * Turns key and character messages into caret moves and edits. Key-down messages handle movement,
 * deletion and the clipboard shortcuts; character messages insert text and drop the control
 * characters that those same keys also produce. Both go through MoveCaret, Modify or the clipboard
 * actions, which refresh the window and notify the parent. EditDialogCode tells the dialog manager
 * which keys the control wants for itself.
 */
#include "user/controls/edit_keys.h"

#include <algorithm>

#include "user/controls/control_support.h"
#include "user/controls/edit_actions.h"
#include "user/controls/edit_view.h"

namespace gdisuite::user {
namespace {

// Returns false for a key it does not know, so that Ctrl with an arrow, Home or End goes on to the
// caller's switch.
bool HandleControlKey(HWND hwnd, EditState& state, WPARAM key) {
    switch (key) {
        case 'C':
        case VK_INSERT:
            Copy(hwnd, state);
            return true;
        case 'X':
            Cut(hwnd, state);
            return true;
        case 'V':
            Paste(hwnd, state);
            return true;
        case 'A':
            state.buffer.selectAll();
            Refresh(hwnd, state);
            return true;
        case 'Z':
            Undo(hwnd, state);
            return true;
        default:
            return false;
    }
}

// Up, Down, PageUp and PageDown: `lines` lines away at the x the caret aims for.
void MoveByLines(HWND hwnd, EditState& state, int lines, bool extend) {
    const int from = CaretLine(state);
    const int to = std::clamp(from + lines, 0, state.lines.count() - 1);
    // The goal is where the caret shows, so aligned lines of other widths keep it in place.
    if (!state.goalX) state.goalX = CaretX(state) + LineIndent(hwnd, state, from);
    // The goal counts from the view, positionAt from the start of the line, so the indent comes
    // off: goal 50 and indent 20 look up x 30.
    const int position = state.lines.positionAt(to, *state.goalX - LineIndent(hwnd, state, to));
    const EditLine& line = state.lines.line(to);
    // The end of a wrapped line is the same offset as the start of the next one; the last argument
    // keeps the caret on the upper line. `true` before it saves the goal x for the next step.
    MoveCaret(hwnd, state, position, extend, true, line.wrapped() && position == line.end);
}

void MoveToLineEdge(HWND hwnd, EditState& state, bool end, bool whole, bool extend) {
    if (whole) {
        MoveCaret(hwnd, state, end ? state.buffer.length() : 0, extend);
        return;
    }
    // The caret's own line counts, so on a wrapped text Home and End stop at the edges of the
    // visible row.
    const EditLine& line = state.lines.line(CaretLine(state));
    MoveCaret(hwnd, state, end ? line.end : line.start, extend, false, end && line.wrapped());
}

void Page(HWND hwnd, EditState& state, int direction, bool extend) {
    const int page = VisibleLines(hwnd, state);
    ScrollToLine(hwnd, state, state.topLine + direction * page);
    MoveByLines(hwnd, state, direction * page, extend);
}

}  // namespace

void HandleEditKeyDown(HWND hwnd, EditState& state, WPARAM key) {
    bool shift = KeyDown(VK_SHIFT);
    bool ctrl = KeyDown(VK_CONTROL);
    EditBuffer& buffer = state.buffer;
    const bool multiLine = EditStyle::Of(hwnd).multiLine;
    // Ctrl shortcuts go first, so Ctrl+Insert copies before VK_INSERT below can be taken for a
    // paste.
    if (ctrl && HandleControlKey(hwnd, state, key)) {
        return;
    }
    switch (key) {
        case VK_LEFT:
            // Without Shift a selection collapses to its near edge and the caret takes no further
            // step, even with Ctrl.
            if (buffer.hasSelection() && !shift) {
                MoveCaret(hwnd, state, buffer.selectionStart(), false);
            } else {
                MoveCaret(hwnd, state, ctrl ? buffer.previousWord(buffer.caret()) : buffer.previousChar(buffer.caret()),
                          shift);
            }
            break;
        case VK_RIGHT:
            if (buffer.hasSelection() && !shift) {
                MoveCaret(hwnd, state, buffer.selectionEnd(), false);
            } else {
                MoveCaret(hwnd, state, ctrl ? buffer.nextWord(buffer.caret()) : buffer.nextChar(buffer.caret()), shift);
            }
            break;
        case VK_UP:
        case VK_DOWN:
            if (multiLine) MoveByLines(hwnd, state, key == VK_UP ? -1 : 1, shift);
            break;
        case VK_PRIOR:
        case VK_NEXT:
            if (multiLine) Page(hwnd, state, key == VK_PRIOR ? -1 : 1, shift);
            break;
        case VK_HOME:
        case VK_END:
            // A single-line control has one line, so Home and End go to the ends of the whole text
            // there.
            MoveToLineEdge(hwnd, state, key == VK_END, ctrl || !multiLine, shift);
            break;
        case VK_DELETE:
            if (shift) {
                Cut(hwnd, state);
            } else {
                Modify(hwnd, state, [](EditBuffer& b) { return b.deleteForward(); });
            }
            break;
        case VK_BACK:
            Modify(hwnd, state, [](EditBuffer& b) { return b.deleteBackward(); });
            break;
        case VK_INSERT:
            if (shift) {
                Paste(hwnd, state);
            }
            break;
        default:
            break;
    }
}

void HandleEditChar(HWND hwnd, EditState& state, WPARAM wParam) {
    auto ch = static_cast<unsigned char>(wParam);
    const EditRules& rules = state.buffer.rules();
    // Enter (13) and Ctrl+Enter (10) break the line of a multi-line control.
    if ((ch == '\r' || ch == '\n') && EditStyle::Of(hwnd).multiLine) {
        if (rules.readOnly || rules.numbersOnly) {
            MessageBeep(0);
            return;
        }
        Modify(hwnd, state, [](EditBuffer& buffer) { return buffer.replaceSelection("\r\n"); });
        return;
    }
    // Control characters come with their keys (handled on WM_KEYDOWN); a tab goes in.
    if ((ch < ' ' && ch != '\t') || ch == 0x7F || (KeyDown(VK_CONTROL) && !KeyDown(VK_MENU))) {
        // Ctrl together with Alt is let through because AltGr characters arrive that way.
        // Backspace ends here too, as VK_BACK has already deleted.
        return;
    }
    // typeChar refuses the same input but only returns Unchanged; testing here first allows the
    // beep.
    bool refused = rules.readOnly || (rules.numbersOnly && !(ch >= '0' && ch <= '9'));
    if (refused) {
        MessageBeep(0);
        return;
    }
    // Each message brings one byte, so a UTF-8 letter takes several calls; typeChar maps its case
    // once the last byte is in.
    Modify(hwnd, state, [ch](EditBuffer& buffer) { return buffer.typeChar(static_cast<char>(ch)); });
}

LRESULT EditDialogCode(HWND hwnd, const MSG* msg) {
    constexpr LRESULT kSingleLine = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const EditStyle style = EditStyle::Of(hwnd);
    if (!style.multiLine) {
        return kSingleLine;
    }
    // A multi-line control takes every key but those that work the dialog:
    // Tab, Escape, and Enter unless ES_WANTRETURN (Ctrl+Enter always breaks the line).
    if (msg && msg->message == WM_KEYDOWN) {
        const bool dialogKey = msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE ||
                               (msg->wParam == VK_RETURN && !style.wantReturn && !KeyDown(VK_CONTROL));
        // Without DLGC_WANTALLKEYS in the answer the dialog manager handles the key itself, so Tab
        // moves on and Escape cancels.
        if (dialogKey) return kSingleLine;
    }
    return kSingleLine | DLGC_WANTALLKEYS;
}

}  // namespace gdisuite::user
