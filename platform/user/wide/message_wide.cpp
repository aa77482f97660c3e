// W forms of the message calls. A message sent in the W form reaches an A
// window procedure with its text converted, and the other way round.
#include <windows.h>

#include "user/wide/message_text.h"
#include "user/window/window_object.h"
#include "user/window/window_table.h"

using namespace gdisuite::user;

LRESULT WINAPI SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !w->proc) return 0;
    if (w->wide) return w->proc(hwnd, msg, wParam, lParam);
    return CallWithAnsiText(w->proc, hwnd, msg, wParam, lParam);
}

LRESULT WINAPI DispatchMessageW(const MSG* msg) {
    // Timers and messages without text are the same in both forms.
    if (!msg || !msg->hwnd || msg->message == WM_TIMER) return DispatchMessageA(msg);
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// The queue holds no text of its own: these are the A forms.
BOOL WINAPI GetMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    return GetMessageA(msg, hwnd, first, last);
}

BOOL WINAPI PeekMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    return PeekMessageA(msg, hwnd, first, last, remove);
}

BOOL WINAPI PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return PostMessageA(hwnd, msg, wParam, lParam);
}

BOOL WINAPI PostThreadMessageW(DWORD thread, UINT msg, WPARAM wParam, LPARAM lParam) {
    return PostThreadMessageA(thread, msg, wParam, lParam);
}

int WINAPI TranslateAcceleratorW(HWND hwnd, HACCEL accel, LPMSG msg) {
    return TranslateAcceleratorA(hwnd, accel, msg);
}

BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG msg) {
    return IsDialogMessageA(dialog, msg);
}
