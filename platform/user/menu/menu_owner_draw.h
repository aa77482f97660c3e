// Owner-drawn menu items (MFT_OWNERDRAW): the window that tracks the menu
// gives their size on WM_MEASUREITEM and paints them on WM_DRAWITEM (ODT_MENU,
// the item's command id and data, the menu's handle as hwndItem).
#pragma once

#include <windows.h>

#include "user/menu/menu_object.h"

namespace gdisuite::user {

SIZE MeasureMenuItemByOwner(HWND owner, const MenuItem& item, int defaultHeight);

// ODS_SELECTED while highlighted, ODS_CHECKED, ODS_GRAYED and ODS_DISABLED from the item's state.
UINT MenuItemDrawState(const MenuItem& item, bool hot);

void DrawMenuItemByOwner(HWND owner, HMENU menu, HDC hdc, const MenuItem& item, const RECT& rect, bool hot);

}  // namespace gdisuite::user
