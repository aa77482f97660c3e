// IsDialogMessage of either form: a message the dialog does not take for its
// keyboard interface is dispatched in the form it was read in.
#pragma once

#include <windows.h>

namespace gdisuite::user {

BOOL DialogMessageIn(HWND dialog, LPMSG msg, bool wide);

}  // namespace gdisuite::user
