/*
 * Computes which screen pixels a window may draw on. VisibleRegion starts with the window or
 * client rect and walks up the parents, intersecting with their client areas and removing siblings
 * in front. At the top it clips to the surface, and finally it takes out w's own children if asked
 * to.
 */
#include "user/paint/visible_region.h"

#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// Removes the visible siblings that lie above w.
void SubtractSiblingsAbove(Region& region, const Window& w, const Window& parent) {
    for (HWND sibling : parent.children) {
        // The list runs from front to back, so the walk ends at w and the siblings behind it don't
        // clip.
        if (sibling == w.handle) {
            return;
        }
        if (Window* s = PeekWindowObject(sibling); s && s->IsVisible()) {
            region.Subtract(s->windowRect);
        }
    }
}

void SubtractChildren(Region& region, const Window& w) {
    for (HWND child : w.children) {
        if (Window* c = PeekWindowObject(child); c && c->IsVisible()) {
            region.Subtract(c->windowRect);
        }
    }
}

}  // namespace

Region VisibleRegion(const Window& w, DWORD dcxFlags) {
    if (!IsReallyVisible(w)) {
        return Region{};
    }
    Region region((dcxFlags & DCX_WINDOW) ? w.windowRect : w.clientRect);
    bool clipSiblings = (w.style & WS_CLIPSIBLINGS) || (dcxFlags & DCX_CLIPSIBLINGS);
    const Window* current = &w;
    while (current->parent && !IsDesktop(current->parent)) {
        const Window* parent = PeekWindowObject(current->parent);
        if (!parent) {
            // A parent that can't be found leaves nothing to draw on.
            return Region{};
        }
        region.Intersect(parent->clientRect);
        if (clipSiblings) {
            SubtractSiblingsAbove(region, *current, *parent);
        }
        current = parent;
        // The DCX flag applies to w alone; for its ancestors the style of each one decides.
        clipSiblings = (current->style & WS_CLIPSIBLINGS) != 0;
    }
    // The loop has ended at the top-level window, whose surface holds the pixels.
    region.Intersect(SurfaceRect(*current));
    if ((w.style & WS_CLIPCHILDREN) || (dcxFlags & DCX_CLIPCHILDREN)) {
        SubtractChildren(region, w);
    }
    return region;
}

}  // namespace gdisuite::user
