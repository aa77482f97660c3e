// Cursors: the system's shapes are handles of their own that show the
// desktop's pointer of their kind; cursors read from files are icon objects
// whose pixels and hot spot go to the display. The pointer is hidden while
// the cursor is null or ShowCursor's counter is below zero. MessageBeep makes
// no sound.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "user/icon/icon_object.h"
#include "user/icon/icon_pixels.h"
#include "user/platform_hooks.h"
#include "user/system/cursor_clip.h"
#include "user/system/system_cursors.h"

namespace {

// System cursor handles are their IDC_ number in a range of their own.
constexpr std::uintptr_t kCursorBase = 0x7C000000;
constexpr std::uintptr_t kCursorIds = 0x10000;
constexpr WORD kArrow = 32512;

bool IsSystemCursor(HCURSOR cursor) {
    const auto value = reinterpret_cast<std::uintptr_t>(cursor);
    return value >= kCursorBase && value < kCursorBase + kCursorIds;
}

HCURSOR SystemCursorHandle(WORD id) {
    return reinterpret_cast<HCURSOR>(kCursorBase + id);
}

WORD SystemCursorId(HCURSOR cursor) {
    return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(cursor) - kCursorBase);
}

struct PointerState {
    HCURSOR cursor = SystemCursorHandle(kArrow);  // the desktop shows the arrow at the start
    int displayCount = 0;                         // ShowCursor's counter
    bool shown = true;                            // as the display was last told
    std::optional<RECT> clip;                     // ClipCursor's rectangle, screen coordinates
};

PointerState& State() {
    static PointerState state;
    return state;
}

std::optional<gdisuite::display::PointerShape> ShapeOf(HCURSOR cursor) {
    if (IsSystemCursor(cursor)) {
        // A resource number of the program's own that names no system cursor shows the arrow.
        auto shape = gdisuite::user::SystemCursorShape(SystemCursorId(cursor));
        return shape ? shape : gdisuite::user::SystemCursorShape(kArrow);
    }
    return gdisuite::user::CursorShapeOf(cursor);
}

void ShowCursorShape(HCURSOR cursor) {
    gdisuite::display::Driver* driver = gdisuite::user::CurrentDriver();
    if (!driver) {
        return;
    }
    const auto shape = ShapeOf(cursor);
    driver->set_cursor(shape ? &*shape : nullptr);
}

void UpdateVisibility() {
    PointerState& s = State();
    const bool visible = s.cursor != nullptr && s.displayCount >= 0;
    if (visible == s.shown) {
        return;
    }
    s.shown = visible;
    if (gdisuite::display::Driver* driver = gdisuite::user::CurrentDriver()) {
        driver->show_cursor(visible);
    }
}

RECT ScreenRect() {
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

namespace gdisuite::user {

POINT ClipToCursorRect(POINT screen) {
    if (!State().clip) {
        return screen;
    }
    const RECT r = *State().clip;
    return POINT{std::clamp<LONG>(screen.x, r.left, std::max(r.left, r.right - 1)),
                 std::clamp<LONG>(screen.y, r.top, std::max(r.top, r.bottom - 1))};
}

}  // namespace gdisuite::user

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    const WORD id = IS_INTRESOURCE(name) ? static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)) : kArrow;
    if (!instance && IS_INTRESOURCE(name) && !gdisuite::user::SystemCursorShape(id)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return SystemCursorHandle(id);
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    PointerState& s = State();
    HCURSOR old = s.cursor;
    if (cursor && !IsSystemCursor(cursor) && !gdisuite::user::FindIconObject(cursor)) {
        return nullptr;  // the last error says the handle is no cursor
    }
    // Each mouse move sets the class cursor again: only a change reaches the display.
    if (cursor != old && cursor) {
        ShowCursorShape(cursor);
    }
    s.cursor = cursor;
    UpdateVisibility();
    return old;
}

HCURSOR WINAPI GetCursor(void) {
    return State().cursor;
}

int WINAPI ShowCursor(BOOL show) {
    PointerState& s = State();
    s.displayCount += show ? 1 : -1;
    UpdateVisibility();
    return s.displayCount;
}

BOOL WINAPI ClipCursor(const RECT* rect) {
    PointerState& s = State();
    if (!rect) {
        s.clip.reset();
        return TRUE;
    }
    RECT clipped;
    const RECT screen = ScreenRect();
    if (!IntersectRect(&clipped, rect, &screen)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    s.clip = clipped;
    POINT pos;
    GetCursorPos(&pos);
    const POINT inside = gdisuite::user::ClipToCursorRect(pos);
    return SetCursorPos(inside.x, inside.y);
}

BOOL WINAPI GetClipCursor(LPRECT rect) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *rect = State().clip.value_or(ScreenRect());
    return TRUE;
}

BOOL WINAPI DestroyCursor(HCURSOR cursor) {
    // The system's cursors belong to the system and stay.
    return IsSystemCursor(cursor) ? TRUE : DestroyIcon(cursor);
}

BOOL WINAPI MessageBeep(UINT) {
    return TRUE;
}
