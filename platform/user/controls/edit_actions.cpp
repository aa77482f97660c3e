/*
 * Carries out an edit control's clipboard, undo and caret actions on its EditBuffer and then
 * brings the window back in step. Changes of text go through Modify, which saves the old text,
 * runs the edit and hands both to Apply; Apply compares the texts, notifies the parent and calls
 * Refresh. Caret moves call Refresh directly, so they send the parent no change notification.
 */
#include "user/controls/edit_actions.h"

#include "user/controls/clipboard_text.h"
#include "user/controls/control_support.h"
#include "user/controls/edit_view.h"

namespace gdisuite::user {
namespace {

// Keeps the window manager's copy of the text (GetWindowText) the same as ours.
void StoreWindowText(HWND hwnd, const EditState& state) {
    DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state.buffer.text().c_str()));
}

}  // namespace

void UpdateCaret(HWND hwnd, const EditState& state) {
    if (!state.focused) {
        return;
    }
    const POINT at = PointOf(hwnd, state, CaretLine(state), state.buffer.caret());
    SetCaretPos(at.x, at.y);
}

void Refresh(HWND hwnd, EditState& state, ViewChange change) {
    Relayout(hwnd, state);
    ScrollCaretIntoView(hwnd, state, change);
    UpdateCaret(hwnd, state);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void Apply(HWND hwnd, EditState& state, const std::string& before, EditResult result) {
    // The comparison decides, not `result`: pasting "a" over a selected "a" reports Changed but
    // sends neither EN_UPDATE nor EN_CHANGE. EN_MAXTEXT depends on `result` alone.
    bool changed = state.buffer.text() != before;
    if (changed) {
        StoreWindowText(hwnd, state);
        NotifyParent(hwnd, EN_UPDATE);
    }
    Refresh(hwnd, state);
    if (changed) {
        NotifyParent(hwnd, EN_CHANGE);
    }
    if (result == EditResult::Truncated) {
        NotifyParent(hwnd, EN_MAXTEXT);
    }
}

void Copy(HWND hwnd, const EditState& state) {
    if (!EditStyle::Of(hwnd).password && state.buffer.hasSelection()) {
        PutClipboardText(hwnd, state.buffer.selectedText());
    }
}

void Cut(HWND hwnd, EditState& state) {
    // Copy skips a password control without a word, so going on would delete text that never
    // reached the clipboard.
    if (EditStyle::Of(hwnd).password || state.buffer.rules().readOnly) {
        return;
    }
    Copy(hwnd, state);
    Modify(hwnd, state, [](EditBuffer& buffer) { return buffer.clearSelection(); });
}

void Paste(HWND hwnd, EditState& state) {
    if (state.buffer.rules().readOnly) {
        MessageBeep(0);
        return;
    }
    std::optional<std::string> text = ClipboardText(hwnd);
    if (!text) {
        return;
    }
    // A single-line control takes the first line only.
    std::string pasted = EditStyle::Of(hwnd).multiLine ? *text : text->substr(0, text->find_first_of("\r\n"));
    // One wrong character refuses the whole paste: "12a" leaves text and selection as they were.
    if (state.buffer.rules().numbersOnly && pasted.find_first_not_of("0123456789") != std::string::npos) {
        MessageBeep(0);
        return;
    }
    Modify(hwnd, state, [&pasted](EditBuffer& buffer) { return buffer.replaceSelection(pasted); });
}

void Undo(HWND hwnd, EditState& state) {
    Modify(hwnd, state, [](EditBuffer& buffer) { return buffer.undo() ? EditResult::Changed : EditResult::Unchanged; });
}

void MoveCaret(HWND hwnd, EditState& state, int position, bool extend, bool keepGoal, bool atLineEnd) {
    state.buffer.moveCaret(position, extend);
    state.caretAtLineEnd = atLineEnd;
    // A sideways move drops the remembered x, so the next Up or Down starts from the new place.
    if (!keepGoal) state.goalX.reset();
    Refresh(hwnd, state);
}

}  // namespace gdisuite::user
