// WM_PAINT of an edit control: the lines in view, the selection, and the
// scroll bars of a multi-line control.
#pragma once

#include <windows.h>

#include "user/controls/edit_state.h"

namespace gdisuite::user {

void PaintEdit(HWND hwnd, EditState& state);

}  // namespace gdisuite::user
