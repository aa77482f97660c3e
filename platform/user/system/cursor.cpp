// Cursors are accepted but have no shapes; MessageBeep makes no sound.
#include <windows.h>

#include <cstdint>

namespace {

// Cursor handles are their resource number in a range of their own.
constexpr std::uintptr_t kCursorBase = 0x7C000000;

HCURSOR& CurrentCursor() {
    static HCURSOR cursor = nullptr;
    return cursor;
}

}  // namespace

HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR name) {
    std::uintptr_t id = IS_INTRESOURCE(name) ? reinterpret_cast<std::uintptr_t>(name) : 32512;
    return reinterpret_cast<HCURSOR>(kCursorBase + id);
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    HCURSOR old = CurrentCursor();
    CurrentCursor() = cursor;
    return old;
}

BOOL WINAPI MessageBeep(UINT) {
    return TRUE;
}
