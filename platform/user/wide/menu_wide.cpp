// W forms of the menu and accelerator calls.
#include <windows.h>

#include <cwchar>
#include <string>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/wide/wide_args.h"
#include "user/menu/menu_object.h"

using gdisuite::kernel::AnsiArg;

namespace {

// The item's "text" argument is a string only for string items.
LPCSTR ItemText(UINT flags, LPCWSTR text, std::string& keep) {
    // In these cases the argument is a handle, a value of the program's own or null, so its bits
    // pass through unread. Converting it would follow a pointer that is not a string.
    if (flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR) || !text || IS_INTRESOURCE(text)) {
        return reinterpret_cast<LPCSTR>(text);
    }
    // The result points into keep, so the caller must hold that string until the A call has
    // returned.
    keep = gdisuite::kernel::WideToAnsi(text);
    return keep.c_str();
}

// The whole text of an item, by the A form.
std::string ItemTextOf(HMENU menu, UINT item, UINT flags) {
    // The first call, without a buffer, gives the length in bytes; the second fills a buffer one
    // byte larger for the terminator. Resizing to the second answer drops that terminator.
    const int length = GetMenuStringA(menu, item, nullptr, 0, flags);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(GetMenuStringA(menu, item, text.data(), static_cast<int>(text.size()), flags)));
    return text;
}

// Copies as the menu calls do: the length alone without a buffer, else cut to fit.
UINT CopyItemText(const std::string& ansi, LPWSTR out, UINT capacity) {
    const std::wstring wide = gdisuite::kernel::AnsiToWide(ansi);
    // The capacity counts WCHARs with the terminator: "Open" into 3 gives "Op" and returns 2,
    // while without a buffer the answer is 4.
    if (!out || capacity == 0) return static_cast<UINT>(wide.size());
    const std::size_t n = std::min<std::size_t>(wide.size(), capacity - 1);
    std::wmemcpy(out, wide.data(), n);
    out[n] = L'\0';
    return static_cast<UINT>(n);
}

// Leaves dwTypeData and cch at zero, because their meaning depends on the mask: AnsiInfoWithText
// fills them for setting, and GetMenuItemInfoW fetches the text separately.
MENUITEMINFOA AnsiInfo(const MENUITEMINFOW& wide) {
    MENUITEMINFOA ansi{};
    ansi.cbSize = sizeof(ansi);
    ansi.fMask = wide.fMask;
    ansi.fType = wide.fType;
    ansi.fState = wide.fState;
    ansi.wID = wide.wID;
    ansi.hSubMenu = wide.hSubMenu;
    ansi.hbmpChecked = wide.hbmpChecked;
    ansi.hbmpUnchecked = wide.hbmpUnchecked;
    ansi.dwItemData = wide.dwItemData;
    ansi.hbmpItem = wide.hbmpItem;
    return ansi;
}

// The A form of an item description; its text, when it carries one, is kept in `text`.
MENUITEMINFOA AnsiInfoWithText(const MENUITEMINFOW& wide, std::string& text) {
    MENUITEMINFOA ansi = AnsiInfo(wide);
    if (gdisuite::user::MenuItemInfoCarriesText(wide.fMask, wide.fType) && wide.dwTypeData) {
        text = gdisuite::kernel::WideToAnsi(wide.dwTypeData);
        // Points into the caller's string, which must outlive the returned structure. The length
        // is in bytes of the converted text, not in the WCHARs of the original.
        ansi.dwTypeData = text.data();
        ansi.cch = static_cast<UINT>(text.size());
    } else {
        // Without text the field may hold some other value, so only its type changes.
        ansi.dwTypeData = reinterpret_cast<LPSTR>(wide.dwTypeData);
    }
    return ansi;
}

// Calls the A form of SetMenuItemInfo or InsertMenuItem with the description converted.
BOOL WithAnsiInfo(BOOL(WINAPI* call)(HMENU, UINT, BOOL, LPCMENUITEMINFOA), HMENU menu, UINT item, BOOL byPosition,
                  LPCMENUITEMINFOW info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Declared here so that the converted text lives until the A function returns.
    std::string text;
    const MENUITEMINFOA ansi = AnsiInfoWithText(*info, text);
    return call(menu, item, byPosition, &ansi);
}

}  // namespace

