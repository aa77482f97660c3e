// SetFocus, SetActiveWindow, SetCapture and the messages that go with them.
#include "user/input/focus.h"

#include "user/platform_hooks.h"
#include "user/window/window_table.h"
#include "user/window/window_tree.h"

namespace gdisuite::user {
namespace {

// One set of handles for the whole program. A handle may outlive its window, so the code that
// hands one out tests it with Alive first.
struct FocusState {
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
};

FocusState& State() {
    static FocusState state;
    return state;
}

bool Alive(HWND hwnd) {
    return hwnd && PeekWindowObject(hwnd);
}

HWND RootHandle(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    Window* root = w ? RootOf(*w) : nullptr;
    return root ? root->handle : nullptr;
}

void ChangeFocus(HWND next) {
    FocusState& s = State();
    HWND old = s.focus;
    if (old == next) {
        return;
    }
    // Stored before either message goes out, so a WM_KILLFOCUS handler that calls GetFocus already
    // gets the new window.
    s.focus = next;
    if (Alive(old)) {
        SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next), 0);
    }
    // The WM_KILLFOCUS handler may have destroyed next or moved the focus again. In the second
    // case the nested call has done its own notifying, and a late WM_SETFOCUS would name the wrong
    // window.
    if (Alive(next) && s.focus == next) {
        SendMessageA(next, WM_SETFOCUS, reinterpret_cast<WPARAM>(Alive(old) ? old : nullptr), 0);
    }
}

void BroadcastActivateApp(BOOL active) {
    for (HWND top : TopLevelWindows()) {
        // A handler of an earlier WM_ACTIVATEAPP may have destroyed a window further down the
        // list.
        if (Alive(top)) {
            SendMessageA(top, WM_ACTIVATEAPP, static_cast<WPARAM>(active), 0);
        }
    }
}

// The display's keyboard focus follows USER's activation, unless the display
// itself reported the change.
void TellDisplay(HWND active) {
    Window* w = PeekWindowObject(active);
    display::Driver* driver = CurrentDriver();
    if (w && w->native && driver) {
        driver->activate(w->native);
    }
}

// The display sends the mouse beyond the window's edges while it holds the capture.
void TellDisplayOfCapture(HWND capture) {
    // The driver knows native windows, so a captured child is represented by its top-level window;
    // with no window found, 0 is passed.
    Window* root = PeekWindowObject(RootHandle(capture));
    if (display::Driver* driver = CurrentDriver()) {
        driver->set_capture(root ? root->native : 0);
    }
}

// Changes the active window in a fixed order: the state, the messages to the old window,
// WM_ACTIVATEAPP when activation starts from or ends at nothing, the messages to the new window,
// the display, and last the focus. Sent messages run program code that may call back into this
// function, so the state is tested again between the steps.
void Activate(HWND next, WORD how, bool fromDisplay = false) {
    FocusState& s = State();
    HWND old = s.active;
    if (old == next) {
        return;
    }
    // A destroyed window gets no messages and counts as none, so the next activation broadcasts
    // WM_ACTIVATEAPP as if nothing had been active.
    if (!Alive(old)) {
        old = nullptr;
    }
    s.active = next;
    if (old) {
        SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
        SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0), reinterpret_cast<LPARAM>(next));
    }
    if (!next) {
        ChangeFocus(nullptr);
        if (old) {
            BroadcastActivateApp(FALSE);
        }
        return;
    }
    if (!old) {
        BroadcastActivateApp(TRUE);
    }
    // A handler may by now have activated another window or destroyed next; going on would
    // announce an activation that no longer holds.
    if (s.active != next || !Alive(next)) {
        return;
    }
    SendMessageA(next, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(next, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(next) ? 1 : 0), reinterpret_cast<LPARAM>(old));
    if (!fromDisplay && s.active == next) {
        TellDisplay(next);
    }
    // The focus stays inside the active window.
    if (s.active == next && (!s.focus || !IsSelfOrDescendant(next, s.focus))) {
        // A focus that the WM_ACTIVATE handler set inside next is kept; one left behind in another
        // top-level window is taken away.
        ChangeFocus(nullptr);
    }
}

// The window that takes over when hwnd stops being active: its owner, or the
// topmost other visible and enabled top-level window.
HWND NextToActivate(HWND leaving) {
    Window* w = PeekWindowObject(leaving);
    if (w) {
        Window* owner = PeekWindowObject(w->owner);
        // An owner that is being destroyed can still be visible and enabled, so that is tested
        // separately.
        if (owner && owner->IsVisible() && owner->IsEnabled() && !owner->destroying) {
            return owner->handle;
        }
    }
    for (HWND top : TopLevelWindows()) {
        Window* t = PeekWindowObject(top);
        if (top != leaving && t && t->IsVisible() && t->IsEnabled() && !t->destroying) {
            return top;
        }
    }
    return nullptr;
}

}  // namespace

