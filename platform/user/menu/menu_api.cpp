// The menu calls of the API: creating, loading, querying and changing menus.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "user/menu/menu_object.h"
#include "user/menu/menu_template.h"
#include "user/menu/resource_bytes.h"
#include "user/menu/system_menu.h"
#include "user/window/window_table.h"

using namespace gdisuite::user;

namespace {

// Filters the state that StateOf and GetMenuItemInfoA report and that FillItem stores.
// ItemFromFlags accepts a narrower set, without MF_HILITE.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;
// Shares no bit with kStateBits, which lets StateOf merge state and type into one word without
// loss.
constexpr UINT kTypeBits =
    MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY | MF_BITMAP | MF_OWNERDRAW | MFT_RADIOCHECK;
// Doubles as a failure result and as a position: AppendMenuA passes it to mean the end, and
// InsertionPoint reads it as "append" even when the lookup is by command.
constexpr UINT kNotFound = 0xFFFFFFFF;

// Append, Insert and Modify describe an item with flags, an id (the popup's
// handle with MF_POPUP) and a text.
bool ItemFromFlags(UINT flags, UINT_PTR id, LPCSTR text, MenuItem& item) {
    // On a false return the item may be half filled, so callers pass a local one and drop it on
    // failure.
    item.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT);
    item.type = flags & (MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY | MF_OWNERDRAW);
    if (flags & MF_POPUP) {
        auto popup = reinterpret_cast<HMENU>(id);
        if (!FindMenuObject(popup)) {
            return false;
        }
        // The popup field keeps the whole handle, while the id below is cut to 32 bits and cannot
        // stand in for it on 64-bit builds.
        item.popup = popup;
        item.id = static_cast<UINT>(id);
    } else {
        item.id = static_cast<UINT>(id);
    }
    if (!item.IsSeparator() && !(flags & (MF_BITMAP | MF_OWNERDRAW)) && text) {
        item.text = text;
    }
    // For these items the text argument is an opaque value: the pointer is stored as it is and
    // never read as a string here, so whatever it refers to must be kept alive by the caller.
    if (flags & (MF_BITMAP | MF_OWNERDRAW)) {
        // A bitmap or owner-drawn item carries no text of ours: it is shown as an empty entry.
        item.data = reinterpret_cast<ULONG_PTR>(text);
    }
    return true;
}

UINT StateOf(const MenuItem& item) {
    // For a popup the low byte holds the flags and the next byte the number of items, so flags
    // above 0xFF are dropped to make room. A grayed popup (0x01) with three items gives 0x300 |
    // MF_POPUP (0x10) | 0x01 = 0x311. The count wraps at 256, and a popup handle that no longer
    // resolves counts as zero items.
    UINT state = (item.state & kStateBits) | (item.type & kTypeBits);
    if (item.popup) {
        Menu* popup = PeekMenuObject(item.popup);
        UINT count = popup ? static_cast<UINT>(popup->items.size()) : 0;
        return ((count & 0xFF) << 8) | ((state | MF_POPUP) & 0xFF);
    }
    return state;
}

// GetMenu, SetMenu and DrawMenuBar all pass through this check, so each refuses a child window
// with ERROR_INVALID_WINDOW_HANDLE, even though the handle itself exists.
Window* TopLevelWithMenuSlot(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return nullptr;
    }
    if (w->IsChild()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return w;
}

// The capacity includes the terminating zero, the reported count does not. "Open" into 3 bytes
// stores "Op" and reports 2; without a buffer, or with capacity 0, nothing is written and the full
// length 4 is reported, so a caller can size its buffer first.
void CopyText(const std::string& text, LPSTR out, UINT capacity, UINT& copied) {
    if (!out || capacity == 0) {
        copied = static_cast<UINT>(text.size());
        return;
    }
    std::size_t n = std::min<std::size_t>(text.size(), capacity - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    copied = static_cast<UINT>(n);
}

}  // namespace

HMENU WINAPI CreateMenu(void) {
    return NewMenuObject(false);
}

HMENU WINAPI CreatePopupMenu(void) {
    return NewMenuObject(true);
}

