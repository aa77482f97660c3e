// The edits an edit control makes on behalf of keys, the mouse and messages,
// each followed by the redraw and the notifications that go with it.
#pragma once

#include <windows.h>

#include <string>

#include "user/controls/edit_state.h"
#include "user/controls/edit_view.h"

namespace gdisuite::user {

// After any change: the layout, the scroll that shows the caret, the caret and a redraw.
void Refresh(HWND hwnd, EditState& state, ViewChange change = ViewChange::FollowCaret);
void UpdateCaret(HWND hwnd, const EditState& state);

// EN_UPDATE, EN_CHANGE and EN_MAXTEXT for a change from `before`.
void Apply(HWND hwnd, EditState& state, const std::string& before, EditResult result);

template <typename Edit>
void Modify(HWND hwnd, EditState& state, Edit edit) {
    std::string before = state.buffer.text();
    EditResult result = edit(state.buffer);
    state.goalX.reset();
    state.caretAtLineEnd = false;
    Apply(hwnd, state, before, result);
}

void Copy(HWND hwnd, const EditState& state);
void Cut(HWND hwnd, EditState& state);
void Paste(HWND hwnd, EditState& state);
void Undo(HWND hwnd, EditState& state);

// Moves the caret (`extend`: the selection grows); `keepGoal` keeps the x that Up and Down aim for.
void MoveCaret(HWND hwnd, EditState& state, int position, bool extend, bool keepGoal = false, bool atLineEnd = false);

}  // namespace gdisuite::user