// Activation is settled before the focus. When hwnd was active, Activate has normally cleared a
// focus outside the new active window by then, so the last step mainly serves child windows.
void MoveFocusAwayFrom(HWND hwnd) {
    FocusState& s = State();
    if (s.capture && IsSelfOrDescendant(hwnd, s.capture)) {
        ReleaseCapture();
    }
    if (s.active == hwnd) {
        Activate(NextToActivate(hwnd), WA_ACTIVE);
    }
    if (s.focus && IsSelfOrDescendant(hwnd, s.focus)) {
        Window* w = PeekWindowObject(hwnd);
        HWND parent = (w && w->IsChild()) ? w->parent : nullptr;
        Window* p = PeekWindowObject(parent);
        // The parent gets the focus only if it can be seen and is not being destroyed itself;
        // otherwise the focus goes nowhere.
        ChangeFocus((p && IsReallyVisible(*p) && !p->destroying) ? parent : nullptr);
    }
}

void ReleaseInputOf(HWND hwnd) {
    FocusState& s = State();
    if (s.capture && IsSelfOrDescendant(hwnd, s.capture)) {
        ReleaseCapture();
    }
    if (s.focus && IsSelfOrDescendant(hwnd, s.focus)) {
        // Unlike MoveFocusAwayFrom, this does not offer the focus to the parent.
        ChangeFocus(nullptr);
    }
}

void ActivateFromDriver(HWND topLevel) {
    Window* w = PeekWindowObject(topLevel);
    if (!w) {
        return;
    }
    HWND chosen = topLevel;
    if (!w->IsEnabled()) {
        // A modal owner: the box it waits for takes the activation (and the
        // display's focus goes on to it).
        if (HWND popup = GetWindow(topLevel, GW_ENABLEDPOPUP)) {
            chosen = popup;
        } else {
            return;
        }
    }
    // The last argument is true only when the display's focus is already on the chosen window; for
    // a popup it is false, so Activate tells the driver.
    Activate(chosen, WA_ACTIVE, chosen == topLevel);
}

void DeactivateFromDriver(HWND topLevel) {
    // The loss may be reported after another window became active: if A loses the focus once B is
    // active, B stays active.
    if (State().active == topLevel) {
        Activate(nullptr, WA_INACTIVE, true);
    }
}

void ActivateByClick(HWND topLevel) {
    Activate(topLevel, WA_CLICKACTIVE);
}

// toActive is set to true only when the active window stands in for a missing focus; RouteKeyEvent
// then sends system key messages.
HWND KeyboardTarget(bool* toActive) {
    FocusState& s = State();
    *toActive = false;
    if (Alive(s.focus)) {
        return s.focus;
    }
    *toActive = Alive(s.active);
    return *toActive ? s.active : nullptr;
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

HWND WINAPI SetFocus(HWND hwnd) {
    FocusState& s = State();
    // Read before Activate, which may clear the focus on its way, so that the caller still learns
    // which window held it.
    HWND old = Alive(s.focus) ? s.focus : nullptr;
    if (!hwnd) {
        ChangeFocus(nullptr);
        return old;
    }
    Window* w = FindWindowObject(hwnd);
    if (!w || w->destroying) {
        return nullptr;
    }
    HWND root = RootHandle(hwnd);
    // Activate drops a focus outside the active window, so the root must be active before hwnd
    // gets the focus. Its messages may destroy hwnd, hence the second lookup.
    if (root && s.active != root) {
        Activate(root, WA_ACTIVE);
        if (!FindWindowObject(hwnd)) {
            return nullptr;
        }
    }
    ChangeFocus(hwnd);
    return old;
}

HWND WINAPI GetFocus(void) {
    return Alive(State().focus) ? State().focus : nullptr;
}

HWND WINAPI SetActiveWindow(HWND hwnd) {
    HWND old = Alive(State().active) ? State().active : nullptr;
    if (!hwnd) {
        Activate(nullptr, WA_INACTIVE);
        return old;
    }
    if (!FindWindowObject(hwnd)) {
        return nullptr;
    }
    // A child's handle activates the top-level window above it.
    Activate(RootHandle(hwnd), WA_ACTIVE);
    return old;
}

HWND WINAPI GetActiveWindow(void) {
    return Alive(State().active) ? State().active : nullptr;
}

BOOL WINAPI SetForegroundWindow(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return FALSE;
    }
    SetActiveWindow(hwnd);
    // The activation is already done, so SWP_NOACTIVATE limits this call to raising the window.
    return SetWindowPos(RootHandle(hwnd), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND WINAPI GetForegroundWindow(void) {
    return GetActiveWindow();
}

HWND WINAPI SetCapture(HWND hwnd) {
    FocusState& s = State();
    HWND old = Alive(s.capture) ? s.capture : nullptr;
    if (!hwnd || !FindWindowObject(hwnd) || old == hwnd) {
        return old;
    }
    // The state and the display change before WM_CAPTURECHANGED is sent, so its handler sees the
    // new holder.
    s.capture = hwnd;
    TellDisplayOfCapture(hwnd);
    if (old) {
        SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    }
    return old;
}

BOOL WINAPI ReleaseCapture(void) {
    FocusState& s = State();
    HWND old = s.capture;
    // Cleared before the message, so a handler that calls ReleaseCapture again finds nothing to
    // release and causes no second WM_CAPTURECHANGED.
    s.capture = nullptr;
    if (old) {
        TellDisplayOfCapture(nullptr);
    }
    if (Alive(old)) {
        SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND WINAPI GetCapture(void) {
    return Alive(State().capture) ? State().capture : nullptr;
}
