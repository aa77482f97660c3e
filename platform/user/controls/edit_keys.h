// The keyboard of an edit control: caret movement by character, word, line
// and page, the selection with Shift, deletion, the clipboard keys and typing.
#pragma once

#include <windows.h>

#include "user/controls/edit_state.h"

namespace gdisuite::user {

void HandleEditKeyDown(HWND hwnd, EditState& state, WPARAM key);
void HandleEditChar(HWND hwnd, EditState& state, WPARAM wParam);

// WM_GETDLGCODE: what the control takes from a dialog's keyboard, for `msg` (may be null).
LRESULT EditDialogCode(HWND hwnd, const MSG* msg);

}  // namespace gdisuite::user
