/*
 * Keeps SetTimer's timers in one list and makes a WM_TIMER only when TakeDueTimer is asked for
 * one, so nothing is posted here. SetTimer adds or replaces an entry found by window and id, and
 * TakeDueTimer moves its due time on. Due times lie on the wrapping clock of CurrentTime and are
 * compared by signed difference.
 */
#include "user/message/timers.h"

#include <algorithm>
#include <vector>

#include "user/message/message_queue.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    DWORD due = 0;
    TIMERPROC proc = nullptr;
};

std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    return timers;
}

// Signed difference on the wrapping millisecond clock.
int Until(DWORD due, DWORD now) {
    // Works across the wrap: due 5 and now 0xFFFFFFFB give 10, still to come. A timer past its
    // time gives a negative number.
    return static_cast<int>(due - now);
}

}  // namespace

bool TakeDueTimer(MSG& out, HWND filter, UINT first, UINT last, bool remove) {
    DWORD now = CurrentTime();
    for (Timer& t : Timers()) {
        if (Until(t.due, now) > 0 || !MatchesFilter(t.hwnd, WM_TIMER, filter, first, last)) {
            continue;
        }
        out = MSG{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), now, CurrentCursorPos()};
        if (remove) {
            // The next period counts from now, so missed ones are not made up: a 50 ms timer due
            // at 100 but taken at 270 is next due at 320.
            t.due = now + t.elapse;
        }
        return true;
    }
    return false;
}

int MillisecondsToNextTimer() {
    DWORD now = CurrentTime();
    int best = -1;
    for (const Timer& t : Timers()) {
        int wait = std::max(0, Until(t.due, now));
        if (best < 0 || wait < best) {
            best = wait;
        }
    }
    return best;
}

void KillTimersOf(HWND hwnd) {
    auto& timers = Timers();
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                 timers.end());
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd && !FindWindowObject(hwnd)) {
        return 0;
    }
    // The upper bound keeps a new due time within the range of Until's signed difference; the
    // lower one turns an elapse of 0 into 10 ms.
    elapse = std::clamp<UINT>(elapse, 10, 0x7FFFFFFF);
    auto& timers = Timers();
    if (!hwnd) {
        // Thread timers get an id of their own.
        id = 1;
        // The caller's id is ignored: with 1, 2 and 4 taken, the new timer gets 3. The search for
        // an entry to replace then finds none.
        while (std::any_of(timers.begin(), timers.end(), [&](const Timer& t) { return !t.hwnd && t.id == id; })) {
            ++id;
        }
    }
    DWORD due = CurrentTime() + elapse;
    for (Timer& t : timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t = Timer{hwnd, id, elapse, due, proc};
            return hwnd ? (id ? id : 1) : id;
        }
    }
    timers.push_back(Timer{hwnd, id, elapse, due, proc});
    return hwnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = Timers();
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers.end()) {
        return FALSE;
    }
    timers.erase(it);
    return TRUE;
}
