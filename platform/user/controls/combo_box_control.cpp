// The "ComboBox" class: a selection field over a list of strings. CBS_SIMPLE
// shows an edit and the list below it; CBS_DROPDOWN an edit and a button that
// drops the list in a popup window; CBS_DROPDOWNLIST the chosen string and
// the button. The list is a list box: CB_ messages are its LB_ messages, and
// a choice is told to the parent with CBN_SELCHANGE.
#include <algorithm>
#include <string>

#include "user/controls/combo_list.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/owner_draw.h"

namespace gdisuite::user {
namespace {

// HandleChildCommand tells its two senders apart by these ids. The popup list is created without
// one, so kListId marks the CBS_SIMPLE list.
constexpr int kEditId = 1001;
constexpr int kListId = 1000;
constexpr int kVisibleItems = 8;  // of a dropped list whose height the program left to us
constexpr int kFieldMargin = 8;   // the field's frame and padding around its text

// `edit` stays null for CBS_DROPDOWNLIST, and the code tests it to decide whether the text lives
// in the edit or in the window itself. `font` is the program's handle, kept but not owned.
struct ComboState {
    HWND edit = nullptr;
    HWND list = nullptr;
    HFONT font = nullptr;
    bool focused = false;
    bool dropped = false;
    bool showingSelection = false;  // the edit's text changes because the selection did
    // Recorded by DropDown so that Escape can go back to it, even after arrow keys have moved the
    // field while the list was open.
    int selectionBeforeDrop = CB_ERR;
    int shown = CB_ERR;     // the selection the field shows; the dropped list's highlight may be ahead of it
    int droppedHeight = 0;  // of the list below the field
};

// The low two style bits hold the kind as a number, not as flags: 1 is CBS_SIMPLE, 2 CBS_DROPDOWN,
// 3 CBS_DROPDOWNLIST. Compare the result with ==, since 3 contains the bits of both others.
DWORD KindOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & 0x3;
}

// Measured on a screen DC, so it needs no window of its own: a font 16 pixels high gives a field
// of 24.
int FieldHeight(HFONT font) {
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(font));
    TEXTMETRICA tm{};
    GetTextMetricsA(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    return tm.tmHeight + kFieldMargin;
}

// In a client area of 120 by 24 with a 17 pixel scroll bar width this is (101, 2, 118, 22). For
// CBS_SIMPLE the bottom is -2, above the top, so no point is ever inside it.
RECT ButtonRect(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    const int field = KindOf(hwnd) == CBS_SIMPLE ? 0 : client.bottom;
    return RECT{client.right - GetSystemMetrics(SM_CXVSCROLL) - 2, 2, client.right - 2, field - 2};
}

// The list's own cursor, -1 when nothing is selected. While the list is dropped the mouse moves
// it, so it can differ from `state.shown`.
int Selection(const ComboState& state) {
    return static_cast<int>(SendMessageA(state.list, LB_GETCURSEL, 0, 0));
}

std::string ItemText(const ComboState& state, int index) {
    if (!ListHasStrings(state.list)) {
        return {};
    }
    const LRESULT length = SendMessageA(state.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) {
        return {};
    }
    // LB_GETTEXT writes a terminator too, so the buffer has one character more than the length and
    // is trimmed afterwards.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(state.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The field shows the selected string: in the edit, or as the window's own text.
void ShowSelection(HWND hwnd, ComboState& state) {
    const int selected = Selection(state);
    state.shown = selected;
    const std::string text = selected >= 0 ? ItemText(state, selected) : std::string();
    if (state.edit) {
        // The edit sends EN_CHANGE from inside SetWindowTextA; with the flag up,
        // HandleChildCommand does not pass it on as CBN_EDITCHANGE, which is for changes the
        // selection did not cause.
        state.showingSelection = true;
        SetWindowTextA(state.edit, text.c_str());
        state.showingSelection = false;
        // Selected, so that typing replaces it.
        SendMessageA(state.edit, EM_SETSEL, 0, -1);
    } else {
        // Paint reads this text back through WindowTextOf when it draws the field.
        DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Selects as the user does: the field follows and the parent hears of a change.
void Choose(HWND hwnd, ComboState& state, int index) {
    const int count = static_cast<int>(SendMessageA(state.list, LB_GETCOUNT, 0, 0));
    // An empty list has to leave before the clamp, whose upper bound would be -1, below its lower
    // one.
    if (count == 0) {
        return;
    }
    // Callers may pass an index past either end: Up on item 0 asks for -1, gets 0 and ends below
    // as no change.
    index = std::clamp(index, 0, count - 1);
    // Compared with what the field shows, not with the list's cursor, which a highlight may
    // already have moved. With item 1 shown and item 3 highlighted, choosing 3 is still a change
    // and the parent hears of it.
    if (index == state.shown) {
        return;
    }
    SendMessageA(state.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ShowSelection(hwnd, state);
    NotifyParent(hwnd, CBN_SELCHANGE);
}

// How the dropped list closes: choosing its highlighted item (Enter, F4, a
// click on an item), keeping what the field shows (a click outside, the focus
// going elsewhere), or taking back what was chosen since it dropped (Escape).
enum class Close { Choose, Keep, Cancel };

void CloseUp(HWND hwnd, ComboState& state, Close how) {
    if (!state.dropped) {
        return;
    }
    // Cleared before the capture is released: the list is still visible then and answers the lost
    // capture with ComboListDismissed, which comes back here. That inner call must find the list
    // closed, or it would put the cursor back to `shown` and lose the highlighted item before it
    // is chosen.
    state.dropped = false;
    ReleaseOwnCapture(state.list);
    ShowWindow(state.list, SW_HIDE);
    if (how == Close::Choose && Selection(state) >= 0) {
        Choose(hwnd, state, Selection(state));
    } else if (how == Close::Keep && Selection(state) != state.shown) {
        // The field never followed the highlight, so the list alone goes back.
        SendMessageA(state.list, LB_SETCURSEL, static_cast<WPARAM>(state.shown), 0);
    } else if (how == Close::Cancel && Selection(state) != state.selectionBeforeDrop) {
        // Arrow keys may have changed the field since the drop, so it is set back along with the
        // list. The parent gets no CBN_SELCHANGE for this.
        SendMessageA(state.list, LB_SETCURSEL, static_cast<WPARAM>(state.selectionBeforeDrop), 0);
        ShowSelection(hwnd, state);
    }
    // Sent after the selection is settled, so a parent that reads it here gets the final one. A
    // choice that changes the field is told as CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, in that
    // order.
    NotifyParent(hwnd, how == Close::Choose ? CBN_SELENDOK : CBN_SELENDCANCEL);
    NotifyParent(hwnd, CBN_CLOSEUP);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void DropDown(HWND hwnd, ComboState& state) {
    if (state.dropped || KindOf(hwnd) == CBS_SIMPLE) {
        return;
    }
    // Sent before the list is measured, so that items the parent adds in its handler count towards
    // the height below.
    NotifyParent(hwnd, CBN_DROPDOWN);
    RECT field{};
    GetWindowRect(hwnd, &field);
    const int itemHeight = static_cast<int>(SendMessageA(state.list, LB_GETITEMHEIGHT, 0, 0));
    const int count = static_cast<int>(SendMessageA(state.list, LB_GETCOUNT, 0, 0));
    // The program's height is used when it exceeds one item. Otherwise the list fits its items,
    // between 1 and 8 rows: with items 16 pixels high, 3 items give 50 and 20 items give 130.
    const int height = state.droppedHeight > itemHeight ? state.droppedHeight
                                                        : std::max(1, std::min(count, kVisibleItems)) * itemHeight + 2;
    // The list is a popup, so it is placed in screen coordinates, right under the field and as
    // wide as it.
    SetWindowPos(state.list, HWND_TOPMOST, field.left, field.bottom, field.right - field.left, height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    state.selectionBeforeDrop = Selection(state);
    state.dropped = true;
    // With the capture, a press outside the list reaches the list too, which then dismisses
    // itself.
    SetCapture(state.list);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Runs on WM_CREATE. CBS_SIMPLE gets an edit and a child list that share the window; the other
// kinds get a popup list and shrink the window to the field.
void Create(HWND hwnd, ComboState& state, const CREATESTRUCTA& cs) {
    const DWORD kind = KindOf(hwnd);
    int field = FieldHeight(state.font);
    if (IsOwnerDrawnCombo(cs.style)) {
        // The parent is offered the bare text height, so the margin comes off first and goes back
        // on to its answer.
        field = MeasureComboField(hwnd, field - kFieldMargin) + kFieldMargin;
    }
    // LBS_NOTIFY makes the list report LBN_SELCHANGE, which the CBS_SIMPLE field needs to follow a
    // click in its list.
    const DWORD listStyle =
        ComboListOwnerDrawStyle(cs.style, WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT |
                                              ((cs.style & CBS_SORT) ? LBS_SORT : 0));
    if (kind != CBS_DROPDOWNLIST) {
        // Leaves the button its place: of 120 pixels with a 17 pixel scroll bar width the edit
        // gets 101, just where ButtonRect begins.
        const int width = kind == CBS_SIMPLE ? cs.cx : cs.cx - GetSystemMetrics(SM_CXVSCROLL) - 2;
        state.edit = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, width,
                                     field, hwnd, reinterpret_cast<HMENU>(kEditId), cs.hInstance, nullptr);
    }
    if (kind == CBS_SIMPLE) {
        state.list =
            CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | listStyle, 0, field, cs.cx,
                            std::max(0, cs.cy - field), hwnd, reinterpret_cast<HMENU>(kListId), cs.hInstance, nullptr);
        return;
    }
    state.list = CreateComboList(hwnd, listStyle);
    // The window is the field alone; what the program gave beyond it is the dropped list's height.
    state.droppedHeight = cs.cy - field;
    // With cs.cy 150 and a field of 24, 126 is kept for the list and the window becomes 24 high.
    // SWP_NOMOVE makes the zero position count for nothing.
    SetWindowPos(hwnd, nullptr, 0, 0, cs.cx, field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Draws what the child windows do not: for CBS_SIMPLE the background alone, with an edit also the
// frame and button, and the text just for CBS_DROPDOWNLIST.
void Paint(HWND hwnd, const ComboState& state, HDC hdc, const RECT& client) {
    FillRect(hdc, &client, ControlBrush(hwnd, hdc, WM_CTLCOLORSTATIC));
    if (KindOf(hwnd) == CBS_SIMPLE) {
        return;
    }
    RECT field = client;
    DrawEdge(hdc, &field, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    // Besides giving the brush, this call sets the text colour that DrawTextA uses below, so it
    // has to come after the WM_CTLCOLORSTATIC one and before the highlight colour.
    FillRect(hdc, &field, ControlBrush(hwnd, hdc, WM_CTLCOLOREDIT));
    RECT button = ButtonRect(hwnd);
    DrawFrameControl(hdc, &button, DFC_SCROLL, DFCS_SCROLLDOWN | (state.dropped ? DFCS_PUSHED : 0));
    if (state.edit) {
        return;
    }
    RECT text{field.left + 1, field.top + 1, button.left - 1, field.bottom - 1};
    if (IsOwnerDrawnCombo(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)))) {
        DrawComboField(hwnd, state.list, hdc, text, state.focused && !state.dropped);
        return;
    }
    // While the list is open its own highlight marks the item, so the field gives up its highlight
    // and focus rectangle.
    if (state.focused && !state.dropped) {
        FillRect(hdc, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    SetBkMode(hdc, TRANSPARENT);
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(state.font));
    RECT inner{text.left + 2, text.top, text.right, text.bottom};
    DrawTextA(hdc, WindowTextOf(hwnd).c_str(), -1, &inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(hdc, old);
    if (state.focused && !state.dropped) {
        DrawFocusRect(hdc, &text);
    }
}

// Handles keys that open or close the list first, then those that move the selection. Moves start
// from the list's cursor and rely on Choose to clamp them and to do nothing on an empty list.
LRESULT HandleKey(HWND hwnd, ComboState& state, WPARAM vk) {
    const bool altDown = KeyDown(VK_MENU);
    if (vk == VK_F4 || (altDown && (vk == VK_DOWN || vk == VK_UP))) {
        state.dropped ? CloseUp(hwnd, state, Close::Choose) : DropDown(hwnd, state);
        return 0;
    }
    // With the list closed, Enter and Escape fall through to the default below.
    if (state.dropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        CloseUp(hwnd, state, vk == VK_RETURN ? Close::Choose : Close::Cancel);
        return 0;
    }
    const int selected = Selection(state);
    const int count = static_cast<int>(SendMessageA(state.list, LB_GETCOUNT, 0, 0));
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            Choose(hwnd, state, selected < 0 ? 0 : selected - 1);
            return 0;
        case VK_DOWN:
        case VK_RIGHT:
            // With nothing selected, -1 + 1 picks the first item.
            Choose(hwnd, state, selected + 1);
            return 0;
        case VK_PRIOR:
            // A page is 7 items, one less than the visible 8, so one row stays in view: from item
            // 9 to 2, and from item 3 to -4, clamped to 0.
            Choose(hwnd, state, selected - (kVisibleItems - 1));
            return 0;
        case VK_NEXT:
            Choose(hwnd, state, std::max(0, selected) + kVisibleItems - 1);
            return 0;
        case VK_HOME:
            Choose(hwnd, state, 0);
            return 0;
        case VK_END:
            Choose(hwnd, state, count - 1);
            return 0;
        default:
            return DefWindowProcA(hwnd, WM_KEYDOWN, vk, 0);
    }
}

// A letter typed on a field without an edit: the list finds the item, the field follows.
void HandleChar(HWND hwnd, ComboState& state, WPARAM wParam, LPARAM lParam) {
    if (state.edit) {
        return;
    }
    // The list moves its own cursor to the match. Choose still sees a change, because it compares
    // with `state.shown`, which has not moved yet.
    SendMessageA(state.list, WM_CHAR, wParam, lParam);
    if (const int found = Selection(state); found >= 0) {
        Choose(hwnd, state, found);
    }
}

// What the edit and the list tell the combo box.
void HandleChildCommand(HWND hwnd, ComboState& state, WPARAM wParam) {
    if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE && !state.showingSelection) {
        NotifyParent(hwnd, CBN_EDITCHANGE);
    } else if (LOWORD(wParam) == kListId && HIWORD(wParam) == LBN_SELCHANGE) {
        // The list has already moved its cursor; the field follows before the parent is told, so a
        // parent that reads the text gets the new one.
        ShowSelection(hwnd, state);
        NotifyParent(hwnd, CBN_SELCHANGE);
    }
}

// The CB_ messages that are the list's LB_ messages.
UINT ListMessageOf(UINT msg) {
    // These take the same wParam and lParam as their LB_ partners and can be forwarded as they
    // are. Messages that must also update the field, such as CB_SETCURSEL, stay out and are
    // handled in HandleMessage. 0 means there is no partner.
    switch (msg) {
        case CB_ADDSTRING:
            return LB_ADDSTRING;
        case CB_INSERTSTRING:
            return LB_INSERTSTRING;
        case CB_DELETESTRING:
            return LB_DELETESTRING;
        case CB_GETCOUNT:
            return LB_GETCOUNT;
        case CB_GETCURSEL:
            return LB_GETCURSEL;
        case CB_GETLBTEXT:
            return LB_GETTEXT;
        case CB_GETLBTEXTLEN:
            return LB_GETTEXTLEN;
        case CB_FINDSTRING:
            return LB_FINDSTRING;
        case CB_FINDSTRINGEXACT:
            return LB_FINDSTRINGEXACT;
        case CB_GETITEMDATA:
            return LB_GETITEMDATA;
        case CB_SETITEMDATA:
            return LB_SETITEMDATA;
        case CB_GETITEMHEIGHT:
            return LB_GETITEMHEIGHT;
        default:
            return 0;
    }
}

LRESULT HandleMessage(HWND hwnd, ComboState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Before WM_CREATE has made the list and after WM_DESTROY has cleared it, these messages drop
    // through to DefWindowProcA.
    if (UINT listMsg = ListMessageOf(msg); listMsg && state.list) {
        const LRESULT result = SendMessageA(state.list, listMsg, wParam, lParam);
        if (msg == CB_DELETESTRING) {
            // The deleted item may have been the selected one, or its removal may have moved the
            // selection's index, so `shown` and the field are read again.
            ShowSelection(hwnd, state);
        }
        return result;
    }
    switch (msg) {
        case WM_CREATE:
            Create(hwnd, state, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
            return 0;
        case WM_DESTROY:
            // A popup is not a child window, so it is destroyed here; the CBS_SIMPLE list goes
            // with its parent.
            if (state.list && KindOf(hwnd) != CBS_SIMPLE) {
                DestroyWindow(state.list);
            }
            state.list = nullptr;
            return 0;
        case WM_PAINT:
            PaintControl(hwnd, [&](HDC hdc, const RECT& client) { Paint(hwnd, state, hdc, client); });
            return 0;
        case WM_NCCALCSIZE:
            // WS_VSCROLL is the dropped list's: the field keeps the whole window.
            return 0;
        case WM_GETDLGCODE:
            // While the list is open the combo box claims all keys, or a dialog would take Enter
            // and Escape for its default and cancel buttons.
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (state.dropped ? DLGC_WANTALLKEYS : 0);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return HandleKey(hwnd, state, wParam);
        case WM_CHAR:
            HandleChar(hwnd, state, wParam, lParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const RECT button = ButtonRect(hwnd);
            // A press beside the button goes to the edit. Without an edit the whole field acts as
            // the button; for CBS_SIMPLE the button is empty, so it never opens anything.
            if (state.edit && !PtInRect(&button, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
                SetFocus(state.edit);
                return 0;
            }
            SetFocus(state.edit ? state.edit : hwnd);
            state.dropped ? CloseUp(hwnd, state, Close::Keep) : DropDown(hwnd, state);
            return 0;
        }
        case WM_SETFOCUS:
            if (state.edit) {
                SetFocus(state.edit);
                return 0;
            }
            FollowFocus(hwnd, msg, state.focused);
            NotifyParent(hwnd, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            FollowFocus(hwnd, msg, state.focused);
            // Closes before the parent hears of the lost focus, so CBN_CLOSEUP comes ahead of
            // CBN_KILLFOCUS.
            CloseUp(hwnd, state, Close::Keep);
            NotifyParent(hwnd, CBN_KILLFOCUS);
            return 0;
        case WM_COMMAND:
            HandleChildCommand(hwnd, state, wParam);
            return 0;
        case WM_SETFONT:
        case WM_GETFONT: {
            LRESULT result = 0;
            FollowFont(hwnd, msg, wParam, lParam, state.font, result);
            if (msg == WM_SETFONT) {
                for (HWND child : {state.edit, state.list}) {
                    if (child) {
                        SendMessageA(child, WM_SETFONT, wParam, lParam);
                    }
                }
            }
            return result;
        }
        case WM_SETTEXT:
            if (state.edit) {
                return SendMessageA(state.edit, WM_SETTEXT, wParam, lParam);
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
            return state.edit ? SendMessageA(state.edit, msg, wParam, lParam)
                              : DefWindowProcA(hwnd, msg, wParam, lParam);
        case CB_SETCURSEL: {
            const int count = static_cast<int>(SendMessageA(state.list, LB_GETCOUNT, 0, 0));
            const int index = static_cast<int>(wParam);
            // An index out of range, -1 included, clears the selection and returns CB_ERR: with 5
            // items, 4 is selected and 5 clears. The parent gets no CBN_SELCHANGE for a selection
            // the program makes.
            SendMessageA(state.list, LB_SETCURSEL, index >= 0 && index < count ? wParam : static_cast<WPARAM>(-1), 0);
            ShowSelection(hwnd, state);
            return index >= 0 && index < count ? index : CB_ERR;
        }
        case CB_SELECTSTRING: {
            const LRESULT found = SendMessageA(state.list, LB_FINDSTRING, wParam, lParam);
            // When nothing matches, the selection and the field stay as they were and the caller
            // gets the list's error.
            if (found >= 0) {
                SendMessageA(state.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
                ShowSelection(hwnd, state);
            }
            return found;
        }
        case CB_RESETCONTENT:
            SendMessageA(state.list, LB_RESETCONTENT, 0, 0);
            ShowSelection(hwnd, state);
            return CB_OKAY;
        case CB_SHOWDROPDOWN:
            wParam ? DropDown(hwnd, state) : CloseUp(hwnd, state, Close::Keep);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return state.dropped ? TRUE : FALSE;
        case CB_GETDROPPEDCONTROLRECT:
            if (auto* out = reinterpret_cast<RECT*>(lParam)) {
                // The field's screen rectangle extended by the list's height: 24 + 126 gives back
                // the 150 the window was created with. For CBS_SIMPLE the added height is 0.
                GetWindowRect(hwnd, out);
                out->bottom += state.droppedHeight;
            }
            return TRUE;
        case CB_LIMITTEXT:
            return state.edit ? SendMessageA(state.edit, EM_LIMITTEXT, wParam, 0) : TRUE;
        case WM_ENABLE:
            for (HWND child : {state.edit, state.list}) {
                if (child) {
                    EnableWindow(child, wParam != 0);
                }
            }
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

void ComboListChose(HWND combo, int index) {
    ComboState* state = TableOf<ComboState>().find(combo);
    if (!state) {
        return;
    }
    Choose(combo, *state, index);
    // The item is already shown by now, so the Choose inside CloseUp finds no change and
    // CBN_SELCHANGE is not sent twice.
    CloseUp(combo, *state, Close::Choose);
}

void ComboListDismissed(HWND combo) {
    // Also reached while CloseUp itself releases the capture; the list then counts as closed and
    // nothing happens.
    if (ComboState* state = TableOf<ComboState>().find(combo)) {
        CloseUp(combo, *state, Close::Keep);
    }
}

LRESULT CALLBACK ComboBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<ComboState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
