// Which window owns the framework's message boxes and modal dialogs.
#pragma once

#include <windows.h>

namespace gdisuite::framework {

// The given window's top-level window; without one, the main window, or the
// modal box it has open (so a message box from a dialog is owned by the dialog).
HWND MessageOwner(HWND hWndPreferred);

}  // namespace gdisuite::framework
