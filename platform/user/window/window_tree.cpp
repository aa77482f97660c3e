// GetParent, SetParent, GetAncestor, GetWindow, EnumWindows, FindWindow,
// WindowFromPoint and the other walks over the window tree.
#include "user/window/window_tree.h"

#include <algorithm>
#include <strings.h>

#include "user/paint/update_region.h"
#include "user/window/native_window.h"
#include "user/window/window_table.h"

namespace gdisuite::user {

// Changes only the child's parent handle and the new parent's list, whose front is the top of the
// z-order. A child that still has a parent must go through UnlinkWindow first, or it would stand
// in two lists.
void LinkWindow(Window& parent, Window& child, bool atTop) {
    child.parent = parent.handle;
    if (atTop) {
        parent.children.insert(parent.children.begin(), child.handle);
    } else {
        parent.children.push_back(child.handle);
    }
}

// The parent handle is cleared even when the parent object is gone. The child keeps its own
// children, so a whole subtree moves with it.
void UnlinkWindow(Window& child) {
    if (Window* parent = PeekWindowObject(child.parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child.handle), siblings.end());
    }
    child.parent = nullptr;
}

// Returns a copy, hidden windows included, so the caller may change the tree while walking it.
std::vector<HWND> TopLevelWindows() {
    return Desktop().children;
}

std::vector<HWND> OwnedWindows(HWND owner) {
    std::vector<HWND> owned;
    for (HWND top : Desktop().children) {
        Window* w = PeekWindowObject(top);
        if (w && w->owner == owner) {
            owned.push_back(top);
        }
    }
    return owned;
}

namespace {

// The deepest visible, enabled window under a screen point, starting at w.
HWND DeepestAt(Window& w, POINT pt) {
    // A point outside the client area, such as on the border, belongs to w itself.
    if (PtInRect(&w.clientRect, pt)) {
        for (HWND child : w.children) {
            Window* c = PeekWindowObject(child);
            if (c && c->IsVisible() && PtInRect(&c->windowRect, pt)) {
                // The first hit in z-order decides. A disabled child gives the point to w, not to
                // a sibling behind it.
                return c->IsEnabled() ? DeepestAt(*c, pt) : w.handle;
            }
        }
    }
    return w.handle;
}

// Exact and case-sensitive; null accepts any text, but an empty string matches only an empty text.
bool TextMatches(const std::string& text, LPCSTR wanted) {
    return !wanted || text == wanted;
}

bool ClassMatches(const Window& w, LPCSTR wanted) {
    if (!wanted) {
        return true;
    }
    if (!w.windowClass) {
        return false;
    }
    // An atom arrives as a small number in the pointer, so it must be compared before anything
    // reads it as a string. Names compare without regard to case.
    if (IS_INTRESOURCE(wanted)) {
        return w.windowClass->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(wanted));
    }
    return strcasecmp(w.windowClass->name.c_str(), wanted) == 0;
}

// Each window comes before its own children: if w holds A and B, and A holds C, the result is A,
// C, B.
void CollectDescendants(const Window& w, std::vector<HWND>& out) {
    for (HWND child : w.children) {
        out.push_back(child);
        if (Window* c = PeekWindowObject(child)) {
            CollectDescendants(*c, out);
        }
    }
}

}  // namespace

}  // namespace gdisuite::user

using namespace gdisuite::user;

HWND WINAPI GetDesktopWindow(void) {
    return DesktopHandle();
}

HWND WINAPI GetParent(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return nullptr;
    }
    if (w->IsChild()) {
        // A child directly under the desktop reports null here, while GetAncestor with GA_PARENT
        // returns the desktop handle.
        return IsDesktop(w->parent) ? nullptr : w->parent;
    }
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND WINAPI GetAncestor(HWND hwnd, UINT flags) {
    Window* w = FindWindowObject(hwnd);
    if (!w || IsDesktop(hwnd)) {
        return nullptr;
    }
    switch (flags) {
        case GA_PARENT:
            return w->parent;
        case GA_ROOT:
            return RootOf(*w) ? RootOf(*w)->handle : nullptr;
        case GA_ROOTOWNER: {
            Window* root = RootOf(*w);
            // Climbs owner links from the root, so a dialog owned by a main window gives the main
            // window. A stale owner ends the climb at the last live window.
            while (root && root->owner) {
                Window* owner = PeekWindowObject(root->owner);
                if (!owner) {
                    break;
                }
                root = owner;
            }
            return root ? root->handle : nullptr;
        }
        default:
            return nullptr;
    }
}

