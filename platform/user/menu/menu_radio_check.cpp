// CheckMenuRadioItem: one item of a group of menu items carries the radio
// check mark, the others none.
#include <windows.h>

#include "user/menu/menu_object.h"

using namespace gdisuite::user;

namespace {

// The position of `item` in `menu` (by command id or by position), or -1.
int PositionIn(const Menu& menu, UINT item, UINT flags) {
    if (flags & MF_BYPOSITION) {
        return item < menu.items.size() ? static_cast<int>(item) : -1;
    }
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        if (!menu.items[i].popup && !menu.items[i].IsSeparator() && menu.items[i].id == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    if (flags & ~UINT{MF_BYPOSITION}) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    // By command the group is the menu that holds the first item, searched
    // through the popups as the other item calls search.
    MenuItemRef firstRef = LocateMenuItem(menu, first, flags);
    if (!firstRef.menu) {
        return FALSE;
    }
    Menu& group = *firstRef.menu;
    const int from = firstRef.position;
    const int to = PositionIn(group, last, flags);
    const int checked = PositionIn(group, check, flags);
    if (to < from || checked < from || checked > to) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int i = from; i <= to; ++i) {
        MenuItem& item = group.items[static_cast<std::size_t>(i)];
        if (item.IsSeparator()) {
            continue;
        }
        if (i == checked) {
            item.type |= MFT_RADIOCHECK;
            item.state |= MF_CHECKED;
        } else {
            item.type &= ~UINT{MFT_RADIOCHECK};
            item.state &= ~UINT{MF_CHECKED};
        }
    }
    return TRUE;
}
