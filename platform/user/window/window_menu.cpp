/*
 * Reads and stores the menu handle of windows without WS_CHILD; child windows give null or FALSE,
 * and unknown handles also set the last error.
 */
#include "user/window/window_menu.h"

#include "user/window/window_table.h"

namespace gdisuite::user {

HMENU WindowMenuHandle(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return (w && !w->IsChild()) ? w->menu : nullptr;
}

BOOL SetWindowMenuHandle(HWND hwnd, HMENU menu) {
    Window* w = FindWindowObject(hwnd);
    if (!w || w->IsChild()) {
        return FALSE;
    }
    w->menu = menu;
    return TRUE;
}

}  // namespace gdisuite::user