HMENU WINAPI LoadMenuW(HINSTANCE instance, LPCWSTR name) {
    return LoadMenuA(instance, AnsiArg(name));
}

// A menu template is the same UTF-16 data in both forms.
HMENU WINAPI LoadMenuIndirectW(const void* templ) {
    return LoadMenuIndirectA(templ);
}

int WINAPI GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int count, UINT flags) {
    if (!IsMenu(menu)) {
        if (text && count > 0) text[0] = L'\0';
        return 0;
    }
    // A zero or negative count becomes capacity 0, which asks for the length alone and writes
    // nothing.
    return static_cast<int>(
        CopyItemText(ItemTextOf(menu, item, flags), text, count > 0 ? static_cast<UINT>(count) : 0));
}

BOOL WINAPI GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MENUITEMINFOA ansi = AnsiInfo(*info);
    // The A form is asked for everything but the text, which it would give in bytes. MIIM_TYPE
    // asks for type and text together, so it is replaced by MIIM_FTYPE, and textMask remembers
    // what the caller wanted.
    ansi.fMask &= ~static_cast<UINT>(MIIM_STRING);
    const UINT textMask = info->fMask & (MIIM_STRING | MIIM_TYPE);
    ansi.fMask |= info->fMask & MIIM_TYPE ? MIIM_FTYPE : 0;
    ansi.fMask &= ~static_cast<UINT>(MIIM_TYPE);
    if (!GetMenuItemInfoA(menu, item, byPosition, &ansi)) return FALSE;
    // All fields are copied back without looking at the mask. This works because AnsiInfo started
    // them with the caller's values, so a field the A call leaves alone returns unchanged.
    info->fType = ansi.fType;
    info->fState = ansi.fState;
    info->wID = ansi.wID;
    info->hSubMenu = ansi.hSubMenu;
    info->hbmpChecked = ansi.hbmpChecked;
    info->hbmpUnchecked = ansi.hbmpUnchecked;
    info->dwItemData = ansi.dwItemData;
    info->hbmpItem = ansi.hbmpItem;
    // Decided after the A call because it needs the item's real type: MIIM_STRING always asks for
    // text, MIIM_TYPE only when the item is no separator.
    const bool wantsText = (textMask & MIIM_STRING) || ((textMask & MIIM_TYPE) && !(ansi.fType & MF_SEPARATOR));
    if (wantsText) {
        const std::string text = ItemTextOf(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
        // On entry cch is the buffer's capacity; on return it is the number of characters copied,
        // or the full length when dwTypeData is null.
        info->cch = CopyItemText(text, info->dwTypeData, info->cch);
    }
    return TRUE;
}

BOOL WINAPI SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
    return WithAnsiInfo(SetMenuItemInfoA, menu, item, byPosition, info);
}

BOOL WINAPI InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
    return WithAnsiInfo(InsertMenuItemA, menu, item, byPosition, info);
}

BOOL WINAPI AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
    // Stays empty unless ItemText converts a string; declared outside the call so that the pointer
    // ItemText returns is valid throughout AppendMenuA.
    std::string keep;
    return AppendMenuA(menu, flags, id, ItemText(flags, text, keep));
}

BOOL WINAPI InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text) {
    std::string keep;
    return InsertMenuA(menu, position, flags, id, ItemText(flags, text, keep));
}

BOOL WINAPI ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text) {
    std::string keep;
    return ModifyMenuA(menu, position, flags, id, ItemText(flags, text, keep));
}

HACCEL WINAPI LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name) {
    return LoadAcceleratorsA(instance, AnsiArg(name));
}

// Accelerator tables hold no text: the same in both forms.
HACCEL WINAPI CreateAcceleratorTableW(LPACCEL accel, int count) {
    return CreateAcceleratorTableA(accel, count);
}

int WINAPI CopyAcceleratorTableW(HACCEL accel, LPACCEL out, int count) {
    // Entries have one layout in both forms, so the A call fills the caller's array directly and
    // count needs no conversion.
    return CopyAcceleratorTableA(accel, out, count);
}
