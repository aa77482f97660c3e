// Focus inside a dialog: moving it the way the keyboard does, and the default
// push button look that follows it.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// Focuses a control of `dialog` as Tab does: an edit gets its whole text selected.
void SetDialogFocus(HWND dialog, HWND control);

// Called by a control that got the focus: if its parent is a dialog, the focused
// push button shows the default look, otherwise the dialog's default button does.
void NoteDialogFocus(HWND control);

// The child of `dialog` that holds `hwnd` (hwnd itself or one of its ancestors).
HWND DialogChildOf(HWND dialog, HWND hwnd);

}  // namespace gdisuite::user
