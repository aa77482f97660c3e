// What every standard control does alike: asking its parent for colours,
// notifying it, keeping its font, and finding its border.
#pragma once

#include <windows.h>

#include <string>

namespace gdisuite::user {

// The brush (and, in `hdc`, the text and background colours) that the parent
// gives for WM_CTLCOLOR<kind>; the classic defaults when the parent gives none.
HBRUSH ControlBrush(HWND control, HDC hdc, UINT ctlColorMessage);
HBRUSH DefaultControlColors(HDC hdc, UINT ctlColorMessage);

// WM_COMMAND with the control's id and `code` to the parent.
void NotifyParent(HWND control, WORD code);

// The font to draw with: the one set with WM_SETFONT, else the system font.
HFONT FontOrSystem(HFONT font);

// The width of the border the control draws itself inside its client area:
// none when the window manager already took it out of the client area.
int OwnBorderWidth(HWND control);
void DrawOwnBorder(HWND control, HDC hdc, RECT& client);

std::string WindowTextOf(HWND hwnd);

// The size of an image a control shows; 0 by 0 for none or a wrong handle.
SIZE BitmapSize(HBITMAP bitmap);
SIZE IconSize(HICON icon);
// The whole bitmap into `dest`, stretched when the sizes differ.
void DrawBitmap(HDC hdc, HBITMAP bitmap, const RECT& dest);

// WM_PAINT: `draw(hdc, client)` between BeginPaint and EndPaint.
template <typename Draw>
void PaintControl(HWND control, Draw&& draw) {
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(control, &ps);
    if (!hdc) {
        return;
    }
    RECT client{};
    GetClientRect(control, &client);
    draw(hdc, client);
    EndPaint(control, &ps);
}

// WM_SETFOCUS / WM_KILLFOCUS for a control that draws its focus: notes it,
// tells the dialog manager of a gain, and redraws.
void FollowFocus(HWND control, UINT msg, bool& focused);

// WM_SETFONT / WM_GETFONT into `font`; true with `result` when `msg` was one of them.
bool FollowFont(HWND control, UINT msg, WPARAM wParam, LPARAM lParam, HFONT& font, LRESULT& result);

bool KeyDown(int vk);

// Ends the control's capture; a capture another window took already stays with it.
void ReleaseOwnCapture(HWND control);

}  // namespace gdisuite::user
