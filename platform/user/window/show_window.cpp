// ShowWindow: hiding, showing, minimizing, maximizing and restoring.
#include <windows.h>

#include "user/paint/update_region.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_pos.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// With these flags the zero coordinates and sizes passed along are ignored, and just the
// visibility or activation changes.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;

// Takes screen coordinates and converts them to the parent's client coordinates for
// ChangeWindowPos. The window must exist. SWP_FRAMECHANGED is there because the show state, which
// the client area depends on, has just changed.
void Place(HWND hwnd, const RECT& screenRect, UINT flags) {
    Window* w = PeekWindowObject(hwnd);
    POINT origin = ParentClientOrigin(*w);
    ChangeWindowPos(hwnd, nullptr, screenRect.left - origin.x, screenRect.top - origin.y, RectWidth(screenRect),
                    RectHeight(screenRect), flags | SWP_NOZORDER | SWP_FRAMECHANGED, false);
}

void Minimize(HWND hwnd, UINT flags) {
    Window* w = PeekWindowObject(hwnd);
    if (w->showState == ShowState::Minimized) {
        ChangeWindowPos(hwnd, nullptr, 0, 0, 0, 0, kKeepPlace | flags, false);
        return;
    }
    // Saved only from the normal state. A window that goes from maximized to minimized thus keeps
    // the rectangle it had before it was maximized.
    if (w->showState == ShowState::Normal) {
        w->normalRect = w->windowRect;
    }
    // State and style are set before the move, because ClientRectFor and the native visibility
    // both look at showState.
    w->showState = ShowState::Minimized;
    w->style = (w->style | WS_MINIMIZE) & ~static_cast<DWORD>(WS_MAXIMIZE);
    RECT small{w->windowRect.left, w->windowRect.top, w->windowRect.left + GetSystemMetrics(SM_CXMINIMIZED),
               w->windowRect.top + GetSystemMetrics(SM_CYMINIMIZED)};
    Place(hwnd, small, flags);
}

void Maximize(HWND hwnd, UINT flags) {
    Window* w = PeekWindowObject(hwnd);
    if (w->showState == ShowState::Normal) {
        w->normalRect = w->windowRect;
    }
    w->showState = ShowState::Maximized;
    w->style = (w->style | WS_MAXIMIZE) & ~static_cast<DWORD>(WS_MINIMIZE);
    // A top-level window fills the desktop, a child its parent's client area.
    RECT area = IsTopLevel(*w) ? Desktop().windowRect : PeekWindowObject(w->parent)->clientRect;
    int frame = FrameThickness(w->style, EffectiveExStyle(*w));
    MINMAXINFO info{};
    // The frame is pushed outside the area: for 1024 by 768 and a frame of 4, the window is 1032
    // by 776 at (-4, -4).
    info.ptMaxSize = POINT{RectWidth(area) + 2 * frame, RectHeight(area) + 2 * frame};
    info.ptMaxPosition = POINT{-frame, -frame};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    // The handler may change the size and position used below, or destroy the window. The tracking
    // sizes are offered to it but do not limit the result here.
    SendMessageA(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (!(w = PeekWindowObject(hwnd))) {
        return;
    }
    RECT full{area.left + info.ptMaxPosition.x, area.top + info.ptMaxPosition.y,
              area.left + info.ptMaxPosition.x + info.ptMaxSize.x, area.top + info.ptMaxPosition.y + info.ptMaxSize.y};
    Place(hwnd, full, flags);
}

void Restore(HWND hwnd, UINT flags) {
    Window* w = PeekWindowObject(hwnd);
    if (w->showState == ShowState::Normal) {
        ChangeWindowPos(hwnd, nullptr, 0, 0, 0, 0, kKeepPlace | flags, false);
        return;
    }
    w->showState = ShowState::Normal;
    w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
    // Goes back to the rectangle saved when the window last left the normal state.
    Place(hwnd, w->normalRect, flags);
    // The move can run handlers that destroy the window, so it is looked up again before the
    // repaint request.
    if ((w = PeekWindowObject(hwnd))) {
        InvalidateWholeWindow(*w);
    }
}

}  // namespace

}  // namespace gdisuite::user

using namespace gdisuite::user;

// Returns whether the window was visible before, not whether the call worked. Hiding a hidden
// window sends no message and changes nothing.
BOOL WINAPI ShowWindow(HWND hwnd, int cmd) {
    Window* w = FindWindowObject(hwnd);
    if (!w || IsDesktop(hwnd)) {
        return FALSE;
    }
    BOOL wasVisible = w->IsVisible() ? TRUE : FALSE;
    if (cmd == SW_HIDE) {
        if (wasVisible) {
            SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
            ChangeWindowPos(hwnd, nullptr, 0, 0, 0, 0, kKeepPlace | SWP_HIDEWINDOW | SWP_NOACTIVATE, false);
        }
        return wasVisible;
    }
    // These four commands leave activation alone; SW_SHOWMINIMIZED is not among them, unlike
    // SW_MINIMIZE.
    bool activate = !(cmd == SW_SHOWNA || cmd == SW_SHOWNOACTIVATE || cmd == SW_SHOWMINNOACTIVE || cmd == SW_MINIMIZE);
    UINT flags = SWP_SHOWWINDOW | (activate ? 0u : static_cast<UINT>(SWP_NOACTIVATE));
    if (!wasVisible) {
        SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        // FALSE is still the right answer here, since the window was hidden when the call began.
        if (!PeekWindowObject(hwnd)) {
            return FALSE;
        }
    }
    switch (cmd) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            Minimize(hwnd, flags);
            break;
        case SW_SHOWMAXIMIZED:
            Maximize(hwnd, flags);
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
        case SW_SHOWDEFAULT:
        case SW_SHOWNOACTIVATE:
            Restore(hwnd, flags);
            break;
        // SW_SHOW lands here: the window is shown with its present place, size and state.
        default:
            ChangeWindowPos(hwnd, nullptr, 0, 0, 0, 0, kKeepPlace | flags, false);
            break;
    }
    Window* after = PeekWindowObject(hwnd);
    // For a window that was already visible. One that was hidden relies on the position change
    // above, whose flags lack SWP_NOACTIVATE when it should activate.
    if (after && activate && wasVisible && IsTopLevel(*after)) {
        SetActiveWindow(hwnd);
    }
    return wasVisible;
}
