// GetNextDlgTabItem and GetNextDlgGroupItem over a dialog's child windows.
#include <windows.h>

#include <vector>

#include "user/dialog/dialog_focus.h"
#include "user/dialog/dialog_navigation.h"

namespace gdisuite::user {
namespace {

// Parallel lists: windows[i] and items[i] describe the same child, so an index from the navigation
// rules leads straight back to a window.
struct Children {
    std::vector<HWND> windows;
    std::vector<NavigationItem> items;
};

Children ChildrenOf(HWND dialog) {
    Children children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.windows.push_back(child);
        // IsWindowVisible also looks at the ancestors, so while the dialog itself is hidden none
        // of its children counts as reachable.
        children.items.push_back({static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)), IsWindowVisible(child) != 0,
                                  IsWindowEnabled(child) != 0});
    }
    return children;
}

int IndexOf(const Children& children, HWND control) {
    for (std::size_t i = 0; i < children.windows.size(); ++i) {
        if (children.windows[i] == control) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

HWND At(const Children& children, int index) {
    // Turns the -1 of the navigation functions into a null window.
    return index >= 0 ? children.windows[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace
}  // namespace gdisuite::user

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    using namespace gdisuite::user;
    // IsChild accepts descendants at any depth, which ensures that the climb in DialogChildOf ends
    // at a direct child of the dialog.
    if (!IsWindow(dialog) || (control && !IsChild(dialog, control))) {
        return nullptr;
    }
    Children children = ChildrenOf(dialog);
    // The control may sit inside another one, such as the edit of a combo box; the list holds
    // direct children only, so the search goes on from the child that contains it. Without a
    // control, -1 starts the search outside the list.
    int current = control ? IndexOf(children, DialogChildOf(dialog, control)) : -1;
    return At(children, NextTabStop(children.items, current, previous != FALSE));
}

HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    using namespace gdisuite::user;
    if (!IsWindow(dialog) || (control && !IsChild(dialog, control))) {
        return nullptr;
    }
    Children children = ChildrenOf(dialog);
    // Without a control the first child counts as the current one, so a forward search tries the
    // item after it first and works within the first child's group.
    int current = control ? IndexOf(children, DialogChildOf(dialog, control)) : 0;
    if (children.windows.empty()) {
        return nullptr;
    }
    return At(children, NextInGroup(children.items, current, previous != FALSE));
}
