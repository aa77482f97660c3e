// The dropped list of a CBS_DROPDOWN or CBS_DROPDOWNLIST combo box: a list box
// in a popup window ("ComboLBox") that never takes the focus. While dropped it
// holds the mouse capture: the mouse highlights an item, the release chooses
// it for the combo box, a press outside the list closes it.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// A hidden list for `combo`, of list box style `listStyle`.
HWND CreateComboList(HWND combo, DWORD listStyle);

// The combo box whose dropped list `list` is; nullptr for any other window.
HWND ComboOfList(HWND list);

// The combo box's side: the user chose `index` in its dropped list.
void ComboListChose(HWND combo, int index);
// The user closed the dropped list without choosing (a press outside it).
void ComboListDismissed(HWND combo);

}  // namespace gdisuite::user
