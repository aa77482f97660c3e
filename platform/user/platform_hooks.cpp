// The driver in use, the idle handler, and the surfaces of top-level windows.
#include "user/platform_hooks.h"

#include "gdi/surface_dc.h"
#include "kernel/clock.h"
#include "user/paint/paint_scheduler.h"
#include "user/platform_hooks_state.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

struct HookState {
    std::unique_ptr<display::Driver> driver;
    std::function<void()> idle;
};

HookState& Hooks() {
    static HookState state;
    return state;
}

}  // namespace

void SetDriver(std::unique_ptr<display::Driver> driver) {
    HookState& hooks = Hooks();
    hooks.driver = std::move(driver);
    if (hooks.driver) {
        // The clock asks for the current driver at each call instead of capturing a pointer, so it
        // stays valid when the driver is replaced and yields 0 without one.
        kernel::SetTickSource([] { return Hooks().driver ? Hooks().driver->now_ms() : 0u; });
        gdi::SetScreenSize(hooks.driver->screen_width(), hooks.driver->screen_height());
    } else {
        kernel::SetTickSource({});
    }
    Desktop();
}

// The pointer is borrowed and becomes invalid when SetDriver installs another driver.
display::Driver* CurrentDriver() {
    return Hooks().driver.get();
}

void SetIdleHandler(std::function<void()> handler) {
    Hooks().idle = std::move(handler);
}

void RunIdleHandler() {
    if (!Hooks().idle) {
        return;
    }
    // A copy: the handler may replace itself.
    auto handler = Hooks().idle;
    // Calling the stored function directly would destroy it while running if the handler called
    // SetIdleHandler.
    handler();
}

const gdi::Surface* TopLevelSurface(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !IsTopLevel(*w)) {
        return nullptr;
    }
    PaintWindowTree(hwnd);
    // Painting can run window procedures that destroy the window, so it is looked up again. The
    // returned surface still belongs to the window.
    w = FindWindowObject(hwnd);
    return w ? w->surface.get() : nullptr;
}

BOOL ClientOriginOnSurface(HWND hwnd, POINT* origin) {
    Window* w = FindWindowObject(hwnd);
    Window* root = w ? RootOf(*w) : nullptr;
    // A root is found only through a valid w, so this test covers both pointers.
    if (!root || !origin) {
        return FALSE;
    }
    // Both rects are in screen coordinates: a client area at (204,130) on a surface at (200,100)
    // gives (4,30).
    RECT surface = SurfaceRect(*root);
    *origin = POINT{w->clientRect.left - surface.left, w->clientRect.top - surface.top};
    return TRUE;
}

display::NativeWindowId NativeWindowOf(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return (w && IsTopLevel(*w)) ? w->native : 0;
}

}  // namespace gdisuite::user
