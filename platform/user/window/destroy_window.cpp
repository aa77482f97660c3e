// DestroyWindow: owned windows first, then WM_DESTROY down the tree and
// WM_NCDESTROY back up; the handle goes stale at the end.
#include <windows.h>

#include "user/input/focus.h"
#include "user/message/message_queue.h"
#include "user/message/timers.h"
#include "user/paint/update_region.h"
#include "user/paint/window_dc.h"
#include "user/window/native_window.h"
#include "user/window/window_table.h"
#include "user/window/window_tree.h"

namespace gdisuite::user {
namespace {

// Parents hear WM_DESTROY before their children. The child list is read after the send and copied,
// since handlers may change it during the walk.
void SendDestroy(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    if (!w) {
        return;
    }
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    w = PeekWindowObject(hwnd);
    if (!w) {
        return;
    }
    for (HWND child : std::vector<HWND>(w->children)) {
        if (Window* c = PeekWindowObject(child)) {
            // Marks the child so that a DestroyWindow call from its own handler returns at once
            // instead of starting a second teardown.
            c->destroying = true;
            SendDestroy(child);
        }
    }
}

// Children go first, so a parent gets WM_NCDESTROY when its subtree has been released. The copied
// list is needed because releasing a child unlinks it from its parent.
void Release(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    if (!w) {
        return;
    }
    for (HWND child : std::vector<HWND>(w->children)) {
        Release(child);
    }
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    w = PeekWindowObject(hwnd);
    if (!w) {
        return;
    }
    // Everything tied to the handle is dropped before FreeWindowObject, while the object can still
    // be looked up.
    KillTimersOf(hwnd);
    DropMessagesOf(hwnd);
    CloseWindowDCsOf(hwnd);
    ClearUpdateState(*w);
    DetachNativeWindow(*w);
    // A window's menu bar goes with it, as the platform documents.
    if (w->menu && !w->IsChild()) {
        DestroyMenu(w->menu);
        w->menu = nullptr;
    }
    UnlinkWindow(*w);
    if (w->windowClass) {
        --w->windowClass->windowCount;
    }
    FreeWindowObject(hwnd);
}

}  // namespace

}  // namespace gdisuite::user

using namespace gdisuite::user;

BOOL WINAPI DestroyWindow(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w || IsDesktop(hwnd)) {
        return FALSE;
    }
    if (w->destroying) {
        return TRUE;
    }
    // Set before any message or owned window is handled, which makes nested calls for this handle
    // harmless repeats that return TRUE.
    w->destroying = true;
    for (HWND owned : OwnedWindows(hwnd)) {
        DestroyWindow(owned);
    }
    if (!(w = PeekWindowObject(hwnd))) {
        return TRUE;
    }
    if (w->IsChild() && !(w->exStyle & WS_EX_NOPARENTNOTIFY)) {
        SendMessageA(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(w->id)),
                     reinterpret_cast<LPARAM>(hwnd));
    }
    // The notified parent may have destroyed the window, hence the new lookup. Hiding comes before
    // WM_DESTROY, while the window is still whole.
    if (PeekWindowObject(hwnd) && IsWindowVisible(hwnd)) {
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    MoveFocusAwayFrom(hwnd);
    SendDestroy(hwnd);
    Release(hwnd);
    return TRUE;
}
