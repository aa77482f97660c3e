// Keyboard focus, the active window and mouse capture.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// When a window is hidden, disabled or destroyed: the focus leaves it (to its
// parent, or nowhere), capture is released, and if it was the active window
// another one (its owner first) becomes active.
void MoveFocusAwayFrom(HWND hwnd);

// A window being disabled loses the focus and the capture (activation stays).
void ReleaseInputOf(HWND hwnd);

// Activation through the display (the window manager gave or took the focus).
void ActivateFromDriver(HWND topLevel);
void DeactivateFromDriver(HWND topLevel);

// The window that keyboard input goes to: the focus, or the active window.
HWND KeyboardTarget(bool* toActive);

// Activates hwnd's top-level window, as a click does (WA_CLICKACTIVE).
void ActivateByClick(HWND topLevel);

}  // namespace gdisuite::user
