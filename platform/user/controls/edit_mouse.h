// The mouse on an edit control: click and drag select across lines, a double
// click selects a word, the wheel and the scroll bars move the view.
#pragma once

#include <windows.h>

#include "user/controls/edit_state.h"

namespace gdisuite::user {

void HandleEditMouse(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace gdisuite::user
