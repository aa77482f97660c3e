// SendMessageA, CallWindowProcA and DispatchMessageA: one thread, so a send is a call.
#include <windows.h>

#include "user/message/message_queue.h"
#include "user/wide/message_text.h"
#include "user/wide/window_procedure.h"
#include "user/window/window_table.h"

using namespace gdisuite::user;

// A handle that finds no window, or a window without a procedure, gives 0 and nothing is called.
LRESULT WINAPI SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !w->proc) {
        return 0;
    }
    // A wide window's procedure expects W text, so the A form's parameters go through a conversion
    // instead of straight to it.
    if (w->wide) return CallWithWideText(w->proc, hwnd, msg, wParam, lParam);
    return w->proc(hwnd, msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return CallProcedureValue(reinterpret_cast<LONG_PTR>(proc), false, hwnd, msg, wParam, lParam);
}

BOOL WINAPI InSendMessage(void) {
    return FALSE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
    if (!msg) {
        return 0;
    }
    // The callback travels in lParam. This test comes before the one for a null hwnd because a
    // thread timer has no window and would otherwise be dropped.
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, CurrentTime());
        return 0;
    }
    if (!msg->hwnd) {
        return 0;
    }
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
