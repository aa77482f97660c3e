/*
 * Reports a control's items to its parent: each request to draw, measure or delete one becomes a
 * structure on the stack, sent synchronously. The control-based senders first ask SpeakerOf whose
 * parent, id and item type to use, so a combo box's list and its field reach the owner under one
 * identity. DrawComboField and MeasureComboField build on those same senders. The style helpers
 * decide how a combo box's list is created and whether its items hold text. Nothing is kept
 * between calls.
 */
#include "user/controls/owner_draw.h"

#include "user/controls/combo_list.h"

namespace gdisuite::user {
namespace {

UINT IdOf(HWND control) {
    return static_cast<UINT>(GetDlgCtrlID(control));
}

bool IsComboBox(HWND hwnd) {
    char name[16] = {};
    // A longer class name is cut to 15 characters plus the terminator, which still cannot equal
    // the 8 letters compared here. A null window gives false, so the result of GetParent can be
    // passed in unchecked.
    return hwnd && GetClassNameA(hwnd, name, sizeof name) > 0 && lstrcmpiA(name, "ComboBox") == 0;
}

// Who the owner hears of: the control itself, or the combo box whose list it is.
struct Speaker {
    HWND control;
    UINT type;
};
Speaker SpeakerOf(HWND control, UINT type) {
    if (type != ODT_LISTBOX) {
        return {control, type};
    }
    // ComboOfList is asked first; the parent's class decides when it knows no combo box. A list
    // box that belongs to neither speaks for itself.
    if (HWND combo = ComboOfList(control)) {
        return {combo, ODT_COMBOBOX};
    }
    HWND parent = GetParent(control);  // the list of a CBS_SIMPLE combo box is its child
    if (IsComboBox(parent)) {
        return {parent, ODT_COMBOBOX};
    }
    return {control, type};
}

}  // namespace

LRESULT SendDrawItem(HWND control, HDC hdc, const OwnerDrawItem& item) {
    Speaker speaker = SpeakerOf(control, item.type);
    // The copy changes the item type alone. The rectangle, state and DC remain those of the
    // control being drawn, even when the message names its combo box and goes to that combo box's
    // parent.
    OwnerDrawItem told = item;
    told.type = speaker.type;
    return DeliverDrawItem(GetParent(speaker.control), IdOf(speaker.control), speaker.control, hdc, told);
}

LRESULT DeliverDrawItem(HWND owner, UINT ctlId, HWND hwndItem, HDC hdc, const OwnerDrawItem& item) {
    if (!owner || !hdc) {
        return FALSE;
    }
    DRAWITEMSTRUCT draw{};
    draw.CtlType = item.type;
    draw.CtlID = ctlId;
    draw.itemID = item.id;
    draw.itemAction = item.action;
    draw.itemState = item.state;
    draw.hwndItem = hwndItem;
    draw.hDC = hdc;
    draw.rcItem = item.rect;
    draw.itemData = item.data;
    // The owner may change the DC's objects and colours; the control's next
    // drawing must not inherit them.
    int saved = SaveDC(hdc);
    // SendMessage returns after the owner has handled the message, so `draw` may live on this
    // stack and the DC is restored after the owner's last use of it.
    LRESULT result = SendMessageA(owner, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
    RestoreDC(hdc, saved);
    return result;
}

void DrawItemNow(HWND control, const OwnerDrawItem& item) {
    if (!IsWindowVisible(control)) {
        return;
    }
    // This DC covers the client area, so `item.rect` must be in client coordinates, as it is
    // during WM_PAINT.
    HDC hdc = GetDC(control);
    if (!hdc) {
        return;
    }
    SendDrawItem(control, hdc, item);
    ReleaseDC(control, hdc);
}

UINT SendMeasureItem(HWND control, UINT type, UINT itemID, UINT height, ULONG_PTR data) {
    Speaker speaker = SpeakerOf(control, type);
    HWND parent = GetParent(speaker.control);
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = speaker.type;
    measure.CtlID = IdOf(speaker.control);
    measure.itemID = itemID;
    // The proposed height goes in before the message. With 16 passed in, an owner that ignores the
    // message, or a missing parent, leaves 16 to be returned.
    measure.itemHeight = height;
    measure.itemData = data;
    RECT client{};
    GetClientRect(control, &client);
    // The width comes from the control itself, not from the combo box it speaks for. The owner may
    // change it, but the caller gets back the height alone.
    measure.itemWidth = static_cast<UINT>(client.right);
    DeliverMeasureItem(parent, measure);
    return measure.itemHeight;
}

void DeliverMeasureItem(HWND owner, MEASUREITEMSTRUCT& measure) {
    if (owner) {
        SendMessageA(owner, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    }
}

void SendDeleteItem(HWND control, UINT type, UINT itemID, ULONG_PTR data) {
    Speaker speaker = SpeakerOf(control, type);
    HWND parent = GetParent(speaker.control);
    if (!parent) {
        return;
    }
    DELETEITEMSTRUCT gone{};
    gone.CtlType = speaker.type;
    gone.CtlID = IdOf(speaker.control);
    gone.itemID = itemID;
    gone.hwndItem = speaker.control;
    gone.itemData = data;
    SendMessageA(parent, WM_DELETEITEM, gone.CtlID, reinterpret_cast<LPARAM>(&gone));
}

bool IsOwnerDrawnCombo(DWORD comboStyle) {
    return (comboStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

DWORD ComboListOwnerDrawStyle(DWORD comboStyle, DWORD listStyle) {
    if (!IsOwnerDrawnCombo(comboStyle)) {
        return listStyle;
    }
    // Variable wins when both owner-draw bits are set. LBS_HASSTRINGS is kept or removed here, not
    // added: with CBS_OWNERDRAWFIXED and no CBS_HASSTRINGS, a plain list style gains
    // LBS_OWNERDRAWFIXED and loses LBS_HASSTRINGS.
    listStyle |= (comboStyle & CBS_OWNERDRAWVARIABLE) ? LBS_OWNERDRAWVARIABLE : LBS_OWNERDRAWFIXED;
    return (comboStyle & CBS_HASSTRINGS) ? listStyle : listStyle & ~static_cast<DWORD>(LBS_HASSTRINGS);
}

bool ListHasStrings(HWND list) {
    auto style = static_cast<DWORD>(GetWindowLongA(list, GWL_STYLE));
    // A list that draws its own rows counts as having strings even when LBS_HASSTRINGS is absent
    // from its style.
    return !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
}

void DrawComboField(HWND combo, HWND list, HDC hdc, const RECT& rect, bool highlighted) {
    auto selected = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
    OwnerDrawItem item;
    item.type = ODT_COMBOBOX;
    // With no selection LB_GETCURSEL gives LB_ERR, -1, which becomes 0xFFFFFFFF as an item id. The
    // data then stays 0, because there is no row to ask for it.
    item.id = static_cast<UINT>(selected);
    item.state = ODS_COMBOBOXEDIT | OwnerDrawState(combo, highlighted, highlighted);
    item.rect = rect;
    if (selected >= 0) {
        item.data = static_cast<ULONG_PTR>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
    }
    SendDrawItem(combo, hdc, item);
}

int MeasureComboField(HWND combo, int height) {
    return static_cast<int>(SendMeasureItem(combo, ODT_COMBOBOX, static_cast<UINT>(-1), static_cast<UINT>(height), 0));
}

UINT OwnerDrawState(HWND control, bool selected, bool focused) {
    UINT state = 0;
    if (selected) {
        state |= ODS_SELECTED;
    }
    if (focused) {
        state |= ODS_FOCUS;
    }
    if (!IsWindowEnabled(control)) {
        state |= ODS_DISABLED;
    }
    return state;
}

}  // namespace gdisuite::user
