// W forms of the message calls. A message sent in the W form reaches an A
// window procedure with its text converted, and the other way round.
#include <windows.h>

#include "user/dialog/dialog_message.h"
#include "user/message/message_loop.h"
#include "user/message/message_queue.h"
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

// The queue's only text is typed characters: the W forms give and take them whole.
BOOL WINAPI GetMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    return GetMessageIn(msg, hwnd, first, last, CharForm::Wide);
}

BOOL WINAPI PeekMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    return PeekMessageIn(msg, hwnd, first, last, remove, CharForm::Wide);
}

BOOL WINAPI PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return PostInForm(hwnd, msg, wParam, lParam, CharForm::Wide);
}

BOOL WINAPI PostThreadMessageW(DWORD, UINT msg, WPARAM wParam, LPARAM lParam) {
    PostToQueue(nullptr, msg, wParam, lParam, CharForm::Wide);
    return TRUE;
}

int WINAPI TranslateAcceleratorW(HWND hwnd, HACCEL accel, LPMSG msg) {
    return TranslateAcceleratorA(hwnd, accel, msg);
}

BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG msg) {
    return DialogMessageIn(dialog, msg, true);
}