HWND WINAPI SetParent(HWND hwnd, HWND parent) {
    Window* w = FindWindowObject(hwnd);
    Window* newParent = parent ? FindWindowObject(parent) : &Desktop();
    // Moving a window below itself or its own descendant would make a loop, and recursive walks
    // such as CollectDescendants would not end.
    if (!w || !newParent || IsDesktop(hwnd) || IsSelfOrDescendant(hwnd, newParent->handle)) {
        return nullptr;
    }
    Window* oldParent = PeekWindowObject(w->parent);
    // Saved because UnlinkWindow clears w->parent before the return.
    HWND old = w->parent;
    if (oldParent && w->IsVisible()) {
        InvalidateUncovered(*oldParent, w->windowRect, RECT{});
    }
    // The position relative to the parent's client area stays the same.
    int x = w->windowRect.left - (oldParent ? oldParent->clientRect.left : 0);
    int y = w->windowRect.top - (oldParent ? oldParent->clientRect.top : 0);
    // Read before relinking, since the answer depends on the parent. The native window changes
    // only on a move to or from the desktop.
    bool wasTopLevel = IsTopLevel(*w);
    UnlinkWindow(*w);
    LinkWindow(*newParent, *w, true);
    if (wasTopLevel && !IsTopLevel(*w)) {
        DetachNativeWindow(*w);
    } else if (!wasTopLevel && IsTopLevel(*w)) {
        AttachNativeWindow(*w);
    }
    // For a child window, x and y count from the new parent's client origin: screen left 150 with
    // the old client area at 100 gives x 50, which lands at 350 when the new one starts at 300.
    SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return IsDesktop(old) ? DesktopHandle() : old;
}

HWND WINAPI GetWindow(HWND hwnd, UINT cmd) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return nullptr;
    }
    if (cmd == GW_CHILD) {
        return w->children.empty() ? nullptr : w->children.front();
    }
    if (cmd == GW_OWNER) {
        return w->owner;
    }
    if (cmd == GW_ENABLEDPOPUP) {
        for (HWND top : Desktop().children) {
            Window* t = PeekWindowObject(top);
            if (t && t->owner == hwnd && t->IsVisible() && t->IsEnabled() && (t->style & WS_POPUP)) {
                return top;
            }
        }
        return nullptr;
    }
    // The commands above need no parent; the rest are answered from the sibling list.
    Window* parent = PeekWindowObject(w->parent);
    if (!parent) {
        return nullptr;
    }
    const auto& siblings = parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (cmd) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            return (it != siblings.end() && it + 1 != siblings.end()) ? *(it + 1) : nullptr;
        case GW_HWNDPREV:
            return (it != siblings.begin() && it != siblings.end()) ? *(it - 1) : nullptr;
        default:
            return nullptr;
    }
}

HWND WINAPI GetTopWindow(HWND hwnd) {
    Window* w = hwnd ? FindWindowObject(hwnd) : &Desktop();
    return (w && !w->children.empty()) ? w->children.front() : nullptr;
}

BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    if (!w || parent == hwnd) {
        return FALSE;
    }
    // The climb stops at the first window that is not a child, so owner links do not count.
    for (Window* current = w; current && current->IsChild(); current = PeekWindowObject(current->parent)) {
        if (current->parent == parent) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM param) {
    if (!proc) {
        return FALSE;
    }
    // The callback may create or destroy windows and so change the list. The copy keeps the loop
    // valid, and the lookup skips windows destroyed meanwhile.
    for (HWND top : std::vector<HWND>(Desktop().children)) {
        if (PeekWindowObject(top) && !proc(top, param)) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    Window* w = parent ? FindWindowObject(parent) : &Desktop();
    if (!w || !proc) {
        return FALSE;
    }
    std::vector<HWND> all;
    // Gathered in full before the first callback, so windows created during the walk are not
    // visited.
    CollectDescendants(*w, all);
    for (HWND hwnd : all) {
        if (PeekWindowObject(hwnd) && !proc(hwnd, param)) {
            return FALSE;
        }
    }
    return TRUE;
}

HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName) {
    for (HWND top : Desktop().children) {
        Window* w = PeekWindowObject(top);
        if (w && ClassMatches(*w, className) && TextMatches(w->text, windowName)) {
            return top;
        }
    }
    return nullptr;
}

HWND WINAPI WindowFromPoint(POINT point) {
    for (HWND top : Desktop().children) {
        Window* w = PeekWindowObject(top);
        if (w && w->IsVisible() && PtInRect(&w->windowRect, point)) {
            return w->IsEnabled() ? DeepestAt(*w, point) : top;
        }
    }
    return nullptr;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
    Window* w = FindWindowObject(parent);
    if (!w) {
        return nullptr;
    }
    // Client to screen: with the client origin at (100, 50), point (10, 20) becomes (110, 70).
    POINT screen{point.x + w->clientRect.left, point.y + w->clientRect.top};
    for (HWND child : w->children) {
        Window* c = PeekWindowObject(child);
        // Unlike in WindowFromPoint, hidden and disabled children count, and only direct children
        // are searched.
        if (c && PtInRect(&c->windowRect, screen)) {
            return child;
        }
    }
    return PtInRect(&w->windowRect, screen) ? parent : nullptr;
}
