// GetMessageA, PeekMessageA, WaitMessage and the idle point of every message loop.
#include "user/message/message_loop.h"

#include "user/input/driver_events.h"
#include "user/message/message_queue.h"
#include "user/message/timers.h"
#include "user/paint/paint_scheduler.h"
#include "user/paint/surface_presenter.h"
#include "user/platform_hooks.h"
#include "user/platform_hooks_state.h"
#include "user/window/window_table.h"

namespace gdisuite::user {

// The zero timeout makes wait_event return at once, so the loop ends when no event is waiting.
// Events left behind after a press or release are picked up by a later call.
void PollDriver() {
    display::Driver* driver = CurrentDriver();
    if (!driver) {
        return;
    }
    // The events after a press or a release wait until its message is handled: its
    // handler may take or give up the capture (a thumb drag), which decides where they go.
    while (auto event = driver->wait_event(0)) {
        TranslateDriverEvent(*event);
        if (event->kind == display::Event::Kind::MouseDown || event->kind == display::Event::Kind::MouseUp) {
            return;
        }
    }
}

// Looks at the queue before polling the driver, so driver events are translated only when no
// posted message matches. The second look picks up what the poll has just queued. Paints come
// after that and timers last, so a steady flow of matching posted messages holds both back. Driver
// events are translated even when `remove` is false.
bool FindMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove, CharForm form) {
    if (TakePostedMessage(out, filter, first, last, remove, form)) {
        return true;
    }
    PollDriver();
    if (TakePostedMessage(out, filter, first, last, remove, form)) {
        return true;
    }
    if (TakePaintMessage(out, filter, first, last, remove)) {
        return true;
    }
    return TakeDueTimer(out, filter, first, last, remove);
}

void RunIdlePoint() {
    PresentAllSurfaces();
    RunIdleHandler();
}

void WaitForDriver() {
    // Presented before blocking, since the wait may be long and finished painting would stay
    // unseen until it ended.
    PresentAllSurfaces();
    display::Driver* driver = CurrentDriver();
    if (!driver) {
        return;
    }
    // The next timer bounds the wait. When it runs out there is no event to translate, and the
    // caller's next FindMessage finds the due timer.
    if (auto event = driver->wait_event(MillisecondsToNextTimer())) {
        TranslateDriverEvent(*event);
    }
}

namespace {

bool ValidFilter(HWND filter) {
    return !filter || filter == reinterpret_cast<HWND>(-1) || FindWindowObject(filter) != nullptr;
}

}  // namespace

// Returns -1 for a null `msg` or a bad window filter, FALSE for WM_QUIT and TRUE for anything
// else, so a caller that tests only for nonzero treats -1 as a message.
BOOL GetMessageIn(LPMSG msg, HWND hwnd, UINT first, UINT last, CharForm form) {
    if (!msg || !ValidFilter(hwnd)) {
        return -1;
    }
    for (;;) {
        if (FindMessage(*msg, hwnd, first, last, true, form)) {
            break;
        }
        RunIdlePoint();
        // Looks again because the idle handler may have queued something, which must be found
        // before the loop blocks.
        if (FindMessage(*msg, hwnd, first, last, true, form)) {
            break;
        }
        if (!CurrentDriver()) {
            // Nothing can ever arrive: report an empty message rather than hang.
            *msg = MSG{nullptr, WM_NULL, 0, 0, CurrentTime(), CurrentCursorPos()};
            break;
        }
        if (!ValidFilter(hwnd)) {
            return -1;  // the window waited for is gone
        }
        WaitForDriver();
    }
    // Supplies the values that GetMessageTime and GetMessagePos report.
    RememberRetrieved(*msg);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageIn(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove, CharForm form) {
    if (!msg || !ValidFilter(hwnd)) {
        return FALSE;
    }
    // Without PM_REMOVE the message stays queued and the remembered time and position do not
    // change.
    bool take = (remove & PM_REMOVE) != 0;
    if (!FindMessage(*msg, hwnd, first, last, take, form)) {
        RunIdlePoint();
        if (!FindMessage(*msg, hwnd, first, last, take, form)) {
            return FALSE;
        }
    }
    if (take) {
        RememberRetrieved(*msg);
    }
    return TRUE;
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    return GetMessageIn(msg, hwnd, first, last, CharForm::Ansi);
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    return PeekMessageIn(msg, hwnd, first, last, remove, CharForm::Ansi);
}

BOOL WINAPI WaitMessage(void) {
    MSG msg;
    for (;;) {
        // Only peeks, so the message is still there for the caller's next GetMessage or
        // PeekMessage.
        if (FindMessage(msg, nullptr, 0, 0, false)) {
            return TRUE;
        }
        RunIdlePoint();
        // With no driver there is nothing to wait on, so it returns TRUE even though no message
        // was found.
        if (FindMessage(msg, nullptr, 0, 0, false) || !CurrentDriver()) {
            return TRUE;
        }
        WaitForDriver();
    }
}
