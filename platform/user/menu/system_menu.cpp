/*
 * Keeps one process-wide list pairing windows with their system menus, filled when SystemMenuOf
 * finds no usable entry. Each lookup first frees the menus of windows that no longer exist.
 * ResetSystemMenu frees the menu along with its entry, while ForgetSystemMenu drops only the entry
 * and leaves the menu object to its caller.
 */
#include "user/menu/system_menu.h"

#include <algorithm>
#include <vector>

#include "user/menu/menu_object.h"

namespace gdisuite::user {
namespace {

struct Entry {
    HWND window;
    HMENU menu;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

HMENU MakeSystemMenu(HWND hwnd) {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    PeekMenuObject(menu)->systemMenuOf = hwnd;
    return menu;
}

}  // namespace

HMENU SystemMenuOf(HWND hwnd) {
    auto& entries = Entries();
    // Windows that died leave their menus behind: drop them as we pass.
    std::erase_if(entries, [](const Entry& e) {
        if (IsWindow(e.window)) {
            return false;
        }
        FreeMenuObject(e.menu);
        return true;
    });
    for (const Entry& e : entries) {
        // An entry whose menu object no longer resolves is passed over, so a new menu is made for
        // the window.
        if (e.window == hwnd && PeekMenuObject(e.menu)) {
            return e.menu;
        }
    }
    HMENU menu = MakeSystemMenu(hwnd);
    entries.push_back({hwnd, menu});
    return menu;
}

void ResetSystemMenu(HWND hwnd) {
    std::erase_if(Entries(), [hwnd](const Entry& e) {
        if (e.window != hwnd) {
            return false;
        }
        FreeMenuObject(e.menu);
        return true;
    });
}

void ForgetSystemMenu(HMENU menu) {
    std::erase_if(Entries(), [menu](const Entry& e) { return e.menu == menu; });
}

}  // namespace gdisuite::user
