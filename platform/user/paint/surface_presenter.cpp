/*
 * Collects changed pixels per top-level window and later passes them to the display driver.
 * MarkSurfaceDirty grows the window's dirty rect, and PresentAllSurfaces takes that rect, resets
 * it and presents this part of the surface. Several drawings between two presentations therefore
 * reach the driver as one rectangle.
 */
#include "user/paint/surface_presenter.h"

#include <algorithm>
#include <utility>

#include "user/platform_hooks.h"
#include "user/window/window_table.h"

namespace gdisuite::user {

void MarkSurfaceDirty(Window& root, const RECT& surfacePixels) {
    if (!root.surface) {
        return;
    }
    RECT bounds{0, 0, root.surface->width(), root.surface->height()};
    RECT changed{};
    if (!IntersectRect(&changed, &surfacePixels, &bounds)) {
        return;
    }
    if (IsRectEmpty(&root.dirty)) {
        root.dirty = changed;
    } else {
        // The union is a bounding box: {0,0,10,10} and {90,90,100,100} become {0,0,100,100}.
        UnionRect(&root.dirty, &root.dirty, &changed);
    }
}

void PresentAllSurfaces() {
    display::Driver* driver = CurrentDriver();
    for (HWND top : Desktop().children) {
        Window* w = PeekWindowObject(top);
        if (!w || !w->surface || IsRectEmpty(&w->dirty)) {
            continue;
        }
        RECT dirty = std::exchange(w->dirty, RECT{});
        if (!driver || !w->native || !w->IsVisible()) {
            continue;
        }
        const gdi::Surface& s = *w->surface;
        display::PixelView view{s.pixels().data(), s.width(), s.height(), s.stride()};
        driver->present(w->native, view,
                        display::Rect{dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top});
    }
}

}  // namespace gdisuite::user
