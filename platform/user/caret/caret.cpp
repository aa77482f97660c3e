// The system caret: one per thread, owned by a window, drawn by inverting its
// rectangle in the owner's pixels, blinking on a real display. On the headless
// display it stays on, so screenshots do not depend on timing. Like the
// carets of today's desktops it rests, shown, once it has blinked for a few
// seconds without being moved or shown again, so that a window waiting for
// input does not wake the program twice a second for ever.
#include <windows.h>

#include <cstring>

#include "user/platform_hooks.h"

namespace gdisuite::user {
namespace {

constexpr UINT kBlinkTime = 530;
constexpr UINT_PTR kBlinkTimer = 0xCA7E;
constexpr int kBlinksBeforeRest = 10;  // about five seconds

struct Caret {
    HWND owner = nullptr;
    int width = 0;
    int height = 0;
    POINT position{};
    int hideCount = 0;
    bool drawn = false;
    bool blinking = false;
    int blinksLeft = 0;
};

Caret& TheCaret() {
    static Caret caret;
    return caret;
}

void Invert(Caret& caret) {
    if (HDC hdc = GetDC(caret.owner)) {
        PatBlt(hdc, caret.position.x, caret.position.y, caret.width, caret.height, DSTINVERT);
        ReleaseDC(caret.owner, hdc);
    }
    caret.drawn = !caret.drawn;
}

void Erase(Caret& caret) {
    if (caret.drawn) {
        Invert(caret);
    }
}

bool BlinksOnThisDisplay() {
    display::Driver* driver = CurrentDriver();
    return driver && std::strcmp(driver->name(), "headless") != 0;
}

void StopBlinking(Caret& caret) {
    if (caret.blinking) {
        KillTimer(caret.owner, kBlinkTimer);
        caret.blinking = false;
    }
}

void CALLBACK Blink(HWND hwnd, UINT, UINT_PTR, DWORD) {
    Caret& caret = TheCaret();
    if (caret.owner != hwnd || caret.hideCount != 0) {
        return;
    }
    Invert(caret);
    if (--caret.blinksLeft <= 0 && caret.drawn) {
        StopBlinking(caret);  // at rest, shown, until the caret is moved or shown again
    }
}

// Every move or showing of the caret blinks it again for a while.
void StartBlinking(Caret& caret) {
    caret.blinksLeft = kBlinksBeforeRest;
    if (!caret.blinking && BlinksOnThisDisplay()) {
        caret.blinking = SetTimer(caret.owner, kBlinkTimer, kBlinkTime, Blink) != 0;
    }
}

bool Owns(const Caret& caret, HWND hwnd) {
    return caret.owner && (hwnd == nullptr || hwnd == caret.owner);
}

}  // namespace
}  // namespace gdisuite::user

using gdisuite::user::TheCaret;

BOOL WINAPI CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    if (!IsWindow(hwnd)) {
        return FALSE;
    }
    DestroyCaret();
    auto& caret = TheCaret();
    caret.owner = hwnd;
    caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    caret.position = {};
    caret.hideCount = 1;
    caret.drawn = false;
    return TRUE;
}

BOOL WINAPI DestroyCaret(void) {
    auto& caret = TheCaret();
    if (!caret.owner) {
        return FALSE;
    }
    gdisuite::user::Erase(caret);
    gdisuite::user::StopBlinking(caret);
    caret = {};
    return TRUE;
}

BOOL WINAPI ShowCaret(HWND hwnd) {
    auto& caret = TheCaret();
    if (!gdisuite::user::Owns(caret, hwnd) || caret.hideCount == 0) {
        return FALSE;
    }
    if (--caret.hideCount == 0) {
        gdisuite::user::Invert(caret);
        gdisuite::user::StartBlinking(caret);
    }
    return TRUE;
}

BOOL WINAPI HideCaret(HWND hwnd) {
    auto& caret = TheCaret();
    if (!gdisuite::user::Owns(caret, hwnd)) {
        return FALSE;
    }
    gdisuite::user::Erase(caret);
    ++caret.hideCount;
    return TRUE;
}

BOOL WINAPI SetCaretPos(int x, int y) {
    auto& caret = TheCaret();
    if (!caret.owner) {
        return FALSE;
    }
    if (caret.position.x == x && caret.position.y == y) {
        return TRUE;
    }
    gdisuite::user::Erase(caret);
    caret.position = {x, y};
    if (caret.hideCount == 0) {
        gdisuite::user::Invert(caret);
        gdisuite::user::StartBlinking(caret);
    }
    return TRUE;
}

BOOL WINAPI GetCaretPos(LPPOINT point) {
    if (!point) {
        return FALSE;
    }
    *point = TheCaret().position;
    return TRUE;
}

UINT WINAPI GetCaretBlinkTime(void) {
    return gdisuite::user::kBlinkTime;
}