BOOL WINAPI DestroyMenu(HMENU menu) {
    if (!FindMenuObject(menu)) {
        return FALSE;
    }
    // Must run while the handle still names a menu, before the object behind it is freed.
    ForgetSystemMenu(menu);
    return FreeMenuObject(menu) ? TRUE : FALSE;
}

BOOL WINAPI IsMenu(HMENU menu) {
    return PeekMenuObject(menu) ? TRUE : FALSE;
}

HMENU WINAPI LoadMenuIndirectA(const void* templ) {
    if (!templ) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The call carries no size: the template's own end marks bound the read.
    constexpr std::size_t kUnbounded = 1 << 20;
    auto parsed = ParseMenuTemplate({static_cast<const std::uint8_t*>(templ), kUnbounded});
    if (!parsed) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return BuildMenu(*parsed, false);
}

HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name) {
    auto bytes = ResourceBytes(instance, name, RT_MENU);
    if (bytes.empty()) {
        return nullptr;
    }
    auto parsed = ParseMenuTemplate(bytes);
    if (!parsed) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return BuildMenu(*parsed, false);
}

HMENU WINAPI GetMenu(HWND hwnd) {
    Window* w = TopLevelWithMenuSlot(hwnd);
    if (!w) {
        return nullptr;
    }
    // The window stores just a handle, and the menu may have been destroyed since SetMenu. Peeking
    // turns such a stale handle into null.
    return PeekMenuObject(w->menu) ? w->menu : nullptr;
}

BOOL WINAPI SetMenu(HWND hwnd, HMENU menu) {
    Window* w = TopLevelWithMenuSlot(hwnd);
    if (!w) {
        return FALSE;
    }
    // A null menu is accepted and takes the bar away; a non-null handle has to name an existing
    // menu. The previous menu is not freed here, so it stays with the caller.
    if (menu && !FindMenuObject(menu)) {
        return FALSE;
    }
    // Stored before SetWindowPos, because the frame recalculation asks MenuBarHeight, which reads
    // this field. In the other order the client area would be computed for the old bar.
    w->menu = menu;
    // The non-client height changes with the bar: the window manager recomputes the client area.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL WINAPI DrawMenuBar(HWND hwnd) {
    Window* w = TopLevelWithMenuSlot(hwnd);
    if (!w) {
        return FALSE;
    }
    return RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

HMENU WINAPI GetSubMenu(HMENU menu, int pos) {
    Menu* m = FindMenuObject(menu);
    // The sign is tested first: cast to size_t, a negative position would turn into a huge index.
    if (!m || pos < 0 || static_cast<std::size_t>(pos) >= m->items.size()) {
        return nullptr;
    }
    return m->items[static_cast<std::size_t>(pos)].popup;
}

HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert) {
    if (!FindWindowObject(hwnd)) {
        return nullptr;
    }
    // Reverting returns null on purpose; a caller that wants the fresh menu has to call again with
    // revert FALSE.
    if (revert) {
        ResetSystemMenu(hwnd);
        return nullptr;
    }
    return SystemMenuOf(hwnd);
}

int WINAPI GetMenuItemCount(HMENU menu) {
    Menu* m = FindMenuObject(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU menu, int pos) {
    Menu* m = FindMenuObject(menu);
    if (!m || pos < 0 || static_cast<std::size_t>(pos) >= m->items.size()) {
        return kNotFound;
    }
    const MenuItem& item = m->items[static_cast<std::size_t>(pos)];
    // A popup has no command id of its own, so it gives the same 0xFFFFFFFF as a bad position.
    // Callers that need to tell them apart can ask GetSubMenu.
    return item.popup ? kNotFound : item.id;
}

UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    return ref.menu ? StateOf(*ref.item()) : kNotFound;
}

int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR text, int count, UINT flags) {
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    if (!ref.menu) {
        // Leaves an empty string behind on failure, so a caller that ignores the result does not
        // read an uninitialized buffer.
        if (text && count > 0) {
            text[0] = '\0';
        }
        return 0;
    }
    UINT copied = 0;
    // A zero or negative count becomes capacity 0, which makes CopyText report the full length
    // instead of copying.
    CopyText(ref.item()->text, text, count > 0 ? static_cast<UINT>(count) : 0, copied);
    return static_cast<int>(copied);
}

