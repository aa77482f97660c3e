// MessageBoxA: a modal dialog of our own making with the icon, the text in a
// Static control and the buttons of the type, sized to the text and centred
// over its owner.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "user/icon/system_icons.h"
#include "user/dialog/dialog_template_writer.h"
#include "user/msgbox/message_box_buttons.h"
#include "user/msgbox/message_box_layout.h"

using namespace gdisuite::user;

namespace {

constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kTextId = 0xFFFF;
constexpr WORD kIconId = 20;
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// What BoxProc needs to know. It lives on MessageBoxA's stack and the dialog keeps only a pointer
// to it, which holds because the modal call returns after the dialog has ended.
struct BoxRequest {
    std::string text;
    UINT type = MB_OK;
    HWND owner = nullptr;
    std::vector<MessageBoxButton> buttons;
};

// 0 stands for no icon: MessageBoxA then adds no icon control and InitBox lays the box out with an
// icon size of 0.
UINT IconIdOf(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return 32513;
        case MB_ICONQUESTION:
            return 32514;
        case MB_ICONEXCLAMATION:
            return 32515;
        case MB_ICONASTERISK:
            return 32516;
        default:
            return 0;
    }
}

// Measures in the box's own font, so it can run only once the dialog has one. DT_NOPREFIX goes
// with the SS_NOPREFIX of the text control: an & counts as a visible character in both.
SIZE MeasureText(HWND box, const std::string& text, int widthLimit) {
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
    // Only the width is a limit. DT_CALCRECT draws nothing; it narrows the rectangle to a shorter
    // text and sets the bottom to the height of the wrapped lines.
    RECT r{0, 0, widthLimit, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void Place(HWND control, const RECT& r) {
    SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The outer size for the laid-out client area, centred over the owner (or
// the screen) and kept on the screen.
void SizeAndCentre(HWND box, HWND owner, SIZE client) {
    // The frame grows this rectangle outwards, so left and top may turn negative; only the
    // differences below are used.
    RECT outer{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(box, GWL_EXSTYLE)));
    int w = outer.right - outer.left;
    int h = outer.bottom - outer.top;
    RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner && IsWindow(owner)) {
        GetWindowRect(owner, &over);
    }
    // An owner from 200 to 600 and a box 300 wide give 200 + (400 - 300) / 2 = 250.
    int x = over.left + ((over.right - over.left) - w) / 2;
    int y = over.top + ((over.bottom - over.top) - h) / 2;
    // The outer max wins when the box is larger than the screen: it then starts at 0 and keeps its
    // top left corner in view.
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - w));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - h));
    SetWindowPos(box, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Runs at WM_INITDIALOG, when the controls exist with no position yet: it measures the text, lays
// out the parts in pixels, places them, then sizes the box around them and sets the default
// button.
BOOL InitBox(HWND box, const BoxRequest& request) {
    // A dialog unit is a quarter of the base width and an eighth of the base height, so mapping 4
    // by 8 units gives the base units themselves.
    RECT units{0, 0, 4, 8};
    MapDialogRect(box, &units);
    MessageBoxMetrics metrics;
    metrics.baseX = units.right;
    metrics.baseY = units.bottom;
    metrics.iconSize = IconIdOf(request.type) ? GetSystemMetrics(SM_CXICON) : 0;
    metrics.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    SIZE text = MeasureText(box, request.text, MessageBoxTextWidthLimit(metrics));
    MessageBoxLayout layout = LayoutMessageBox(text, static_cast<int>(request.buttons.size()), metrics);

    // The text is the first control of the template; its id (0xFFFF) names no single control.
    Place(GetWindow(box, GW_CHILD), layout.text);
    if (HWND icon = GetDlgItem(box, kIconId)) {
        SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(SystemIcon(IconIdOf(request.type))), 0);
        Place(icon, layout.icon);
    }
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
        // The layout's rectangles run in the same order as the request's buttons, so one index
        // serves both.
        Place(GetDlgItem(box, request.buttons[i].id), layout.buttons[i]);
    }
    if (!CancelResult(request.type)) {
        // A box that must be answered has no close box to click.
        EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    }
    SizeAndCentre(box, request.owner, layout.client);
    int defaultId = request.buttons[static_cast<std::size_t>(DefaultButtonIndex(request.type))].id;
    SendMessageA(box, DM_SETDEFID, static_cast<WPARAM>(defaultId), 0);
    SetFocus(GetDlgItem(box, defaultId));
    return FALSE;  // the focus is set
}

