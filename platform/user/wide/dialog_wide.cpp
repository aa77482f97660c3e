// W forms of the dialog and message box calls. Dialog templates hold UTF-16
// text in both forms, so only the names and the texts convert.
#include <windows.h>

#include <string>

#include "kernel/wide/wide_args.h"
#include "user/dialog/dialog_creation.h"
#include "user/dialog/dialog_message.h"
#include "user/dialog/dialog_state.h"
#include "user/wide/message_text.h"

using gdisuite::kernel::AnsiArg;
using namespace gdisuite::user;

// A dialog made by a W call takes the W form: its procedure gets WCHAR text and
// whole characters, and IsWindowUnicode says so.
HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templ, HWND owner, DLGPROC proc, LPARAM param) {
    return CreateDialogNamed(instance, AnsiArg(templ), owner, proc, param, true);
}

HWND WINAPI CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    return CreateDialogFromTemplate(instance, UnsizedTemplate(templ), owner, proc, param, false, true);
}

INT_PTR WINAPI DialogBoxParamW(HINSTANCE instance, LPCWSTR templ, HWND owner, DLGPROC proc, LPARAM param) {
    return DialogBoxNamed(instance, AnsiArg(templ), owner, proc, param, true);
}

INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    return DialogBoxFromTemplate(instance, UnsizedTemplate(templ), owner, proc, param, true);
}

LRESULT WINAPI DefDlgProcW(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DialogWindowProc(dialog, msg, wParam, lParam, true);
}

LRESULT WINAPI SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessageW(item, msg, wParam, lParam) : 0;
}

BOOL WINAPI SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
    return SetDlgItemTextA(dialog, id, AnsiArg(text));
}

UINT WINAPI GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int count) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        if (text && count > 0) text[0] = L'\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextW(item, text, count));
}

int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    return MessageBoxA(owner, AnsiArg(text), AnsiArg(caption), type);
}
