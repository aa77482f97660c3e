/*
 * Sorts display events by how they find their window. Quit and key events are handled without
 * looking at the native window; the other kinds are matched to a top-level window first and
 * dropped when none matches. Expose, resize and move events are converted from surface coordinates
 * to the window's own rectangles before they are applied.
 */
#include "user/input/driver_events.h"

#include "user/input/focus.h"
#include "user/input/key_state.h"
#include "user/input/keyboard_input.h"
#include "user/input/mouse_input.h"
#include "user/message/message_queue.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_pos.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

using Kind = display::Event::Kind;

Window* TopLevelOfNative(display::NativeWindowId id) {
    // Zero stands for no native window, so it must not reach the search, where it would match a
    // top-level window that has none.
    if (id == 0) {
        return nullptr;
    }
    for (HWND top : Desktop().children) {
        Window* w = PeekWindowObject(top);
        if (w && w->native == id) {
            return w;
        }
    }
    return nullptr;
}

void Exposed(Window& root, const display::Event& e) {
    RECT surface = SurfaceRect(root);
    RECT area{surface.left + e.x, surface.top + e.y, surface.left + e.x + e.width, surface.top + e.y + e.height};
    // RedrawWindow takes client coordinates, so an area over the frame comes out negative;
    // RDW_FRAME makes that part repaint too.
    OffsetRect(&area, -root.clientRect.left, -root.clientRect.top);
    RedrawWindow(root.handle, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Resized(Window& root, const display::Event& e) {
    RECT surface = SurfaceRect(root);
    // The event reports the surface's size but ChangeWindowPos takes the window's, so the
    // difference is added back: a window 200 wide with a surface 192 wide, reported at 300,
    // becomes 308.
    int extraWidth = (root.windowRect.right - root.windowRect.left) - (surface.right - surface.left);
    int extraHeight = (root.windowRect.bottom - root.windowRect.top) - (surface.bottom - surface.top);
    ChangeWindowPos(root.handle, nullptr, 0, 0, e.width + extraWidth, e.height + extraHeight,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, true);
}

void Moved(Window& root, const display::Event& e) {
    RECT surface = SurfaceRect(root);
    // The surface may start at another point than the window, so the window is shifted by the
    // distance the surface moved.
    int dx = e.x - surface.left;
    int dy = e.y - surface.top;
    ChangeWindowPos(root.handle, nullptr, root.windowRect.left + dx, root.windowRect.top + dy, 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, true);
}

}  // namespace

void TranslateDriverEvent(const display::Event& event) {
    if (event.kind == Kind::Quit) {
        PostQuitMessage(0);
        return;
    }
    if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp || event.kind == Kind::Char) {
        RouteKeyEvent(event);
        return;
    }
    Window* root = TopLevelOfNative(event.window);
    if (!root) {
        return;
    }
    switch (event.kind) {
        case Kind::MouseMove:
        case Kind::MouseDown:
        case Kind::MouseUp:
            RouteMouseEvent(*root, event);
            break;
        case Kind::Close:
            // A disabled window, such as the owner of a modal box, must not be closed from its
            // title bar.
            if (root->IsEnabled()) {
                PostToQueue(root->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            break;
        case Kind::Exposed:
            Exposed(*root, event);
            break;
        case Kind::Resized:
            Resized(*root, event);
            break;
        case Kind::Moved:
            Moved(*root, event);
            break;
        case Kind::FocusGained:
            ActivateFromDriver(root->handle);
            break;
        case Kind::FocusLost:
            // Keys are released first, so that handlers run by the deactivation find no key held
            // when they call GetAsyncKeyState.
            ReleaseAllKeys();
            DeactivateFromDriver(root->handle);
            break;
        default:
            break;
    }
}

}  // namespace gdisuite::user
