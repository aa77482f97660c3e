// W forms of the dialog and message box calls. Dialog templates hold UTF-16
// text in both forms, so only the names and the texts convert.
#include <windows.h>

#include <string>

#include "kernel/wide/wide_args.h"
#include "user/wide/message_text.h"

using gdisuite::kernel::AnsiArg;

HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templ, HWND owner, DLGPROC proc, LPARAM param) {
    return CreateDialogParamA(instance, AnsiArg(templ), owner, proc, param);
}

HWND WINAPI CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    return CreateDialogIndirectParamA(instance, templ, owner, proc, param);
}

INT_PTR WINAPI DialogBoxParamW(HINSTANCE instance, LPCWSTR templ, HWND owner, DLGPROC proc, LPARAM param) {
    return DialogBoxParamA(instance, AnsiArg(templ), owner, proc, param);
}

INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    return DialogBoxIndirectParamA(instance, templ, owner, proc, param);
}

LRESULT WINAPI DefDlgProcW(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    return gdisuite::user::CallWithAnsiText(DefDlgProcA, dialog, msg, wParam, lParam);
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
