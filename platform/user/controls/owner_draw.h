// What the owner of an owner-drawn control hears: WM_MEASUREITEM for an
// item's size, WM_DRAWITEM to paint one, WM_DELETEITEM when one goes away.
// Each goes to the control's parent with the control's id; a combo box's list
// speaks for its combo box (ODT_COMBOBOX, the combo box's id and handle).
#pragma once

#include <windows.h>

namespace gdisuite::user {

struct OwnerDrawItem {
    UINT type = ODT_BUTTON;  // ODT_*
    UINT id = 0;             // the item's index (0 for buttons and statics)
    UINT action = ODA_DRAWENTIRE;
    UINT state = 0;  // ODS_*
    RECT rect{};
    ULONG_PTR data = 0;
};

// WM_DRAWITEM into `hdc`; the parent's answer. `control` is hwndItem and gives CtlID.
LRESULT SendDrawItem(HWND control, HDC hdc, const OwnerDrawItem& item);

// WM_DRAWITEM to `owner` as it is: for items that are not a control's (menus).
LRESULT DeliverDrawItem(HWND owner, UINT ctlId, HWND hwndItem, HDC hdc, const OwnerDrawItem& item);

// WM_MEASUREITEM to `owner`: `measure` as the owner leaves it.
void DeliverMeasureItem(HWND owner, MEASUREITEMSTRUCT& measure);

// WM_DRAWITEM outside WM_PAINT, through the control's own DC: how a control
// shows a change of selection or focus at once.
void DrawItemNow(HWND control, const OwnerDrawItem& item);

// WM_MEASUREITEM: the item's height the parent chose, `height` when it chose none.
UINT SendMeasureItem(HWND control, UINT type, UINT itemID, UINT height, ULONG_PTR data);

void SendDeleteItem(HWND control, UINT type, UINT itemID, ULONG_PTR data);

// The list box style of a combo box's list for the combo box's style: owner-drawn
// rows and strings as the combo box asks. `listStyle` is the plain list's style.
DWORD ComboListOwnerDrawStyle(DWORD comboStyle, DWORD listStyle);
bool IsOwnerDrawnCombo(DWORD comboStyle);
// False for an owner-drawn list without LBS_HASSTRINGS: its items are data only.
bool ListHasStrings(HWND list);

// An owner-drawn combo box's selection field: WM_DRAWITEM for the selected item
// (-1 for none) with ODS_COMBOBOXEDIT, selected and focused while `highlighted`.
void DrawComboField(HWND combo, HWND list, HDC hdc, const RECT& rect, bool highlighted);

// The height of an owner-drawn combo box's selection field (WM_MEASUREITEM for
// item -1), `height` when the parent chose none.
int MeasureComboField(HWND combo, int height);

// ODS_DISABLED when the control is disabled, ODS_FOCUS when `focused`,
// ODS_SELECTED when `selected`.
UINT OwnerDrawState(HWND control, bool selected, bool focused);

}  // namespace gdisuite::user
