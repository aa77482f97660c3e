/*
 * Keeps every menu in one shared handle table and answers lookups by handle, position or command
 * id. Items refer to their popups by handle, so each step down a menu tree goes through the table
 * again and a handle that is no longer there just ends that branch. The recursive searches use the
 * silent lookup, which leaves it to LocateMenuItem to set one error for the whole search.
 */
#include "user/menu/menu_object.h"

#include "user/menu/handle_table.h"

namespace gdisuite::user {
namespace {

using MenuTable = HandleTable<Menu, HMENU, 0x4D>;

MenuTable& Menus() {
    static MenuTable table;
    return table;
}

MenuItemRef SearchByCommand(HMENU handle, UINT id, int depth) {
    Menu* menu = PeekMenuObject(handle);
    // The depth limit ends the recursion when a popup contains itself or an ancestor; the starting
    // menu is depth 0 and popups down to depth 16 are searched.
    if (!menu || depth > 16) {
        return {};
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        // A popup's contents come before the popup item's own id, so when both carry the id the
        // inner item is returned.
        if (item.popup) {
            if (MenuItemRef found = SearchByCommand(item.popup, id, depth + 1); found.menu) {
                return found;
            }
        }
        if (!item.IsSeparator() && item.id == id) {
            return {menu, handle, static_cast<int>(i)};
        }
    }
    return {};
}

}  // namespace

Menu* PeekMenuObject(HMENU menu) {
    return Menus().Find(menu);
}

Menu* FindMenuObject(HMENU menu) {
    Menu* object = PeekMenuObject(menu);
    if (!object) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    }
    return object;
}

HMENU NewMenuObject(bool isPopup) {
    auto menu = std::make_unique<Menu>();
    menu->isPopup = isPopup;
    return Menus().Add(std::move(menu));
}

bool FreeMenuObject(HMENU handle) {
    // The menu leaves the table before its popups are visited, so a popup that leads back here
    // finds nothing and the recursion ends.
    std::unique_ptr<Menu> menu = Menus().Remove(handle);
    if (!menu) {
        return false;
    }
    for (const MenuItem& item : menu->items) {
        if (item.popup) {
            FreeMenuObject(item.popup);
        }
    }
    return true;
}

MenuItemRef LocateMenuItem(HMENU handle, UINT item, UINT flags) {
    Menu* menu = FindMenuObject(handle);
    if (!menu) {
        return {};
    }
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return {};
        }
        return {menu, handle, static_cast<int>(item)};
    }
    MenuItemRef found = SearchByCommand(handle, item, 0);
    if (!found.menu) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    }
    return found;
}

namespace {

bool CollectPath(HMENU handle, UINT id, std::vector<PopupStep>& path, int depth) {
    Menu* menu = PeekMenuObject(handle);
    if (!menu || depth > 16) {
        return false;
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.popup) {
            // Pushed before descending, so a successful search leaves the path outermost first; a
            // failed branch takes its step back.
            path.push_back({item.popup, static_cast<int>(i)});
            if (CollectPath(item.popup, id, path, depth + 1)) {
                return true;
            }
            path.pop_back();
        } else if (depth > 0 && !item.IsSeparator() && item.id == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<PopupStep> PathToCommand(HMENU bar, UINT id) {
    std::vector<PopupStep> path;
    if (!CollectPath(bar, id, path, 0)) {
        path.clear();
    }
    return path;
}

std::size_t LiveMenuCount() {
    return Menus().LiveCount();
}

}  // namespace gdisuite::user
