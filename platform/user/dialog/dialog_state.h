// What the dialog manager keeps for each dialog window, from its creation to WM_NCDESTROY.
#pragma once

#include <windows.h>

#include "user/dialog/dialog_units.h"

namespace gdisuite::user {

struct DialogState {
    DLGPROC proc = nullptr;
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

}  // namespace gdisuite::user
