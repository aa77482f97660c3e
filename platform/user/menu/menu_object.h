// What USER keeps for one menu: its items in order, each with its type,
// state, command id, text and the popup it opens.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace gdisuite::user {

struct MenuItem {
    UINT type = MFT_STRING;  // MFT_STRING, MFT_SEPARATOR, plus MF_MENUBREAK / MF_MENUBARBREAK / MF_RIGHTJUSTIFY /
                             // MFT_RADIOCHECK
    UINT state = 0;          // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE, MF_DEFAULT
    UINT id = 0;
    HMENU popup = nullptr;
    std::string text;
    ULONG_PTR data = 0;

    bool IsSeparator() const { return (type & MF_SEPARATOR) != 0; }
    bool IsGrayed() const { return (state & MF_GRAYED) != 0; }
    bool IsDisabled() const { return (state & (MF_GRAYED | MF_DISABLED)) != 0; }
    bool IsChecked() const { return (state & MF_CHECKED) != 0; }
    bool IsRadio() const { return (type & MFT_RADIOCHECK) != 0; }
    bool IsOwnerDrawn() const { return (type & MFT_OWNERDRAW) != 0; }
};

struct Menu {
    bool isPopup = false;
    std::vector<MenuItem> items;
    HWND systemMenuOf = nullptr;  // set for a window's system menu
};

// The menu of a handle, or null with ERROR_INVALID_MENU_HANDLE.
Menu* FindMenuObject(HMENU menu);
// The same without touching the last error.
Menu* PeekMenuObject(HMENU menu);

HMENU NewMenuObject(bool isPopup);
// Frees the menu and, recursively, the popups its items open.
bool FreeMenuObject(HMENU menu);

// Where an item lives: a menu and a position inside it.
struct MenuItemRef {
    Menu* menu = nullptr;
    HMENU handle = nullptr;
    int position = -1;

    MenuItem* item() const { return menu ? &menu->items[static_cast<std::size_t>(position)] : nullptr; }
};

// Whether a MENUITEMINFO's dwTypeData is a string: with MIIM_STRING, or with
// MIIM_TYPE for a text item (not a separator, bitmap or owner-drawn one).
inline bool MenuItemInfoCarriesText(UINT mask, UINT type) {
    return (mask & MIIM_STRING) || ((mask & MIIM_TYPE) && !(type & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)));
}

// MF_BYPOSITION: the item at that position. MF_BYCOMMAND: the first item with
// that id, searching popups depth first, as the platform does.
MenuItemRef LocateMenuItem(HMENU menu, UINT item, UINT flags);

// The popups that lead from a menu bar to the item with command id: each
// popup with its position in its parent menu, outermost first. Empty when
// the id names no item below a popup.
struct PopupStep {
    HMENU popup = nullptr;
    int index = -1;
};
std::vector<PopupStep> PathToCommand(HMENU bar, UINT id);

// Number of live menus; tests use it to find leaks.
std::size_t LiveMenuCount();

}  // namespace gdisuite::user
