/*
 * Translates menu items into the owner-draw structures: one call asks the owner for an item's
 * size, another hands it the rectangle and state bits to paint with.
 */
#include "user/menu/menu_owner_draw.h"

#include "user/controls/owner_draw.h"

namespace gdisuite::user {

SIZE MeasureMenuItemByOwner(HWND owner, const MenuItem& item, int defaultHeight) {
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemID = item.id;
    // Preset so that an owner that sets no height keeps the caller's default; the width starts at
    // zero.
    measure.itemHeight = static_cast<UINT>(defaultHeight);
    measure.itemData = item.data;
    DeliverMeasureItem(owner, measure);
    return {static_cast<LONG>(measure.itemWidth), static_cast<LONG>(measure.itemHeight)};
}

UINT MenuItemDrawState(const MenuItem& item, bool hot) {
    UINT state = hot ? ODS_SELECTED : 0;
    if (item.IsChecked()) {
        state |= ODS_CHECKED;
    }
    if (item.IsGrayed()) {
        state |= ODS_GRAYED;
    }
    // Tests the bit itself because IsDisabled() is also true for an item that is only grayed.
    if (item.state & MF_DISABLED) {
        state |= ODS_DISABLED;
    }
    return state;
}

void DrawMenuItemByOwner(HWND owner, HMENU menu, HDC hdc, const MenuItem& item, const RECT& rect, bool hot) {
    OwnerDrawItem draw;
    draw.type = ODT_MENU;
    draw.id = item.id;
    draw.state = MenuItemDrawState(item, hot);
    draw.rect = rect;
    draw.data = item.data;
    DeliverDrawItem(owner, 0, reinterpret_cast<HWND>(menu), hdc, draw);
}

}  // namespace gdisuite::user
