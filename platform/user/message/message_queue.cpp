// The posted-message queue, WM_QUIT, PostMessage and the message time.
#include "user/message/message_queue.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "user/input/key_state.h"
#include "user/platform_hooks.h"
#include "user/system/cursor_clip.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// An input message carries the key table of its moment, for GetKeyState.
struct Posted {
    MSG msg;
    std::optional<KeySnapshot> keys;
};

struct QueueState {
    std::deque<Posted> posted;
    bool quit = false;
    int quitCode = 0;
    DWORD lastTime = 0;
    POINT lastPos{};
    POINT cursor{};
};

QueueState& Queue() {
    static QueueState state;
    return state;
}

LPARAM PackPoint(POINT p) {
    return MAKELPARAM(static_cast<SHORT>(p.x), static_cast<SHORT>(p.y));
}

}  // namespace

DWORD CurrentTime() {
    if (display::Driver* driver = CurrentDriver()) {
        return driver->now_ms();
    }
    return GetTickCount();
}

POINT CurrentCursorPos() {
    return Queue().cursor;
}
void SetCurrentCursorPos(POINT screen) {
    Queue().cursor = screen;
}

void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{hwnd, message, wParam, lParam, CurrentTime(), Queue().cursor};
    Queue().posted.push_back({msg, std::nullopt});
}

void PostInputToQueue(const MSG& msg) {
    Queue().posted.push_back({msg, CurrentKeyState()});
}

void PostToQueueFront(const MSG& msg) {
    Queue().posted.push_front({msg, std::nullopt});
}

bool MatchesFilter(HWND hwnd, UINT message, HWND filter, UINT first, UINT last) {
    if (filter == reinterpret_cast<HWND>(-1)) {
        if (hwnd) {
            return false;
        }
    } else if (filter && hwnd != filter && !IsChild(filter, hwnd)) {
        return false;  // a window filter takes the window and its children
    }
    if (first == 0 && last == 0) {
        return true;
    }
    return message >= first && message <= last;
}

bool TakePostedMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove) {
    QueueState& q = Queue();
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        if (MatchesFilter(it->msg.hwnd, it->msg.message, filter, first, last)) {
            out = it->msg;
            if (remove) {
                if (it->keys) {
                    ApplyRetrievedKeyState(*it->keys);
                }
                q.posted.erase(it);
            }
            return true;
        }
    }
    if (q.quit && MatchesFilter(nullptr, WM_QUIT, nullptr, first, last)) {
        out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, CurrentTime(), q.cursor};
        if (remove) {
            q.quit = false;
        }
        return true;
    }
    return false;
}

void DropMessagesOf(HWND hwnd) {
    auto& posted = Queue().posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const Posted& p) { return p.msg.hwnd == hwnd; }),
                 posted.end());
}

void SetQuit(int exitCode) {
    Queue().quit = true;
    Queue().quitCode = exitCode;
}

void RememberRetrieved(const MSG& msg) {
    Queue().lastTime = msg.time;
    Queue().lastPos = msg.pt;
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

BOOL WINAPI PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !FindWindowObject(hwnd)) {
        return FALSE;
    }
    PostToQueue(hwnd, msg, wParam, lParam);
    return TRUE;
}

BOOL WINAPI PostThreadMessageA(DWORD, UINT msg, WPARAM wParam, LPARAM lParam) {
    PostToQueue(nullptr, msg, wParam, lParam);
    return TRUE;
}

void WINAPI PostQuitMessage(int exitCode) {
    SetQuit(exitCode);
}

DWORD WINAPI GetMessageTime(void) {
    return Queue().lastTime;
}

DWORD WINAPI GetMessagePos(void) {
    return static_cast<DWORD>(PackPoint(Queue().lastPos));
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (!point) {
        return FALSE;
    }
    *point = Queue().cursor;
    return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
    Queue().cursor = ClipToCursorRect(POINT{x, y});
    return TRUE;
}
