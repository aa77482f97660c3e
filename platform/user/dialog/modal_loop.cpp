// Modal dialogs: the owner is disabled while the dialog's own message loop runs
// (scripts and idle work run inside it, as in any message loop).
#include <windows.h>

#include "user/dialog/dialog_creation.h"
#include "user/dialog/dialog_state.h"

namespace gdisuite::user {
namespace {

bool Running(HWND dialog) {
    DialogState* state = FindDialog(dialog);
    return state && !state->ended;
}

// Returns false when WM_QUIT ended the loop (it is posted again for the outer loop).
bool RunModalLoop(HWND dialog) {
    MSG msg{};
    while (Running(dialog)) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (!IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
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
}  // namespace gdisuite::user

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    using namespace gdisuite::user;
    HWND dialog = CreateDialogFromTemplate(instance, UnsizedTemplate(templ), owner, proc, param, true);
    return RunModal(dialog, OwnerOf(owner));
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param) {
    using namespace gdisuite::user;
    auto bytes = DialogResource(instance, templ);
    if (bytes.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return -1;
    }
    HWND dialog = CreateDialogFromTemplate(instance, bytes, owner, proc, param, true);
    return RunModal(dialog, OwnerOf(owner));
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
