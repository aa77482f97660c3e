/*
 * Turns brush arguments into real brushes and paints rectangles with them, leaving the DC's own
 * brush selected afterwards.
 */
#include "user/draw/brush_fill.h"

#include <cstdint>

namespace gdisuite::user {

HBRUSH ResolveBrush(HBRUSH brush) {
    auto value = reinterpret_cast<std::uintptr_t>(brush);
    // COLOR_WINDOW + 1 is 6 and gives colour 5. Zero is no index and passes through unchanged.
    if (value >= 1 && value <= COLOR_MENUBAR + 1) {
        return GetSysColorBrush(static_cast<int>(value - 1));
    }
    return brush;
}

BOOL PatBltWithBrush(HDC hdc, int x, int y, int width, int height, HBRUSH brush, DWORD rop) {
    HGDIOBJ previous = SelectObject(hdc, ResolveBrush(brush));
    if (!previous) {
        return FALSE;
    }
    BOOL done = PatBlt(hdc, x, y, width, height, rop);
    SelectObject(hdc, previous);
    return done;
}

void FillWithSysColor(HDC hdc, const RECT& rect, int colorIndex) {
    FillRect(hdc, &rect, GetSysColorBrush(colorIndex));
}

}  // namespace gdisuite::user
