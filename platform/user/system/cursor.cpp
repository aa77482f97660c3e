// Cursors: the system's shapes are handles of their own (the desktop's
// pointer shows for them); cursors read from files are icon objects whose
// pixels and hot spot go to the display. MessageBeep makes no sound.
#include <windows.h>

#include <cstdint>

#include "user/icon/icon_pixels.h"
#include "user/platform_hooks.h"

namespace {

// Cursor handles are their resource number in a range of their own.
constexpr std::uintptr_t kCursorBase = 0x7C000000;
constexpr std::uintptr_t kCursorIds = 0x10000;

bool IsSystemCursor(HCURSOR cursor) {
    const auto value = reinterpret_cast<std::uintptr_t>(cursor);
    return value >= kCursorBase && value < kCursorBase + kCursorIds;
}

HCURSOR& CurrentCursor() {
    static HCURSOR cursor = nullptr;
    return cursor;
}

void ShowCursorShape(HCURSOR cursor) {
    gdisuite::display::Driver* driver = gdisuite::user::CurrentDriver();
    if (!driver) {
        return;
    }
    // Asking about a system cursor's handle must not touch the caller's last error.
    const DWORD error = GetLastError();
    const auto shape = IsSystemCursor(cursor) ? std::nullopt : gdisuite::user::CursorShapeOf(cursor);
    SetLastError(error);
    driver->set_cursor(shape ? &*shape : nullptr);
}

}  // namespace

HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR name) {
    std::uintptr_t id = IS_INTRESOURCE(name) ? reinterpret_cast<std::uintptr_t>(name) : 32512;
    return reinterpret_cast<HCURSOR>(kCursorBase + id);
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    HCURSOR old = CurrentCursor();
    // Each mouse move sets the class cursor again: only a change reaches the display.
    if (cursor != old) {
        ShowCursorShape(cursor);
    }
    CurrentCursor() = cursor;
    return old;
}

BOOL WINAPI DestroyCursor(HCURSOR cursor) {
    // The system's cursors belong to the system and stay.
    return IsSystemCursor(cursor) ? TRUE : DestroyIcon(cursor);
}

BOOL WINAPI MessageBeep(UINT) {
    return TRUE;
}
