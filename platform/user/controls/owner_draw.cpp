#include "user/controls/owner_draw.h"

namespace gdisuite::user {
namespace {

UINT IdOf(HWND control) {
    return static_cast<UINT>(GetDlgCtrlID(control));
}

}  // namespace

LRESULT SendDrawItem(HWND control, HDC hdc, const OwnerDrawItem& item) {
    HWND parent = GetParent(control);
    if (!parent || !hdc) {
        return FALSE;
    }
    DRAWITEMSTRUCT draw{};
    draw.CtlType = item.type;
    draw.CtlID = IdOf(control);
    draw.itemID = item.id;
    draw.itemAction = item.action;
    draw.itemState = item.state;
    draw.hwndItem = control;
    draw.hDC = hdc;
    draw.rcItem = item.rect;
    draw.itemData = item.data;
    // The owner may change the DC's objects and colours; the control's next
    // drawing must not inherit them.
    int saved = SaveDC(hdc);
    LRESULT result = SendMessageA(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
    RestoreDC(hdc, saved);
    return result;
}

void DrawItemNow(HWND control, const OwnerDrawItem& item) {
    if (!IsWindowVisible(control)) {
        return;
    }
    HDC hdc = GetDC(control);
    if (!hdc) {
        return;
    }
    SendDrawItem(control, hdc, item);
    ReleaseDC(control, hdc);
}

UINT SendMeasureItem(HWND control, UINT type, UINT itemID, UINT height, ULONG_PTR data) {
    HWND parent = GetParent(control);
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = type;
    measure.CtlID = IdOf(control);
    measure.itemID = itemID;
    measure.itemHeight = height;
    measure.itemData = data;
    RECT client{};
    GetClientRect(control, &client);
    measure.itemWidth = static_cast<UINT>(client.right);
    if (parent) {
        SendMessageA(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    }
    return measure.itemHeight;
}

void SendDeleteItem(HWND control, UINT type, UINT itemID, ULONG_PTR data) {
    HWND parent = GetParent(control);
    if (!parent) {
        return;
    }
    DELETEITEMSTRUCT gone{};
    gone.CtlType = type;
    gone.CtlID = IdOf(control);
    gone.itemID = itemID;
    gone.hwndItem = control;
    gone.itemData = data;
    SendMessageA(parent, WM_DELETEITEM, gone.CtlID, reinterpret_cast<LPARAM>(&gone));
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
