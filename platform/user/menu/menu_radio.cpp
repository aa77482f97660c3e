// CheckMenuRadioItem: one item of a group checked with the radio bullet, the
// others of the group cleared, as option menus show a choice of several.
#include <windows.h>

#include "user/menu/menu_object.h"

using namespace gdisuite::user;

BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    if (!FindMenuObject(menu)) return FALSE;
    if (flags & ~static_cast<UINT>(MF_BYPOSITION)) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    // The group is a run of positions in one menu: given by position, or by the
    // command ids of its first and last items, which must share a menu.
    const MenuItemRef from = LocateMenuItem(menu, first, flags);
    const MenuItemRef to = LocateMenuItem(menu, last, flags);
    const MenuItemRef chosen = LocateMenuItem(menu, check, flags);
    if (!from.menu || !to.menu || !chosen.menu || from.menu != to.menu || chosen.menu != from.menu) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int begin = from.position < to.position ? from.position : to.position;
    const int end = from.position < to.position ? to.position : from.position;
    if (chosen.position < begin || chosen.position > end) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int position = begin; position <= end; ++position) {
        MenuItem& item = from.menu->items[static_cast<std::size_t>(position)];
        if (position == chosen.position) {
            item.type |= MFT_RADIOCHECK;
            item.state |= MF_CHECKED;
        } else {
            item.type &= ~static_cast<UINT>(MFT_RADIOCHECK);
            item.state &= ~static_cast<UINT>(MF_CHECKED);
        }
    }
    return TRUE;
}
