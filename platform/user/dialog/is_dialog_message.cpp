// The dialog keyboard interface: Tab and arrows move the focus, Enter and Escape
// press the default and Cancel buttons, access keys reach labelled controls.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "user/controls/control_support.h"
#include "user/dialog/dialog_focus.h"
#include "user/dialog/dialog_message.h"
#include "user/dialog/dialog_state.h"
#include "user/dialog/mnemonic.h"

namespace gdisuite::user {
namespace {

// A null control answers 0, so it claims no keys. Passing the key and the MSG itself lets a
// control answer for this one key: DLGC_WANTALLKEYS has the same value as DLGC_WANTMESSAGE.
LRESULT DialogCode(HWND control, const MSG& msg) {
    if (!control) {
        return 0;
    }
    return SendMessageA(control, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
}

// The command goes to the dialog itself instead of through a button click, so Escape still
// delivers IDCANCEL when no control has that id; lParam is then null. A disabled button only
// beeps.
void PressButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// A focused default push button wins over the dialog's stored id. DM_GETDEFID puts the DC_HASDEFID
// marker in the high word and the id in the low word; without the marker, IDOK is used.
int DefaultButtonId(HWND dialog, HWND focus) {
    if (focus && (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
        return GetDlgCtrlID(focus);
    }
    LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(defId) == DC_HASDEFID ? static_cast<int>(LOWORD(defId)) : IDOK;
}

void MoveInGroup(HWND dialog, HWND focus, bool previous) {
    HWND next = GetNextDlgGroupItem(dialog, focus, previous);
    if (!next || next == focus) {
        return;
    }
    SetDialogFocus(dialog, next);
    LRESULT code = SendMessageA(next, WM_GETDLGCODE, 0, 0);
    DWORD style = static_cast<DWORD>(GetWindowLongA(next, GWL_STYLE));
    // Button types are numbers, not flags, so the style is masked and compared whole:
    // BS_AUTORADIOBUTTON is 9 and shares a bit with BS_DEFPUSHBUTTON, which is 1. The click makes
    // the selection follow the arrow keys.
    if ((code & DLGC_RADIOBUTTON) && (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        SendMessageA(next, BM_CLICK, 0, 0);
    }
}

// Access key `key`: the next control after the focus whose text names it. A label
// hands the focus on to the control after it; a button is pressed.
void ActivateMnemonic(HWND dialog, HWND control, LRESULT code) {
    if (code & DLGC_STATIC) {
        if (HWND next = GetNextDlgTabItem(dialog, control, FALSE)) {
            SetDialogFocus(dialog, next);
        }
        return;
    }
    SetDialogFocus(dialog, control);
    if (code & DLGC_BUTTON) {
        SendMessageA(control, BM_CLICK, 0, 0);
    }
}

// Tries the direct children in z-order, starting after the one that holds the focus and ending
// with that one, so repeating a key cycles through controls that share it. With five children and
// the focus at index 3 the order is 4, 0, 1, 2, 3. A focus that is not found starts the search at
// 0.
bool HandleMnemonic(HWND dialog, HWND focus, unsigned key) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    HWND current = focus ? DialogChildOf(dialog, focus) : nullptr;
    auto found = std::find(children.begin(), children.end(), current);
    std::size_t first = found == children.end() ? 0 : static_cast<std::size_t>(found - children.begin()) + 1;
    for (std::size_t step = 0; step < children.size(); ++step) {
        HWND child = children[(first + step) % children.size()];
        if (!IsWindowVisible(child) || !IsWindowEnabled(child)) {
            continue;
        }
        LRESULT code = SendMessageA(child, WM_GETDLGCODE, 0, 0);
        DWORD style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        bool plainStatic = (code & DLGC_STATIC) && !(code & DLGC_BUTTON);
        // SS_NOPREFIX is tested on plain statics only, because the same bit on a button is
        // BS_BITMAP. A control that wants characters is skipped: its text is content, not a label.
        if ((plainStatic && (style & SS_NOPREFIX)) || (code & DLGC_WANTCHARS)) {
            continue;
        }
        if (MatchesMnemonic(WindowTextOf(child), key)) {
            ActivateMnemonic(dialog, child, code);
            return true;
        }
    }
    return false;
}

// True swallows the key, even when there was nowhere to move; false leaves it to normal dispatch,
// which is how a control gets the keys it claimed in `code`.
bool HandleKeyDown(HWND dialog, HWND focus, const MSG& msg, LRESULT code) {
    switch (msg.wParam) {
        case VK_TAB:
            if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) {
                return false;
            }
            if (HWND next = GetNextDlgTabItem(dialog, focus, KeyDown(VK_SHIFT))) {
                SetDialogFocus(dialog, next);
            }
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) {
                return false;
            }
            if (focus) {
                MoveInGroup(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
            }
            return true;
        case VK_RETURN:
            if (code & DLGC_WANTALLKEYS) {
                return false;
            }
            PressButton(dialog, DefaultButtonId(dialog, focus));
            return true;
        case VK_ESCAPE:
            if (code & DLGC_WANTALLKEYS) {
                return false;
            }
            PressButton(dialog, IDCANCEL);
            return true;
        default:
            return false;
    }
}

// Virtual-key codes of letters and digits equal their upper-case characters. Other codes must stay
// out: VK_F4 is 0x73, the character 's', so Alt+F4 would otherwise match the access key S.
bool IsLetterOrDigit(unsigned key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

}  // namespace

// TRUE means the message is finished, either consumed or already dispatched here, so the caller
// must not dispatch it again. FALSE is kept for messages that belong to neither the dialog nor its
// descendants.
BOOL DialogMessageIn(HWND dialog, LPMSG msg, bool wide) {
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) {
        return FALSE;
    }
    HWND focus = GetFocus();
    if (focus && focus != dialog && !IsChild(dialog, focus)) {
        focus = nullptr;
    }
    bool handled = false;
    switch (msg->message) {
        case WM_KEYDOWN:
            handled = HandleKeyDown(dialog, focus, *msg, DialogCode(msg->hwnd, *msg));
            break;
        case WM_SYSKEYDOWN:
            // Alt with a letter: the access key.
            if (IsLetterOrDigit(static_cast<unsigned>(msg->wParam))) {
                handled = HandleMnemonic(dialog, focus, static_cast<unsigned>(msg->wParam));
            }
            break;
        case WM_SYSCHAR:
            // Reached when the key-down found no match and was translated below; this second try
            // uses the character instead of the key code.
            handled = HandleMnemonic(dialog, focus, static_cast<unsigned>(msg->wParam));
            break;
        case WM_CHAR: {
            LRESULT code = DialogCode(msg->hwnd, *msg);
            unsigned ch = static_cast<unsigned>(msg->wParam);
            // An access key also works without Alt if the control takes no typed text. Space and
            // control characters are left out, so Space still reaches a button.
            if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && ch > ' ') {
                handled = HandleMnemonic(dialog, focus, ch);
                if (!handled && (code & DLGC_BUTTON)) {
                    handled = true;  // a button takes no typed characters
                }
            }
            break;
        }
        default:
            break;
    }
    // A handled key-down skips TranslateMessage, so no character message follows it and the key
    // cannot act twice.
    if (!handled) {
        TranslateMessage(msg);
        if (wide) {
            DispatchMessageW(msg);
        } else {
            DispatchMessageA(msg);
        }
    }
    return TRUE;
}

}  // namespace gdisuite::user

BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG msg) {
    return gdisuite::user::DialogMessageIn(dialog, msg, false);
}
