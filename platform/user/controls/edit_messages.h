// The EM_ messages of an edit control: the selection, the limit, undo, and
// the lines, the view and the format rect of a multi-line control.
#pragma once

#include <windows.h>

#include "user/controls/edit_state.h"

namespace gdisuite::user {

// True with `result` when `msg` is one of them.
bool HandleEditMessage(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Tab stops in pixels from the dialog units asked for, in the control's font.
void ApplyTabStops(EditState& state);

}  // namespace gdisuite::user