namespace {

// The item that GetMenuItemInfo and SetMenuItemInfo name; none without a description.
MenuItemRef ItemOfInfoCall(HMENU menu, UINT item, BOOL byPosition, const void* info) {
    // Checked before the lookup, because both callers dereference the description as soon as an
    // item is found.
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return {};
    }
    return LocateMenuItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
}

}  // namespace

BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info) {
    MenuItemRef ref = ItemOfInfoCall(menu, item, byPosition, info);
    if (!ref.menu) {
        return FALSE;
    }
    const MenuItem& it = *ref.item();
    // Each mask bit is answered on its own, and fields whose bit is missing are left as the caller
    // set them.
    if (info->fMask & (MIIM_FTYPE | MIIM_TYPE)) {
        info->fType = it.type & kTypeBits;
    }
    if (info->fMask & MIIM_STATE) {
        info->fState = it.state & kStateBits;
    }
    if (info->fMask & MIIM_ID) {
        info->wID = it.id;
    }
    if (info->fMask & MIIM_SUBMENU) {
        info->hSubMenu = it.popup;
    }
    if (info->fMask & MIIM_DATA) {
        info->dwItemData = it.data;
    }
    if (info->fMask & MIIM_CHECKMARKS) {
        info->hbmpChecked = nullptr;
        info->hbmpUnchecked = nullptr;
    }
    if (info->fMask & MIIM_BITMAP) {
        info->hbmpItem = nullptr;
    }
    // The older MIIM_TYPE asks for type and text together, but a separator has no text, so its
    // buffer and cch stay untouched unless MIIM_STRING is given too.
    bool wantsText = (info->fMask & MIIM_STRING) || ((info->fMask & MIIM_TYPE) && !it.IsSeparator());
    if (wantsText) {
        // cch is both input and output. The capacity is passed by value and so is read before the
        // count overwrites it: with cch 3, "Open" comes back as "Op" and cch becomes 2.
        CopyText(it.text, info->dwTypeData, info->cch, info->cch);
    }
    return TRUE;
}

namespace {

// Fills the parts of `it` that the mask of `info` names; false for a submenu
// handle that is no menu.
bool FillItem(MenuItem& it, const MENUITEMINFOA& info) {
    // Tested before the first assignment, so a refused call from SetMenuItemInfoA leaves the live
    // item unchanged. A null hSubMenu passes and clears the popup.
    if ((info.fMask & MIIM_SUBMENU) && info.hSubMenu && !FindMenuObject(info.hSubMenu)) {
        return false;
    }
    if (info.fMask & (MIIM_FTYPE | MIIM_TYPE)) {
        it.type = info.fType &
                  (MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY | MFT_RADIOCHECK | MFT_OWNERDRAW);
    }
    if (info.fMask & MIIM_STATE) {
        it.state = info.fState & kStateBits;
    }
    if (info.fMask & MIIM_ID) {
        it.id = info.wID;
    }
    if (info.fMask & MIIM_SUBMENU) {
        it.popup = info.hSubMenu;
    }
    if (info.fMask & MIIM_DATA) {
        it.data = info.dwItemData;
    }
    if (MenuItemInfoCarriesText(info.fMask, info.fType)) {
        // The text is copied into the item, so the caller may release its buffer afterwards; a
        // null pointer gives an empty text.
        it.text = info.dwTypeData ? info.dwTypeData : "";
    }
    return true;
}

// Where InsertMenu and InsertMenuItem put a new item: before the item at a
// position (the end past the last), or before the item with a command id,
// in whichever popup holds it.
bool InsertionPoint(HMENU menu, UINT position, bool byPosition, Menu*& m, std::size_t& at) {
    m = FindMenuObject(menu);
    if (!m) {
        return false;
    }
    at = m->items.size();
    if (byPosition) {
        // Position 10 in a menu of three items becomes 3, the end; AppendMenuA relies on this
        // clamp.
        at = std::min<std::size_t>(position, m->items.size());
    } else if (position != kNotFound) {
        MenuItemRef ref = LocateMenuItem(menu, position, MF_BYCOMMAND);
        if (!ref.menu) {
            return false;
        }
        // The command may sit in a nested popup, so m is redirected to the menu that holds it.
        // Callers must insert through m, not through the handle they were given.
        m = ref.menu;
        at = static_cast<std::size_t>(ref.position);
    }
    return true;
}

}  // namespace

BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
    MenuItemRef ref = ItemOfInfoCall(menu, item, byPosition, info);
    return ref.menu && FillItem(*ref.item(), *info) ? TRUE : FALSE;
}

BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MenuItem made;
    Menu* m = nullptr;
    std::size_t at = 0;
    // The item is completed and the place found before anything is inserted, so a failure in
    // either leaves the menu as it was.
    if (!FillItem(made, *info) || !InsertionPoint(menu, item, byPosition != FALSE, m, at)) {
        return FALSE;
    }
    m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(made));
    return TRUE;
}

BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
    MenuItem item;
    Menu* m = nullptr;
    std::size_t at = 0;
    // The target menu, the item and the insertion point are all settled before the insert, so a
    // failed call changes no menu.
    if (!FindMenuObject(menu) || !ItemFromFlags(flags, id, text, item) ||
        !InsertionPoint(menu, position, (flags & MF_BYPOSITION) != 0, m, at)) {
        return FALSE;
    }
    m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return TRUE;
}

BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
    // MF_BYPOSITION is forced on, so the clamp in InsertionPoint puts the item last whichever
    // lookup flag the caller passed.
    return InsertMenuA(menu, kNotFound, flags | MF_BYPOSITION, id, text);
}

BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
    MenuItemRef ref = LocateMenuItem(menu, position, flags);
    if (!ref.menu) {
        return FALSE;
    }
    MenuItem item;
    // Built aside first: a bad popup handle fails here, before the old popup is freed or the item
    // overwritten.
    if (!ItemFromFlags(flags, id, text, item)) {
        return FALSE;
    }
    MenuItem& old = *ref.item();
    // A replaced popup is freed, since the item that held it is about to go. If the caller passes
    // the same handle again, freeing it would leave the new item with a dead popup.
    if (old.popup && old.popup != item.popup) {
        FreeMenuObject(old.popup);
    }
    old = std::move(item);
    return TRUE;
}

BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) {
    MenuItemRef ref = LocateMenuItem(menu, position, flags);
    if (!ref.menu) {
        return FALSE;
    }
    // Erases from the menu that holds the item, which may be a popup below the one passed in.
    // Unlike DeleteMenu it does not free an attached popup, so the caller can insert that again or
    // must destroy it.
    ref.menu->items.erase(ref.menu->items.begin() + ref.position);
    return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) {
    MenuItemRef ref = LocateMenuItem(menu, position, flags);
    if (!ref.menu) {
        return FALSE;
    }
    // Read before the erase, after which the reference to the item is no longer valid.
    HMENU popup = ref.item()->popup;
    ref.menu->items.erase(ref.menu->items.begin() + ref.position);
    if (popup) {
        FreeMenuObject(popup);
    }
    return TRUE;
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    if (!ref.menu) {
        return -1;
    }
    MenuItem& it = *ref.item();
    UINT previous = it.state & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together. MF_ENABLED is 0, so enabling a grayed item clears both and
    // returns 1, the old MF_GRAYED; -1 is kept for an item that was not found.
    it.state = (it.state & ~UINT{MF_GRAYED | MF_DISABLED}) | (flags & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    if (!ref.menu) {
        return kNotFound;
    }
    MenuItem& it = *ref.item();
    DWORD previous = it.state & MF_CHECKED;
    // Clears the mark and then sets it from flags, so MF_UNCHECKED (0) removes it. The result is
    // the old mark, 8 or 0, which cannot be mistaken for 0xFFFFFFFF.
    it.state = (it.state & ~UINT{MF_CHECKED}) | (flags & MF_CHECKED);
    return previous;
}
