// The posted-message queue, WM_QUIT, PostMessage and the message time.
#include "user/message/message_queue.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "kernel/strings/ansi_code_page.h"
#include "user/input/key_state.h"
#include "user/platform_hooks.h"
#include "user/system/cursor_clip.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// An input message carries the key table of its moment, for GetKeyState.
struct Posted {
    MSG msg;
    // Filled by PostInputToQueue only; messages posted by other routes carry no snapshot and leave
    // the key state alone when taken.
    std::optional<KeySnapshot> keys;
    // Tells whether a character message's wParam is one byte (Ansi) or a whole character.
    CharForm form = CharForm::Ansi;
};

struct QueueState {
    std::deque<Posted> posted;
    // WM_QUIT is a flag, not a queue entry, so that it can be reported after the posted messages
    // that match.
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

bool IsCharMessage(UINT message) {
    return message == WM_CHAR || message == WM_SYSCHAR || message == WM_DEADCHAR || message == WM_SYSDEADCHAR;
}

// A W caller reads A-form bytes: the lead byte at `it` and the continuation
// bytes posted right after it for the same window make one character. A byte
// that starts no well-formed sequence is its Windows-1252 character. Returns
// the entries the character took.
std::size_t JoinBytes(const std::deque<Posted>& posted, std::size_t index, MSG& out) {
    const MSG& lead = posted[index].msg;
    if (lead.wParam > 0xFF) return 1;  // not a byte: taken as it stands
    std::string bytes(1, static_cast<char>(lead.wParam & 0xFF));
    const std::size_t wanted = kernel::Utf8SequenceLength(static_cast<unsigned char>(bytes[0]));
    // The euro sign posted as bytes E2 82 AC wants three entries, so the next two are joined and
    // the result is 0x20AC. The scan stops at the first entry that does not continue the
    // character, because the caller erases one unbroken run of entries.
    for (std::size_t next = index + 1; bytes.size() < wanted && next < posted.size(); ++next) {
        const Posted& byte = posted[next];
        const bool continues = byte.form == CharForm::Ansi && byte.msg.hwnd == lead.hwnd &&
                               byte.msg.message == lead.message && (byte.msg.wParam & 0xC0) == 0x80;
        if (!continues) break;
        bytes += static_cast<char>(byte.msg.wParam & 0xFF);
    }
    const kernel::AnsiChar ch = kernel::DecodeAnsiChar(bytes, 0);
    out.wParam = ch.code;
    return ch.length;
}

// An A caller reads a whole character: its first UTF-8 byte now. When taken,
// the entry stays as the second byte with the others after it, in order, for
// the next calls. Returns the entries taken.
std::size_t SplitCharacter(std::deque<Posted>& posted, std::size_t index, MSG& out, bool remove) {
    std::string bytes;
    kernel::AppendUtf8(bytes, static_cast<char32_t>(posted[index].msg.wParam));
    if (bytes.size() <= 1) return 1;
    out.wParam = static_cast<unsigned char>(bytes[0]);
    // A peek changes nothing in the queue; the caller uses the count only when removing.
    if (!remove) return 1;
    // Copying the entry gives the remaining bytes the same window, time and key snapshot as the
    // first.
    Posted rest = posted[index];
    rest.form = CharForm::Ansi;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        rest.msg.wParam = static_cast<unsigned char>(bytes[i]);
        if (i == 1) {
            posted[index] = rest;
        } else {
            // For E2 82 AC, the entry at `index` now holds 82 and AC goes in at index + 1, keeping
            // the bytes in order ahead of later messages.
            posted.insert(posted.begin() + static_cast<std::ptrdiff_t>(index + i - 1), rest);
        }
    }
    // Zero makes the caller's erase an empty range, so the second byte now at `index` survives.
    return 0;
}

LPARAM PackPoint(POINT p) {
    // Each coordinate keeps its low 16 bits, x in the low word: (-1, 5) packs to 0x0005FFFF.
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

void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, CharForm form) {
    // Time and cursor position are stamped when posting, so they describe that moment and not the
    // retrieval.
    MSG msg{hwnd, message, wParam, lParam, CurrentTime(), Queue().cursor};
    Queue().posted.push_back({msg, std::nullopt, form});
}

void PostInputToQueue(const MSG& msg, CharForm form) {
    Queue().posted.push_back({msg, CurrentKeyState(), form});
}

void PostToQueueFront(const MSG& msg, CharForm form) {
    // Goes ahead of everything waiting, and keeps the time and position already in `msg`.
    Queue().posted.push_front({msg, std::nullopt, form});
}

// A filter of -1 accepts only messages without a window, and a null filter accepts any window. The
// range is inclusive, and 0 to 0 means no range.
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

// Takes the oldest entry that passes the filter and leaves the skipped ones in place. The quit
// flag is consulted only when no entry matches.
bool TakePostedMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove, CharForm form) {
    QueueState& q = Queue();
    for (std::size_t index = 0; index < q.posted.size(); ++index) {
        const Posted& found = q.posted[index];
        if (!MatchesFilter(found.msg.hwnd, found.msg.message, filter, first, last)) continue;
        out = found.msg;
        // Copied now because SplitCharacter may overwrite this entry or insert into the deque,
        // after which `found` can no longer be relied on.
        const std::optional<KeySnapshot> keys = found.keys;
        std::size_t taken = 1;
        if (IsCharMessage(found.msg.message) && found.form != form) {
            taken =
                form == CharForm::Wide ? JoinBytes(q.posted, index, out) : SplitCharacter(q.posted, index, out, remove);
        }
        if (remove) {
            // The key state moves only when an input message is really removed, so GetKeyState
            // matches the message being handled and a peek does not disturb it.
            if (keys) {
                ApplyRetrievedKeyState(*keys);
            }
            const auto at = q.posted.begin() + static_cast<std::ptrdiff_t>(index);
            q.posted.erase(at, at + static_cast<std::ptrdiff_t>(taken));
        }
        return true;
    }
    // The window filter is left out on purpose by passing null, so a loop waiting on one window
    // still sees WM_QUIT; the message range still applies.
    if (q.quit && MatchesFilter(nullptr, WM_QUIT, nullptr, first, last)) {
        out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, CurrentTime(), q.cursor};
        if (remove) {
            // Clearing the flag means one PostQuitMessage ends one loop.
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
    // A second call before WM_QUIT is taken only replaces the exit code.
    Queue().quitCode = exitCode;
}

void RememberRetrieved(const MSG& msg) {
    Queue().lastTime = msg.time;
    Queue().lastPos = msg.pt;
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

namespace gdisuite::user {

BOOL PostInForm(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, CharForm form) {
    // A null window is accepted and queued as a message without a window; only a handle that names
    // no window is refused.
    if (hwnd && !FindWindowObject(hwnd)) {
        return FALSE;
    }
    PostToQueue(hwnd, msg, wParam, lParam, form);
    return TRUE;
}

}  // namespace gdisuite::user

BOOL WINAPI PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return PostInForm(hwnd, msg, wParam, lParam, CharForm::Ansi);
}

BOOL WINAPI PostThreadMessageA(DWORD, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The thread id is ignored: everything goes into the one queue, with a null window.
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
    // The position stored with the last message retrieved, which can differ from the present one
    // that GetCursorPos gives.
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
    // The point is limited to the cursor clip before it is stored, so GetCursorPos may return
    // something other than x and y.
    Queue().cursor = ClipToCursorRect(POINT{x, y});
    return TRUE;
}
