// Modal dialogs: the owner is disabled while the dialog's own message loop runs
// (scripts and idle work run inside it, as in any message loop).
#include <windows.h>

#include "user/dialog/dialog_creation.h"
#include "user/dialog/dialog_message.h"
#include "user/dialog/dialog_state.h"
#include "user/message/message_loop.h"

namespace gdisuite::user {
namespace {

bool Running(HWND dialog) {
    DialogState* state = FindDialog(dialog);
    return state && !state->ended;
}

// Returns false when WM_QUIT ended the loop (it is posted again for the outer
// loop). A dialog of the W calls reads its messages in the W form.
bool RunModalLoop(HWND dialog) {
    const DialogState* state = FindDialog(dialog);
    const bool wide = state && state->wide;
    MSG msg{};
    while (Running(dialog)) {
        if (!GetMessageIn(&msg, nullptr, 0, 0, wide ? CharForm::Wide : CharForm::Ansi)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (!DialogMessageIn(dialog, &msg, wide)) {
            TranslateMessage(&msg);
            if (wide) {
                DispatchMessageW(&msg);
            } else {
                DispatchMessageA(&msg);
            }
        }
    }
    return true;
}

INT_PTR RunModal(HWND dialog, HWND owner) {
    if (!dialog) {
        return -1;
    }
    bool disabledOwner = owner && IsWindowEnabled(owner);
    if (disabledOwner) {
        EnableWindow(owner, FALSE);
    }
    if (Running(dialog)) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
    }
    bool ended = RunModalLoop(dialog);
    DialogState* state = FindDialog(dialog);
    INT_PTR result = state && ended ? state->result : 0;
    // The owner comes back before the dialog goes, so the activation returns to it.
    if (disabledOwner) {
        EnableWindow(owner, TRUE);
    }
    if (owner && IsWindow(dialog)) {
        SetActiveWindow(owner);
    }
    if (IsWindow(dialog)) {
        DestroyWindow(dialog);
    }
    return result;
}

HWND OwnerOf(HWND owner) {
    return owner ? GetAncestor(owner, GA_ROOT) : nullptr;
}

}  // namespace

INT_PTR DialogBoxFromTemplate(HINSTANCE instance, std::span<const std::byte> bytes, HWND owner, DLGPROC proc,
                              LPARAM param, bool wide) {
    HWND dialog = CreateDialogFromTemplate(instance, bytes, owner, proc, param, true, wide);
    return RunModal(dialog, OwnerOf(owner));
}

INT_PTR DialogBoxNamed(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param, bool wide) {
    auto bytes = DialogResource(instance, name);
    if (bytes.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return -1;
    }
    return DialogBoxFromTemplate(instance, bytes, owner, proc, param, wide);
}

}  // namespace gdisuite::user

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    using namespace gdisuite::user;
    return DialogBoxFromTemplate(instance, UnsizedTemplate(templ), owner, proc, param, false);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param) {
    return gdisuite::user::DialogBoxNamed(instance, templ, owner, proc, param, false);
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
    gdisuite::user::DialogState* state = gdisuite::user::FindDialog(dialog);
    if (!state) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    state->ended = true;
    state->result = result;
    if (state->modal) {
        // Wakes the modal loop when the call came from outside its dispatching.
        PostMessageA(dialog, WM_NULL, 0, 0);
    } else {
        // A modeless dialog only disappears; its owner destroys it.
        ShowWindow(dialog, SW_HIDE);
    }
    return TRUE;
}