bool IsButtonOf(const BoxRequest& request, int id) {
    for (const MessageBoxButton& b : request.buttons) {
        if (b.id == id) {
            return true;
        }
    }
    return false;
}

// Stores the request at WM_INITDIALOG and ends the dialog with the id of the chosen button.
// Messages that come before that find no request and get the default handling.
INT_PTR CALLBACK BoxProc(HWND box, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtrA(box, DWLP_USER, lParam);
        return InitBox(box, *reinterpret_cast<BoxRequest*>(lParam));
    }
    auto* request = reinterpret_cast<BoxRequest*>(GetWindowLongPtrA(box, DWLP_USER));
    if (!request || msg != WM_COMMAND) {
        return FALSE;
    }
    int id = LOWORD(wParam);
    // Only for boxes without a Cancel button; with one, IDCANCEL is handled as an ordinary button
    // below. A lone OK box ends with IDOK here, while a Yes/No box stays open and the command
    // still counts as handled.
    if (id == IDCANCEL && !IsButtonOf(*request, IDCANCEL)) {
        // Escape or the close box: what the type allows, or nothing.
        if (auto result = CancelResult(request->type)) {
            EndDialog(box, *result);
        }
        return TRUE;
    }
    if (IsButtonOf(*request, id)) {
        EndDialog(box, id);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // Refused before any window is made; 0 is MessageBox's failure result.
    if (!IsKnownButtonSet(type)) {
        SetLastError(ERROR_INVALID_MSGBOX_STYLE);
        return 0;
    }
    BoxRequest request;
    request.text = text ? text : "";
    request.type = type;
    request.owner = owner ? owner : GetActiveWindow();
    if (request.owner) {
        // A child window given as owner is replaced by its top-level window, so the box is modal
        // to, and centred over, the whole window.
        request.owner = GetAncestor(request.owner, GA_ROOT);
    }
    request.buttons = MessageBoxButtons(type);

    // Positions stay 0: the box is laid out in pixels once its font is known.
    DialogTemplate box;
    box.style = kBoxStyle | DS_SETFONT;
    box.title = caption ? caption : "Error";
    box.font = DialogFont{.pointSize = 8, .face = "MS Sans Serif"};
    auto add = [&box](DWORD style, WORD classAtom, WORD id, const std::string& text) {
        DialogItemTemplate item;
        item.style = style;
        item.id = id;
        item.windowClass = classAtom;
        item.title = text;
        box.items.push_back(std::move(item));
    };
    // This must stay the first item: InitBox finds the text as the box's first child, not by its
    // id.
    add(WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX, kStaticClass, kTextId, request.text);
    if (IconIdOf(type)) {
        add(WS_CHILD | WS_VISIBLE | SS_ICON, kStaticClass, kIconId, "");
    }
    int defaultIndex = DefaultButtonIndex(type);
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
        // Only the first button opens a group, so the arrow keys move within the row of buttons
        // and do not reach the text.
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                      (static_cast<int>(i) == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        add(style, kButtonClass, static_cast<WORD>(request.buttons[i].id), request.buttons[i].text);
    }
    // Held as DWORDs for the alignment a template needs, and in a local that outlives the dialog
    // call below.
    const std::vector<DWORD> bytes = WriteDialogTemplate(box);
    INT_PTR result = DialogBoxIndirectParamA(nullptr, reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), request.owner,
                                             BoxProc, reinterpret_cast<LPARAM>(&request));
    // DialogBoxIndirectParamA gives -1 when the dialog could not be made; the caller sees 0.
    return result < 0 ? 0 : static_cast<int>(result);
}
