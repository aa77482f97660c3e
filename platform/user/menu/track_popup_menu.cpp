// TrackPopupMenu: a lone popup on the owner's surface, tracked modally.
#include <windows.h>

#include "user/menu/menu_object.h"
#include "user/menu/menu_tracker.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

using namespace gdisuite::user;

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int /*reserved*/, HWND hwnd, const RECT* /*rect*/) {
    if (!FindMenuObject(menu)) {
        return FALSE;
    }
    Window* w = FindWindowObject(hwnd);
    Window* root = w ? RootOf(*w) : nullptr;
    // Only one menu is tracked at a time, so a call made while another tracker runs fails.
    if (!root || MenuTracker::Active()) {
        return FALSE;
    }
    RECT surface = SurfaceRect(*root);
    UINT chosen = 0;
    {
        // The inner scope destroys the tracker before the command is returned or posted.
        MenuTracker tracker(hwnd, nullptr);
        // Screen to surface coordinates: x 300 with the surface's left edge at 200 becomes 100.
        tracker.OpenPopupAt(menu, POINT{x - surface.left, y - surface.top}, flags);
        chosen = tracker.Run();
    }
    if (flags & TPM_RETURNCMD) {
        return static_cast<BOOL>(chosen);
    }
    if (chosen != 0 && !(flags & TPM_NONOTIFY)) {
        // Posted, not sent, so the owner handles it after this call has returned.
        PostMessageA(hwnd, WM_COMMAND, chosen, 0);
    }
    return TRUE;
}
