/*
 * Keeps a pixel surface and a driver window in step with a window record. Attaching creates both
 * from the window's surface rectangle, the sync functions pass on later changes, and detaching
 * drops both. The surface exists even when no driver runs, so w.native can be 0 while w.surface is
 * set; the driver is called only after checking that there is one.
 */
#include "user/window/native_window.h"

#include "user/platform_hooks.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// The driver wants a size, not far edges: (10, 20, 110, 70) becomes position (10, 20), size 100 by
// 50.
display::Rect ToDriverRect(const RECT& r) {
    return display::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

display::WindowDesc DescribeWindow(const Window& w) {
    display::WindowDesc desc;
    desc.title = w.text;
    desc.bounds = ToDriverRect(SurfaceRect(w));
    bool overlapped = (w.style & WS_POPUP) == 0;
    desc.resizable = (w.style & WS_THICKFRAME) != 0;
    desc.minimizable = overlapped && (w.style & WS_MINIMIZEBOX) != 0;
    desc.maximizable = overlapped && (w.style & WS_MAXIMIZEBOX) != 0;
    desc.has_close_box = (w.style & WS_SYSMENU) != 0;
    desc.popup = !overlapped;
    desc.no_activate = NeverActivates(w);
    desc.default_position = w.defaultPosition;
    // An owner that is gone or was never set leaves desc.owner at its default.
    if (Window* owner = PeekWindowObject(w.owner)) {
        desc.owner = owner->native;
    }
    return desc;
}

// A window at the default position goes where the display puts new ones
// (off other programs' windows); it has no children yet to move along.
void PlaceByDefault(Window& w, display::Driver& driver) {
    // The driver places the surface, not the outer window, so its answer is applied as a shift. If
    // (36, 55) becomes (136, 75), all three rectangles move by (100, 20) and keep their relation.
    display::Rect wanted = ToDriverRect(SurfaceRect(w));
    display::Rect placed = driver.place_new_window(wanted);
    int dx = placed.x - wanted.x;
    int dy = placed.y - wanted.y;
    OffsetRect(&w.windowRect, dx, dy);
    OffsetRect(&w.clientRect, dx, dy);
    OffsetRect(&w.normalRect, dx, dy);
}

}  // namespace

void AttachNativeWindow(Window& w) {
    display::Driver* driver = CurrentDriver();
    // Must come before the surface rectangle is read, or the driver window would be described at
    // the old place.
    if (driver && w.defaultPosition) {
        PlaceByDefault(w, *driver);
    }
    RECT surface = SurfaceRect(w);
    w.surface = std::make_unique<gdi::Surface>(surface.right - surface.left, surface.bottom - surface.top);
    w.dirty = RECT{};
    if (driver) {
        w.native = driver->create_window(DescribeWindow(w));
        if (!w.IsEnabled()) {
            driver->set_enabled(w.native, false);
        }
    }
}

void DetachNativeWindow(Window& w) {
    if (w.native) {
        if (display::Driver* driver = CurrentDriver()) {
            driver->destroy_window(w.native);
        }
    }
    // Cleared even without a driver, so detaching twice does nothing more.
    w.native = 0;
    w.surface.reset();
}

void SyncNativeBounds(Window& w, bool tellDriver) {
    if (!w.surface) {
        return;
    }
    RECT surface = SurfaceRect(w);
    int width = surface.right - surface.left;
    int height = surface.bottom - surface.top;
    // A plain move keeps the pixels. A new size marks the whole surface dirty, in coordinates that
    // start at its own corner.
    if (width != w.surface->width() || height != w.surface->height()) {
        w.surface->resize(width, height);
        w.dirty = RECT{0, 0, width, height};
    }
    if (tellDriver && w.native) {
        if (display::Driver* driver = CurrentDriver()) {
            driver->set_bounds(w.native, ToDriverRect(surface));
        }
    }
}

void SyncNativeVisibility(Window& w) {
    if (!w.native) {
        return;
    }
    if (display::Driver* driver = CurrentDriver()) {
        // A minimized window is hidden in the driver even while the window itself counts as
        // visible.
        driver->set_visible(w.native, w.IsVisible() && w.showState != ShowState::Minimized);
    }
}

void SyncNativeEnabled(Window& w) {
    if (!w.native) {
        return;
    }
    if (display::Driver* driver = CurrentDriver()) {
        driver->set_enabled(w.native, w.IsEnabled());
    }
}

}  // namespace gdisuite::user
