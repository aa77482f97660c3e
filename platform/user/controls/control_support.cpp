/*
 * Gives the control window procedures their common behaviour: colours asked of the parent,
 * notifications, borders, text, focus, font and bitmap drawing. Nothing is stored here; focus and
 * font are kept in variables the caller passes by reference. Painting code asks ControlBrush,
 * which lets the parent answer first and falls back to DefaultControlColors.
 */
#include "user/controls/control_support.h"

#include "user/dialog/dialog_focus.h"

namespace gdisuite::user {

// Edits and list boxes get the window colours, other controls the button face. The brush belongs
// to the system, so callers must not delete it.
HBRUSH DefaultControlColors(HDC hdc, UINT ctlColorMessage) {
    bool window = ctlColorMessage == WM_CTLCOLOREDIT || ctlColorMessage == WM_CTLCOLORLISTBOX;
    int background = window ? COLOR_WINDOW : COLOR_BTNFACE;
    if (hdc) {
        SetTextColor(hdc, GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
        SetBkColor(hdc, GetSysColor(background));
    }
    return GetSysColorBrush(background);
}

// The parent may also set text colours on `hdc` while it answers, so call this before drawing
// text. A null answer, or no parent, gives the defaults.
HBRUSH ControlBrush(HWND control, HDC hdc, UINT ctlColorMessage) {
    HWND parent = GetParent(control);
    HBRUSH brush = nullptr;
    if (parent) {
        brush = reinterpret_cast<HBRUSH>(
            SendMessageA(parent, ctlColorMessage, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(control)));
    }
    return brush ? brush : DefaultControlColors(hdc, ctlColorMessage);
}

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) {
        return;
    }
    // Sent, not posted: the parent's handler has run by the time this returns, and may have
    // changed the control.
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

HFONT FontOrSystem(HFONT font) {
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int OwnBorderWidth(HWND control) {
    RECT window{};
    RECT client{};
    GetWindowRect(control, &window);
    GetClientRect(control, &client);
    // A window wider than its client area has its border outside it, so there is none of its own
    // to draw: 100 against 96 gives 0, 100 against 100 goes on to the styles.
    if (window.right - window.left != client.right) {
        return 0;
    }
    DWORD exStyle = static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE));
    DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    if (exStyle & WS_EX_CLIENTEDGE) {
        return GetSystemMetrics(SM_CXEDGE);
    }
    return (style & WS_BORDER) ? GetSystemMetrics(SM_CXBORDER) : 0;
}

// Leaves `client` as the area inside the border: BF_ADJUST shrinks it for the sunken edge,
// InflateRect for the plain frame.
void DrawOwnBorder(HWND control, HDC hdc, RECT& client) {
    int width = OwnBorderWidth(control);
    if (width == 0) {
        return;
    }
    if (static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE) {
        DrawEdge(hdc, &client, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        return;
    }
    FrameRect(hdc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&client, -width, -width);
}

std::string WindowTextOf(HWND hwnd) {
    int length = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    int copied = GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
    // Trimmed to what was really copied, which drops the terminator's place and may be shorter
    // than the length announced.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void FollowFocus(HWND control, UINT msg, bool& focused) {
    focused = msg == WM_SETFOCUS;
    if (focused) {
        NoteDialogFocus(control);
    }
    InvalidateRect(control, nullptr, FALSE);
}

// Returns true when it handled the message, with the answer in `result`. The font is the program's
// and is not copied, so it has to outlive its use here.
bool FollowFont(HWND control, UINT msg, WPARAM wParam, LPARAM lParam, HFONT& font, LRESULT& result) {
    if (msg == WM_GETFONT) {
        result = reinterpret_cast<LRESULT>(font);
        return true;
    }
    if (msg != WM_SETFONT) {
        return false;
    }
    font = reinterpret_cast<HFONT>(wParam);
    if (lParam) {
        InvalidateRect(control, nullptr, TRUE);
    }
    result = 0;
    return true;
}

bool KeyDown(int vk) {
    // The high bit of the SHORT means the key is down, which makes the value negative.
    return GetKeyState(vk) < 0;
}

void ReleaseOwnCapture(HWND control) {
    // A capture held by another window is left alone.
    if (GetCapture() == control) {
        ReleaseCapture();
    }
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) {
        return {0, 0};
    }
    return {info.bmWidth, info.bmHeight};
}

SIZE IconSize(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) {
        return {0, 0};
    }
    SIZE size = BitmapSize(info.hbmColor ? info.hbmColor : info.hbmMask);
    // GetIconInfo makes new bitmaps for the caller, so they are deleted once the size is read.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return size;
}

void DrawBitmap(HDC hdc, HBITMAP bitmap, const RECT& dest) {
    SIZE size = BitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) {
        return;
    }
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    StretchBlt(hdc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, memory, 0, 0, size.cx, size.cy,
               SRCCOPY);
    // The bitmap is selected out before the DC goes, since it can be in just one DC at a time and
    // the caller still owns it.
    SelectObject(memory, old);
    DeleteDC(memory);
}

}  // namespace gdisuite::user
