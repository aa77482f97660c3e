// The "Button" class: push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons (the parent paints them on WM_DRAWITEM).
// A click is a press and a release inside the button (the mouse is captured in
// between), the Space key, or BM_CLICK.
#include "user/controls/control_procs.h"

#include "user/controls/button_painter.h"
#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/owner_draw.h"
#include "user/dialog/dialog_focus.h"

namespace gdisuite::user {
namespace {

// What a button remembers between messages. ControlWindowProc hands it to HandleMessage, which
// passes it on by reference. The text, the style and the enabled flag are not kept here but read
// from the window when needed.
struct ButtonState {
    HFONT font = nullptr;
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    // True from the press until the release or the loss of capture. It can be true while pushed is
    // false: the mouse is held but has been dragged outside.
    bool mouseTracking = false;
    // Set by a Space key-down, so that a key-up whose key-down went to another window does not
    // click.
    bool spaceHeld = false;
    HBITMAP bitmap = nullptr;  // the program's (BM_SETIMAGE): never deleted here
    HICON icon = nullptr;
};

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}
DWORD TypeOf(HWND hwnd) {
    return StyleOf(hwnd) & BS_TYPEMASK;
}

bool IsPush(DWORD type) {
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}
bool IsRadio(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}
bool IsCheck(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

// The background is not erased first, because the painters fill the client area themselves.
void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

bool IsOwnerDrawn(HWND hwnd) {
    return TypeOf(hwnd) == BS_OWNERDRAW;
}

OwnerDrawItem DrawItemOf(HWND hwnd, const ButtonState& state, UINT action) {
    OwnerDrawItem item;
    item.type = ODT_BUTTON;
    item.action = action;
    item.state = OwnerDrawState(hwnd, state.pushed, state.focused);
    GetClientRect(hwnd, &item.rect);
    return item;
}

// Changes the pressed look only and never clicks. The early return matters during a drag, where
// each mouse move calls this: nothing is redrawn until the pointer crosses the edge. Owner-drawn
// buttons are drawn at once with ODA_SELECT, the others wait for WM_PAINT.
void SetPushed(HWND hwnd, ButtonState& state, bool pushed) {
    if (state.pushed == pushed) {
        return;
    }
    state.pushed = pushed;
    if (IsOwnerDrawn(hwnd)) {
        DrawItemNow(hwnd, DrawItemOf(hwnd, state, ODA_SELECT));
    } else {
        Redraw(hwnd);
    }
}

void SetCheck(HWND hwnd, ButtonState& state, UINT check) {
    DWORD type = TypeOf(hwnd);
    // Only the three-state types can hold BST_INDETERMINATE. A value of 2 sent to a plain check
    // box is cut to 1, BST_CHECKED.
    UINT limit = (type == BS_3STATE || type == BS_AUTO3STATE) ? BST_INDETERMINATE : BST_CHECKED;
    check = check > limit ? limit : check;
    if (state.check != check) {
        state.check = check;
        Redraw(hwnd);
    }
}

// Unchecks the other automatic radio buttons of the group that `hwnd` belongs to.
void UncheckGroupSiblings(HWND hwnd) {
    HWND first = hwnd;
    // A group runs from a control with WS_GROUP up to the next one that has it. With A (WS_GROUP),
    // B, C and D (WS_GROUP), a click on C walks back to A, unchecks A and B, and stops at D. If no
    // earlier control has the style, the group starts at the first sibling.
    while (!(StyleOf(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) {
            break;
        }
        first = previous;
    }
    for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        // The first control carries WS_GROUP itself, so it must not end the loop.
        if (sibling != first && (StyleOf(sibling) & WS_GROUP)) {
            break;
        }
        if (sibling != hwnd && TypeOf(sibling) == BS_AUTORADIOBUTTON) {
            // The check state belongs to the sibling's own ButtonState, so it is changed by
            // message; the sibling then redraws itself.
            SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

// The common end of a mouse click, a Space key and BM_CLICK. The automatic types change their
// check state here; the other types leave that to the parent.
void Click(HWND hwnd, ButtonState& state) {
    switch (TypeOf(hwnd)) {
        case BS_AUTOCHECKBOX:
            SetCheck(hwnd, state, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
            break;
        case BS_AUTO3STATE:
            // Cycles unchecked 0, checked 1, indeterminate 2 and back to 0.
            SetCheck(hwnd, state, (state.check + 1) % 3);
            break;
        case BS_AUTORADIOBUTTON:
            SetCheck(hwnd, state, BST_CHECKED);
            UncheckGroupSiblings(hwnd);
            break;
        default:
            break;
    }
    // Sent after the state change, so a parent that asks with BM_GETCHECK in its handler gets the
    // new value.
    NotifyParent(hwnd, BN_CLICKED);
}

void PaintOwnerDrawn(HWND hwnd, const ButtonState& state) {
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        return;
    }
    // The parent draws between BeginPaint and EndPaint, which also validate the window; without
    // them WM_PAINT would keep coming back.
    SendDrawItem(hwnd, hdc, DrawItemOf(hwnd, state, ODA_DRAWENTIRE));
    EndPaint(hwnd, &ps);
}

void Paint(HWND hwnd, const ButtonState& state) {
    if (IsOwnerDrawn(hwnd)) {
        PaintOwnerDrawn(hwnd, state);
        return;
    }
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        return;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    DWORD style = StyleOf(hwnd);
    // Copies all that the painter needs into one value, so the drawing code never has to ask the
    // window.
    ButtonLook look;
    look.type = style & BS_TYPEMASK;
    look.style = style;
    look.bitmap = state.bitmap;
    look.icon = state.icon;
    look.leftText = (style & BS_LEFTTEXT) != 0;
    look.isDefault = look.type == BS_DEFPUSHBUTTON;
    look.pushed = state.pushed;
    look.focused = state.focused;
    look.enabled = IsWindowEnabled(hwnd) != FALSE;
    look.check = state.check;
    look.font = state.font;
    look.text = WindowTextOf(hwnd);
    // Asked for before painting and with the same device context, so a text color the parent sets
    // there holds for enabled check boxes, radio buttons and group boxes. Push buttons set their
    // own color later.
    HBRUSH background = ControlBrush(hwnd, hdc, IsPush(look.type) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC);
    if (!look.enabled) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    PaintButton(hdc, client, background, look);
    EndPaint(hwnd, &ps);
}

// Tells the dialog code how to treat the button: whether it can be the default one, whether it
// belongs to a radio group, or, for a group box, that it is mere decoration. An owner-drawn button
// reports plain DLGC_BUTTON.
LRESULT DialogCode(HWND hwnd) {
    DWORD type = TypeOf(hwnd);
    if (type == BS_GROUPBOX) {
        return DLGC_STATIC;
    }
    if (IsPush(type)) {
        return DLGC_BUTTON | (type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    }
    return DLGC_BUTTON | (IsRadio(type) ? DLGC_RADIOBUTTON : 0);
}

bool InsideClient(HWND hwnd, LPARAM lParam) {
    RECT client{};
    GetClientRect(hwnd, &client);
    // The coordinates are read as signed values, since a captured mouse reports negative ones left
    // of or above the button. The right and bottom edges count as outside: in a button 75 wide, x
    // 74 is inside and 75 is not.
    return PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
}

void EndMouseTracking(HWND hwnd, ButtonState& state) {
    // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED at once and that
    // handler would otherwise take it for a cancelled press.
    state.mouseTracking = false;
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
}

LRESULT HandleMouse(HWND hwnd, ButtonState& state, UINT msg, LPARAM lParam) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        // The second press of a fast pair arrives as a double click; treating it as a press makes
        // two quick clicks count as two.
        case WM_LBUTTONDBLCLK:
            if (GetFocus() != hwnd) {
                SetFocus(hwnd);
            }
            SetCapture(hwnd);
            state.mouseTracking = true;
            SetPushed(hwnd, state, true);
            return 0;
        case WM_MOUSEMOVE:
            if (state.mouseTracking) {
                // Dragging out lifts the button and dragging back in presses it again; tracking
                // goes on meanwhile.
                SetPushed(hwnd, state, InsideClient(hwnd, lParam));
            }
            return 0;
        case WM_LBUTTONUP:
            if (state.mouseTracking) {
                bool inside = InsideClient(hwnd, lParam);
                // The capture is given up and the button drawn up before Click, since the parent
                // may open a dialog or run a long handler from BN_CLICKED.
                EndMouseTracking(hwnd, state);
                SetPushed(hwnd, state, false);
                if (inside) {
                    Click(hwnd, state);
                }
            }
            return 0;
        default:
            return 0;
    }
}

LRESULT HandleKey(HWND hwnd, ButtonState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (wParam != VK_SPACE) {
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    if (msg == WM_KEYDOWN) {
        state.spaceHeld = true;
        // Key repeat sends this many times while Space is held; SetPushed ignores the repeats.
        SetPushed(hwnd, state, true);
    } else if (state.spaceHeld) {
        state.spaceHeld = false;
        SetPushed(hwnd, state, false);
        Click(hwnd, state);
    }
    return 0;
}

LRESULT HandleFocus(HWND hwnd, ButtonState& state, bool gained) {
    state.focused = gained;
    if (gained) {
        NoteDialogFocus(hwnd);
    } else {
        // Losing the focus cancels a held Space without a click.
        state.spaceHeld = false;
        SetPushed(hwnd, state, false);
    }
    // Focus notifications go only to parents that asked with BS_NOTIFY, unlike BN_CLICKED, which
    // is sent regardless.
    if (StyleOf(hwnd) & BS_NOTIFY) {
        NotifyParent(hwnd, gained ? BN_SETFOCUS : BN_KILLFOCUS);
    }
    if (IsOwnerDrawn(hwnd)) {
        DrawItemNow(hwnd, DrawItemOf(hwnd, state, ODA_FOCUS));
    } else {
        Redraw(hwnd);
    }
    return 0;
}

// BM_SETIMAGE: the previous image of that kind.
LRESULT SetImage(HWND hwnd, ButtonState& state, WPARAM kind, LPARAM image) {
    HANDLE old = nullptr;
    if (kind == IMAGE_BITMAP) {
        old = state.bitmap;
        state.bitmap = reinterpret_cast<HBITMAP>(image);
    } else if (kind == IMAGE_ICON || kind == IMAGE_CURSOR) {
        // Icons and cursors share one slot, so setting a cursor replaces the icon and returns it.
        // The old handle goes back to the caller, which remains its owner.
        old = state.icon;
        state.icon = reinterpret_cast<HICON>(image);
    } else {
        return 0;
    }
    Redraw(hwnd);
    return reinterpret_cast<LRESULT>(old);
}

LRESULT GetImage(const ButtonState& state, WPARAM kind) {
    if (kind == IMAGE_BITMAP) {
        return reinterpret_cast<LRESULT>(state.bitmap);
    }
    if (kind == IMAGE_ICON || kind == IMAGE_CURSOR) {
        return reinterpret_cast<LRESULT>(state.icon);
    }
    return 0;
}

LRESULT GetState(const ButtonState& state) {
    // The check value fills the two low bits and the flags lie above it: checked and focused gives
    // 1 | 8 = 9.
    return state.check | (state.pushed ? BST_PUSHED : 0) | (state.focused ? BST_FOCUS : 0);
}

void SetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
    DWORD current = StyleOf(hwnd);
    // Only the low word, the button's own styles, is replaced; the high word holds the WS_ flags
    // and must survive. For example 0x50010000 with style 1 becomes 0x50010001, a push button
    // turned into the default one.
    DWORD next = (current & 0xFFFF0000u) | (static_cast<DWORD>(style) & 0xFFFFu);
    if (next != current) {
        SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(next));
    }
    if (redraw) {
        Redraw(hwnd);
    }
}

LRESULT HandleMessage(HWND hwnd, ButtonState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            Paint(hwnd, state);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            return HandleMouse(hwnd, state, msg, lParam);
        case WM_CAPTURECHANGED:
            // Another window took the mouse in the middle of a press: the press is dropped without
            // a click. Capture going to this same button is no loss.
            if (state.mouseTracking && reinterpret_cast<HWND>(lParam) != hwnd) {
                state.mouseTracking = false;
                SetPushed(hwnd, state, false);
            }
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            return HandleKey(hwnd, state, msg, wParam, lParam);
        case WM_SETFOCUS:
            return HandleFocus(hwnd, state, true);
        case WM_KILLFOCUS:
            return HandleFocus(hwnd, state, false);
        case BM_CLICK:
            // Clicks directly, without focus, capture or the pressed look. Disabled buttons and
            // group boxes ignore it.
            if (IsWindowEnabled(hwnd) && TypeOf(hwnd) != BS_GROUPBOX) {
                Click(hwnd, state);
            }
            return 0;
        case BM_GETCHECK:
            return state.check;
        case BM_SETCHECK:
            // Other types have no check state to set. The message neither notifies the parent nor
            // unchecks the rest of a radio group; Click does both.
            if (IsCheck(TypeOf(hwnd)) || IsRadio(TypeOf(hwnd))) {
                SetCheck(hwnd, state, static_cast<UINT>(wParam));
            }
            return 0;
        case BM_GETSTATE:
            return GetState(state);
        case BM_SETSTATE:
            SetPushed(hwnd, state, wParam != 0);
            return 0;
        case BM_SETSTYLE:
            SetStyle(hwnd, wParam, lParam);
            return 0;
        case BM_SETIMAGE:
            return SetImage(hwnd, state, wParam, lParam);
        case BM_GETIMAGE:
            return GetImage(state, wParam);
        case WM_GETDLGCODE:
            return DialogCode(hwnd);
        case WM_SETFONT:
            state.font = reinterpret_cast<HFONT>(wParam);
            if (lParam) {
                Redraw(hwnd);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_SETTEXT: {
            // The default procedure stores the text first, as Paint reads it back from the window.
            LRESULT result = DefWindowProcA(hwnd, msg, wParam, lParam);
            Redraw(hwnd);
            return result;
        }
        case WM_ENABLE:
            Redraw(hwnd);
            return 0;
        case WM_NCHITTEST:
            if (TypeOf(hwnd) == BS_GROUPBOX) {
                // Lets the mouse reach the controls that lie within the group box's frame.
                return HTTRANSPARENT;
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK ButtonWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<ButtonState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
