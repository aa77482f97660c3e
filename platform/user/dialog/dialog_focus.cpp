/*
 * Moves the keyboard focus within a dialog and keeps one button looking like the default.
 * SetDialogFocus gives a control the focus; NoteDialogFocus, run on the control that has it,
 * records it in the dialog's DialogState and chooses the button that ShowDefaultLook marks. Button
 * roles come from WM_GETDLGCODE replies, not from class names.
 */
#include "user/dialog/dialog_focus.h"

#include "user/dialog/dialog_state.h"

namespace gdisuite::user {
namespace {

bool IsPushButton(HWND control) {
    auto code = SendMessageA(control, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void ShowDefaultLook(HWND dialog, HWND button) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        auto code = SendMessageA(child, WM_GETDLGCODE, 0, 0);
        bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
        // Skips children that are no push buttons and buttons already in the right look, so just
        // the ones that change are restyled and redrawn. A null button takes the look away from
        // whichever child has it.
        if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) || isDefault == (child == button)) {
            continue;
        }
        SendMessageA(child, BM_SETSTYLE, child == button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

}  // namespace

// Climbs the parents and ends with nullptr when hwnd is not below the dialog.
HWND DialogChildOf(HWND dialog, HWND hwnd) {
    while (hwnd && GetParent(hwnd) != dialog) {
        hwnd = GetParent(hwnd);
    }
    return hwnd;
}

void NoteDialogFocus(HWND control) {
    HWND dialog = GetParent(control);
    DialogState* state = FindDialog(dialog);
    if (!state) {
        return;
    }
    state->savedFocus = control;
    HWND look = IsPushButton(control) ? control : nullptr;
    // A focused control that is no push button hands the look to the default id, if one was set
    // and names a push button.
    if (!look && state->hasDefaultId) {
        HWND fallback = GetDlgItem(dialog, state->defaultId);
        look = fallback && IsPushButton(fallback) ? fallback : nullptr;
    }
    ShowDefaultLook(dialog, look);
}

void SetDialogFocus(HWND dialog, HWND control) {
    if (!control) {
        return;
    }
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessageA(control, EM_SETSEL, 0, -1);
    }
    SetFocus(control);
    if (DialogState* state = FindDialog(dialog)) {
        state->savedFocus = control;
    }
}

}  // namespace gdisuite::user
