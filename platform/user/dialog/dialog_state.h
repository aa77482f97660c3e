// What the dialog manager keeps for each dialog window, from its creation to WM_NCDESTROY.
#pragma once

#include <windows.h>

#include "user/dialog/dialog_units.h"

namespace gdisuite::user {

struct DialogState {
    DLGPROC proc = nullptr;
    bool wide = false;  // made by a W call: the procedure takes the W form of messages with text
    HINSTANCE instance = nullptr;
    HFONT font = nullptr;       // WM_GETFONT
    HFONT ownedFont = nullptr;  // made from the template; deleted with the dialog
    DialogBaseUnits units;
    int defaultId = IDOK;  // DM_GETDEFID; the template's BS_DEFPUSHBUTTON
    bool hasDefaultId = false;
    HWND savedFocus = nullptr;  // the control that gets the focus back on activation
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
};

// The state of a dialog window, or nullptr for any other window.
DialogState* FindDialog(HWND hwnd);
DialogState& AddDialog(HWND hwnd);
void RemoveDialog(HWND hwnd);

// DefDlgProcA (`wide` false) and DefDlgProcW: the dialog procedure first, in the
// form it takes, then the dialog manager's own handling.
LRESULT DialogWindowProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam, bool wide);

}  // namespace gdisuite::user
