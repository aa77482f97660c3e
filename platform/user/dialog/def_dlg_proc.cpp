// The window procedure of the dialog class: the dialog procedure first, then
// the dialog manager's own handling of what it left alone.
#include <windows.h>

#include "user/controls/control_support.h"
#include "user/dialog/dialog_focus.h"
#include "user/dialog/dialog_state.h"
#include "user/wide/message_text.h"

namespace gdisuite::user {
namespace {

// Messages whose result is the dialog procedure's return value itself rather
// than DWLP_MSGRESULT.
bool IsCtlColorMessage(UINT msg) {
    // The range test works because the WM_CTLCOLOR codes are consecutive, from 0x0132 for message
    // boxes to 0x0138 for statics.
    return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC;
}

bool ReturnsDirectly(UINT msg) {
    return IsCtlColorMessage(msg) || msg == WM_INITDIALOG || msg == WM_QUERYDRAGICON;
}

HWND FirstTabStop(HWND dialog) {
    return GetNextDlgTabItem(dialog, nullptr, FALSE);
}

// If the focus is already inside the dialog it is only recorded. Otherwise it returns to the saved
// control, or to the first tab stop when there is none to return to.
void RestoreFocus(HWND dialog, DialogState& state) {
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus)) {
        state.savedFocus = DialogChildOf(dialog, focus);
        return;
    }
    // The saved handle can outlive its control, so it must still be a window and still lie inside
    // this dialog.
    HWND target = state.savedFocus && IsWindow(state.savedFocus) && IsChild(dialog, state.savedFocus)
                      ? state.savedFocus
                      : FirstTabStop(dialog);
    if (target) {
        SetDialogFocus(dialog, target);
    }
}

// A focus outside the dialog leaves the earlier saved control in place, so a later RestoreFocus
// can still use it.
void SaveFocus(HWND dialog, DialogState& state) {
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus)) {
        state.savedFocus = DialogChildOf(dialog, focus);
    }
}

void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target = nullptr;
    // A nonzero low word of lParam means wParam is the control's handle. Otherwise wParam gives
    // the direction: zero for the next tab stop, nonzero for the previous one.
    if (LOWORD(lParam)) {
        target = reinterpret_cast<HWND>(wParam);
    } else {
        HWND focus = DialogChildOf(dialog, GetFocus());
        target = GetNextDlgTabItem(dialog, focus, wParam != 0);
    }
    if (target && IsChild(dialog, target)) {
        SetDialogFocus(dialog, target);
    }
}

void SetDefaultId(HWND dialog, DialogState& state, int id) {
    state.defaultId = id;
    state.hasDefaultId = true;
    HWND focus = GetFocus();
    // The focused control is passed on when it is a direct child of the dialog; otherwise the
    // control with the new default id is.
    NoteDialogFocus(focus && GetParent(focus) == dialog ? focus : GetDlgItem(dialog, id));
}

// The dialog sends itself WM_CTLCOLORDLG, so its dialog procedure can choose the background brush.
// A null answer falls back to the button face colour.
void EraseBackground(HWND dialog, HDC hdc) {
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageA(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(dialog)));
    RECT client{};
    GetClientRect(dialog, &client);
    FillRect(hdc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

// The state can be null, for instance for messages that arrive while CreateWindowExA is still
// running, before the dialog is recorded. Cases that need the state therefore test it first.
LRESULT DefaultHandling(HWND dialog, DialogState* state, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (IsCtlColorMessage(msg)) {
        return reinterpret_cast<LRESULT>(DefaultControlColors(reinterpret_cast<HDC>(wParam), msg));
    }
    switch (msg) {
        case WM_ERASEBKGND:
            EraseBackground(dialog, reinterpret_cast<HDC>(wParam));
            return 1;
        case WM_CLOSE: {
            // The close box acts as the Cancel button, unless that button is disabled.
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            if (!cancel || IsWindowEnabled(cancel)) {
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
            }
            return 0;
        }
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state ? state->font : nullptr);
        case WM_SETFONT:
            if (state) {
                state->font = reinterpret_cast<HFONT>(wParam);
            }
            return 0;
        case DM_GETDEFID:
            // The id goes in the low word and DC_HASDEFID in the high word, so a default id of 0
            // still differs from having none.
            return state && state->hasDefaultId ? MAKELRESULT(state->defaultId, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            if (state) {
                SetDefaultId(dialog, *state, static_cast<int>(wParam));
            }
            return TRUE;
        case WM_NEXTDLGCTL:
            NextControl(dialog, wParam, lParam);
            return 0;
        case WM_SETFOCUS:
            if (state) {
                RestoreFocus(dialog, *state);
            }
            return 0;
        case WM_ACTIVATE:
            if (state) {
                if (LOWORD(wParam) == WA_INACTIVE) {
                    SaveFocus(dialog, *state);
                } else {
                    RestoreFocus(dialog, *state);
                }
            }
            return 0;
        case WM_SHOWWINDOW:
            // A wParam of FALSE means the dialog is being hidden; the focus is noted before it can
            // move elsewhere.
            if (state && wParam == FALSE) {
                SaveFocus(dialog, *state);
            }
            return DefWindowProcA(dialog, msg, wParam, lParam);
        case WM_NCDESTROY:
            // The record is dropped on the last message the window receives, so a state pointer
            // must not be used after this.
            RemoveDialog(dialog);
            return DefWindowProcA(dialog, msg, wParam, lParam);
        default:
            return DefWindowProcA(dialog, msg, wParam, lParam);
    }
}

// The dialog manager's own handling, in the A form.
LRESULT CALLBACK DefaultDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefaultHandling(dialog, FindDialog(dialog), msg, wParam, lParam);
}

}  // namespace

// Offers the message to the dialog procedure and falls back to DefaultHandling when that returns
// 0. The wide flag tells which form the message text has; it is converted first if the procedure
// expects the other form.
LRESULT DialogWindowProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam, bool wide) {
    DialogState* state = FindDialog(dialog);
    if (state && state->wide != wide) {
        // The procedure takes the other form: the whole message goes over to it.
        return wide ? CallWithAnsiText(DefDlgProcA, dialog, msg, wParam, lParam)
                    : CallWithWideText(DefDlgProcW, dialog, msg, wParam, lParam);
    }
    // WM_NCDESTROY skips the dialog procedure and goes straight to the default handling, which
    // removes the record.
    if (state && state->proc && msg != WM_NCDESTROY) {
        // Cleared beforehand so that a procedure that handles the message without setting a result
        // returns 0, not a value left by an earlier message.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        INT_PTR handled = state->proc(dialog, msg, wParam, lParam);
        if (handled) {
            return ReturnsDirectly(msg) ? handled : GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
        }
        // The dialog procedure may have destroyed the dialog.
        if (!IsWindow(dialog)) {
            return 0;
        }
    }
    // The default handling exists in the A form only, so wide messages are converted on the way
    // in.
    return wide ? CallWithAnsiText(DefaultDialogProc, dialog, msg, wParam, lParam)
                : DefaultDialogProc(dialog, msg, wParam, lParam);
}

}  // namespace gdisuite::user

LRESULT WINAPI DefDlgProcA(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    return gdisuite::user::DialogWindowProc(dialog, msg, wParam, lParam, false);
}
