// The tab control ("SysTabControl32"): tabs over a panel, in one row or in
// several (TCS_MULTILINE), or buttons (TCS_BUTTONS). A click, Left / Right or
// Ctrl+Tab selects a tab after asking the parent (TCN_SELCHANGING, which may
// refuse) and tells it (TCN_SELCHANGE) through WM_NOTIFY; keys are told first
// (TCN_KEYDOWN) and clicks last (NM_CLICK); TCM_SETCURSEL selects silently.
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/image_list.h"
#include "user/controls/tab_item.h"
#include "user/controls/tab_layout.h"
#include "user/controls/tab_painter.h"

namespace gdisuite::user {
namespace {

// Ceiling for the per-item application data that TCM_SETITEMEXTRA accepts: 65536 bytes still
// passes and 65537 is refused. Insert allocates that many bytes for each tab, so this also bounds
// what one tab costs.
constexpr std::size_t kLargestItemExtra = 0x10000;

// What one control remembers between messages. The handlers keep `selected` and `focus` either at
// -1 or at a valid index into `items`, and both are -1 only while there are no tabs. Code that
// adds or removes items has to restore that, because painting and the messages use the indexes
// directly.
struct TabState {
    std::vector<TabItem> items;
    int selected = -1;
    int focus = -1;  // differs from the selection only for buttons
    HFONT font = nullptr;
    bool focused = false;
    // Stays false for a press on the scroll arrows, so the release after scrolling sends no
    // NM_CLICK.
    bool pressed = false;  // the left button went down on the control
    // Bytes of application data per item. It may change only while there are no items, which keeps
    // the data of each tab at this length.
    std::size_t extra = sizeof(LPARAM);
    // Added on both sides of the content, so the default 6 makes a tab 12 pixels wider than its
    // image and text.
    SIZE padding{6, 3};
    // A zero width or height means that the size is worked out from the content and the padding.
    SIZE itemSize{};
    HIMAGELIST images = nullptr;  // the program's; it stays theirs to destroy
    int firstVisible = 0;         // a scrolling row's leftmost tab
};

int Count(const TabState& state) {
    return static_cast<int>(state.items.size());
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

bool Buttons(HWND hwnd) {
    return (StyleOf(hwnd) & TCS_BUTTONS) != 0;
}

// What the layout needs, measured with the control's font.
TabLayoutInput Measure(HWND hwnd, const TabState& state) {
    TabLayoutInput in;
    RECT client{};
    GetClientRect(hwnd, &client);
    in.style = StyleOf(hwnd);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    in.width = client.right;
    in.height = client.bottom;
    in.padding = state.padding;
    in.itemSize = state.itemSize;
    in.selected = state.selected;
    in.firstVisible = state.firstVisible;
    // Without an image list the icon size stays zero, and the layout then reserves no room for
    // icons even where a tab names an image.
    if (const ImageList* images = ImageList::FromHandle(state.images)) {
        in.icon = SIZE{images->width(), images->height()};
    }
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(state.font));
    TEXTMETRICA tm{};
    GetTextMetricsA(hdc, &tm);
    in.textHeight = tm.tmHeight;
    // Pushes exactly one width and one icon flag per item, so the layout's vectors can be indexed
    // with the same numbers as `items`.
    for (const TabItem& item : state.items) {
        SIZE extent{};
        GetTextExtentPoint32A(hdc, item.text.c_str(), static_cast<int>(item.text.size()), &extent);
        in.textWidths.push_back(extent.cx);
        in.hasIcon.push_back(item.image >= 0);
    }
    // The control's font must leave the DC before the DC is released.
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return in;
}

// Lays everything out afresh on each call and caches nothing. A change of text, font, style or
// size therefore needs only a repaint, at the price of measuring every tab's text each time.
TabLayout LayoutOf(HWND hwnd, const TabState& state) {
    return LayOutTabs(Measure(hwnd, state));
}

// Sends synchronously and hands back the parent's answer, so `header` may live on the caller's
// stack. Without a parent the answer is 0, which Choose takes as permission.
LRESULT Notify(HWND hwnd, NMHDR& header) {
    HWND parent = GetParent(hwnd);
    return parent ? SendMessageA(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

LRESULT Notify(HWND hwnd, UINT code) {
    NMHDR header{hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)), code};
    return Notify(hwnd, header);
}

// Scrolls a row that does not fit so that the selected tab shows whole where it can.
void ShowSelected(TabState& state, HWND hwnd) {
    // Each pass moves the row and lays it out again, and the bound guarantees an end. Say the
    // arrows start at 160, tabs are 60 wide and the first visible one begins at 2. With tab 3
    // selected its right edge is at 242, then 182, then 122, so the row stops with tab 2 leftmost.
    for (std::size_t step = 0; step <= state.items.size(); ++step) {
        const TabLayout layout = LayoutOf(hwnd, state);
        // For a scrolling row the layout returns the position clamped to the existing tabs, so a
        // value left too high by deletions is corrected before it is compared.
        state.firstVisible = layout.firstVisible;
        if (IsRectEmpty(&layout.arrows) || state.selected < 0) {
            return;
        }
        // A selected tab to the left of the view becomes the leftmost at once. One to the right is
        // approached a tab at a time, and the walk stops when it is leftmost itself, even if it is
        // too wide to fit.
        if (state.selected < state.firstVisible) {
            state.firstVisible = state.selected;
        } else if (state.selected > state.firstVisible &&
                   layout.tabs[static_cast<std::size_t>(state.selected)].right > layout.arrows.left) {
            ++state.firstVisible;
        } else {
            return;
        }
    }
}

// A click on a scrolling row's arrows: true when the click was on them.
bool ClickArrows(HWND hwnd, TabState& state, POINT at) {
    const TabLayout layout = LayoutOf(hwnd, state);
    // An empty rectangle contains no point, so where there are no arrows the click goes on to the
    // tabs.
    if (!PtInRect(&layout.arrows, at)) {
        return false;
    }
    // The two arrows lie side by side, each kArrowSize wide, with the left one first.
    const bool left = at.x < layout.arrows.left + TabLayout::kArrowSize;
    if (left && state.firstVisible > 0) {
        --state.firstVisible;
    } else if (!left && layout.moreRight) {
        ++state.firstVisible;
    }
    // A click on an arrow that can go no further still counts as handled, otherwise it would
    // select the tab hidden beneath.
    InvalidateRect(hwnd, nullptr, TRUE);
    return true;
}

// Selects `index` as a user does: the parent may refuse, and hears of the change.
void Choose(HWND hwnd, TabState& state, int index) {
    // HitIndex gives -1 for a miss, which ends here. Choosing the tab that is already selected
    // sends no notifications.
    if (index < 0 || index >= Count(state) || index == state.selected) {
        return;
    }
    // Any non-zero answer refuses. Nothing has changed yet, so there is nothing to undo.
    if (Notify(hwnd, TCN_SELCHANGING)) {
        return;
    }
    // The new index is stored before TCN_SELCHANGE goes out, so a parent that asks for
    // TCM_GETCURSEL in its handler gets the new tab. During TCN_SELCHANGING it still gets the old
    // one.
    state.selected = index;
    state.focus = index;
    ShowSelected(state, hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    Notify(hwnd, TCN_SELCHANGE);
}

// Moves the focus: for tabs that selects too; buttons are selected with Space or Return.
void FocusOn(HWND hwnd, TabState& state, int index) {
    // Left on the first tab and Right on the last arrive here as -1 and the item count, so the
    // arrow keys stop at the ends where Ctrl+Tab goes round.
    if (index < 0 || index >= Count(state)) {
        return;
    }
    // For tabs the focus is left to Choose, which moves it together with the selection. If the
    // parent refuses, both stay where they were.
    if (!Buttons(hwnd)) {
        Choose(hwnd, state, index);
    } else if (index != state.focus) {
        state.focus = index;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

void HitTest(HWND hwnd, const TabState& state, TCHITTESTINFO& info, int& index) {
    const TabLayout layout = LayoutOf(hwnd, state);
    index = -1;
    info.flags = TCHT_NOWHERE;
    // Only x is compared, so the whole strip from the arrows to the right edge counts as nowhere,
    // at any height.
    if (!IsRectEmpty(&layout.arrows) && info.pt.x >= layout.arrows.left) {
        return;  // the arrows, or tabs scrolled behind them
    }
    for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
        if (!PtInRect(&layout.tabs[i], info.pt)) {
            continue;
        }
        index = static_cast<int>(i);
        // The label is tried before the icon, and what is left of the tab is TCHT_ONITEM. A tab
        // without an icon has an empty icon rectangle, which never matches.
        info.flags = PtInRect(&layout.labels[i], info.pt)  ? TCHT_ONITEMLABEL
                     : PtInRect(&layout.icons[i], info.pt) ? TCHT_ONITEMICON
                                                           : TCHT_ONITEM;
        return;
    }
}

// For callers that need only the index; -1 means that no tab was hit.
int HitIndex(HWND hwnd, const TabState& state, POINT at) {
    TCHITTESTINFO info{at, 0};
    int index = -1;
    HitTest(hwnd, state, info, index);
    return index;
}

// The state a tab shows: a selected button is pressed.
DWORD ShownState(HWND hwnd, const TabState& state, int index) {
    // The index must be valid, as GetItem ensures. The pressed bit is worked out here and not
    // stored, so it follows the selection without any item being updated.
    const DWORD own = state.items[static_cast<std::size_t>(index)].state;
    return own | (Buttons(hwnd) && index == state.selected ? TCIS_BUTTONPRESSED : 0);
}

// Serves TCITEMA and TCITEMW alike, the item type choosing the ReadItem overload. Returns the
// index actually used, or -1 for a null item or a negative index.
template <typename Item>
int Insert(HWND hwnd, TabState& state, int index, const Item* item) {
    if (!item || index < 0) {
        return -1;
    }
    TabItem tab;
    // Zeroed first, so an item inserted without TCIF_PARAM later reads back as zeros.
    tab.data.assign(state.extra, 0);
    ReadItem(*item, state.extra, tab);
    // An index past the end appends: 10 in a control of three tabs becomes 3.
    index = std::min(index, Count(state));
    state.items.insert(state.items.begin() + index, std::move(tab));
    // The first tab becomes selected without notifying the parent. Later insertions at or before
    // the selection push its index up, so that the same tab stays selected: inserting at 1 while 2
    // is selected makes it 3.
    if (state.selected < 0) {
        state.selected = 0;
    } else if (index <= state.selected) {
        ++state.selected;
    }
    // Comes after the selection is settled, because a control without focus takes the focus from
    // it.
    if (state.focus < 0) {
        state.focus = state.selected;
    } else if (index <= state.focus) {
        ++state.focus;
    }
    InvalidateRect(hwnd, nullptr, TRUE);
    return index;
}

// Gives the state as shown, so a selected button reports TCIS_BUTTONPRESSED although its stored
// bits may lack it.
template <typename Item>
BOOL GetItem(HWND hwnd, const TabState& state, int index, Item* item) {
    if (!item || index < 0 || index >= Count(state)) {
        return FALSE;
    }
    WriteItem(state.items[static_cast<std::size_t>(index)], ShownState(hwnd, state, index), state.extra, *item);
    return TRUE;
}

// Updates the stored item in place, so members that the mask leaves out keep their values.
template <typename Item>
BOOL SetItem(HWND hwnd, TabState& state, int index, const Item* item) {
    if (!item || index < 0 || index >= Count(state)) {
        return FALSE;
    }
    ReadItem(*item, state.extra, state.items[static_cast<std::size_t>(index)]);
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

// An index past a removed item moves down; the removed one's successor takes its place.
int AfterRemoval(int current, int removed, int count) {
    // `count` is the number of items after the removal. With three left of four, removing the
    // current tab 3 gives 2 and removing the current tab 1 gives 1, while removing tab 1 under a
    // current 3 gives 2.
    if (current == removed) {
        return count == 0 ? -1 : std::min(removed, count - 1);
    }
    return removed < current ? current - 1 : current;
}

BOOL Delete(HWND hwnd, TabState& state, int index) {
    if (index < 0 || index >= Count(state)) {
        return FALSE;
    }
    // The erase must come first, since AfterRemoval expects the reduced count. The selection can
    // pass to a neighbour here without TCN_SELCHANGING or TCN_SELCHANGE.
    state.items.erase(state.items.begin() + index);
    state.selected = AfterRemoval(state.selected, index, Count(state));
    state.focus = AfterRemoval(state.focus, index, Count(state));
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

// The display area for a window rectangle (larger == FALSE), or the window for a display area.
void AdjustRect(HWND hwnd, const TabState& state, BOOL larger, RECT* rect) {
    if (!rect) {
        return;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    // Only the margins between client and display area are applied, so the rectangle may have any
    // origin. With a 300 by 200 client and a display area of 4,26 to 296,196, the window rectangle
    // 0,0 to 300,200 becomes that area, and the opposite sign leads back.
    const RECT display = LayoutOf(hwnd, state).display;
    const int sign = larger ? -1 : 1;
    rect->left += sign * display.left;
    rect->top += sign * display.top;
    rect->right -= sign * (client.right - display.right);
    rect->bottom -= sign * (client.bottom - display.bottom);
}

LRESULT SetItemSize(HWND hwnd, TabState& state, LPARAM lParam) {
    // Measured before the new size is stored, because the message returns the old one. Where no
    // size was set, that is the size worked out from the content.
    const TabLayoutInput in = Measure(hwnd, state);
    const int oldWidth = state.itemSize.cx > 0 ? state.itemSize.cx : DefaultFixedWidth(in);
    const int oldHeight = TabHeight(in);
    // Both halves are signed words: 0xFFFF reads as -1 and is raised to 0, which means automatic.
    state.itemSize = SIZE{std::max(0, static_cast<int>(static_cast<short>(LOWORD(lParam)))),
                          std::max(0, static_cast<int>(static_cast<short>(HIWORD(lParam))))};
    InvalidateRect(hwnd, nullptr, TRUE);
    return MAKELRESULT(oldWidth, oldHeight);
}

// Removes an image from the list; the tabs showing it show none, those after it keep theirs.
void RemoveImage(HWND hwnd, TabState& state, int image) {
    // ImageList_Remove takes -1 as a request to remove every image, so negative indexes are
    // stopped here.
    if (image < 0 || !ImageList_Remove(state.images, image)) {
        return;
    }
    for (TabItem& item : state.items) {
        // The list closes the gap, so higher indexes move down with it: after removing image 2, a
        // tab with 5 has 4, one with 2 has -1, and one with 1 is unchanged.
        item.image = item.image == image ? -1 : item.image > image ? item.image - 1 : item.image;
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Shared by DialogCode and KeyDownOn, so the key claimed from the dialog manager is the same one
// that is acted on.
bool IsCtrlTab(WPARAM vk) {
    return vk == VK_TAB && KeyDown(VK_CONTROL);
}

void KeyDownOn(HWND hwnd, TabState& state, WPARAM vk, LPARAM lParam) {
    NMTCKEYDOWN note{};
    note.hdr = NMHDR{hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)), TCN_KEYDOWN};
    note.wVKey = static_cast<WORD>(vk);
    note.flags = static_cast<UINT>(lParam);
    // The answer is ignored, so the parent cannot hold the key back here.
    Notify(hwnd, note.hdr);
    // Counted after the notification, since the parent's handler may have added or deleted tabs.
    const int count = Count(state);
    if (count == 0) {
        return;
    }
    if (IsCtrlTab(vk)) {
        // Ctrl+Tab steps to the next page and Ctrl+Shift+Tab back, round the ends.
        const int step = KeyDown(VK_SHIFT) ? count - 1 : 1;
        // Stepping back is done by adding count - 1, which keeps the remainder from going
        // negative. With four tabs, back from 0 is (0 + 3) % 4 = 3 and forward from 3 is (3 + 1) %
        // 4 = 0.
        Choose(hwnd, state, (std::max(state.selected, 0) + step) % count);
    } else if (vk == VK_LEFT || vk == VK_RIGHT) {
        // Starts from the focus and not the selection, because among buttons the two can differ.
        FocusOn(hwnd, state, std::max(state.focus, 0) + (vk == VK_LEFT ? -1 : 1));
    } else if ((vk == VK_SPACE || vk == VK_RETURN) && Buttons(hwnd)) {
        Choose(hwnd, state, state.focus);
    }
}

// The dialog manager leaves arrows, and Ctrl+Tab, to the tab control.
LRESULT DialogCode(LPARAM lParam) {
    // The pointer is null when the dialog manager asks in general and not about one message. Only
    // Ctrl+Tab is claimed with DLGC_WANTMESSAGE, so plain Tab still moves between the dialog's
    // controls.
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    const bool ctrlTab = msg && msg->message == WM_KEYDOWN && IsCtrlTab(msg->wParam);
    return DLGC_WANTARROWS | (ctrlTab ? DLGC_WANTMESSAGE : 0);
}

// Uses the same layout function as the hit test, which keeps what is drawn and what is clicked in
// step.
void Paint(HWND hwnd, const TabState& state, HDC hdc, const RECT& client) {
    const TabLayout layout = LayoutOf(hwnd, state);
    PaintTabs(hdc, client, ControlBrush(hwnd, hdc, WM_CTLCOLORDLG),
              TabLook{layout, state.items, StyleOf(hwnd), state.selected, state.focus, state.focused,
                      IsWindowEnabled(hwnd) != FALSE, FontOrSystem(state.font), state.images});
}

LRESULT HandleItemMessage(HWND hwnd, TabState& state, UINT msg, WPARAM wParam, LPARAM lParam);

// Handles the general window messages. The rest go to HandleItemMessage, which passes what it does
// not know to DefWindowProcA.
LRESULT HandleMessage(HWND hwnd, TabState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            PaintControl(hwnd, [&](HDC hdc, const RECT& client) { Paint(hwnd, state, hdc, client); });
            return 0;
        case WM_GETDLGCODE:
            return DialogCode(lParam);
        case WM_KEYDOWN:
            KeyDownOn(hwnd, state, wParam, lParam);
            return 0;
        case WM_LBUTTONDOWN:
        // The second press of a quick pair can arrive as a double-click. Treating it as a press
        // lets rapid clicks on an arrow scroll once each.
        case WM_LBUTTONDBLCLK:
            if (!(StyleOf(hwnd) & TCS_FOCUSNEVER)) {
                SetFocus(hwnd);
            }
            // The arrows are tried first because they lie over the tabs.
            state.pressed = !ClickArrows(hwnd, state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            if (state.pressed) {
                // The layout is done again here, and a press beside the tabs selects nothing but
                // still leads to NM_CLICK on release.
                Choose(hwnd, state, HitIndex(hwnd, state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            }
            return 0;
        case WM_LBUTTONUP:
            if (state.pressed) {
                // Cleared before the parent is told, so messages handled during the notification
                // do not see the click as still pending.
                state.pressed = false;
                Notify(hwnd, NM_CLICK);
            }
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            FollowFocus(hwnd, msg, state.focused);
            return 0;
        case WM_SETFONT:
        case WM_GETFONT: {
            LRESULT result = 0;
            FollowFont(hwnd, msg, wParam, lParam, state.font, result);
            return result;
        }
        // No layout is stored, so a repaint is enough to take up the new size, state or style.
        case WM_SIZE:
        case WM_ENABLE:
        case WM_STYLECHANGED:
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        default:
            return HandleItemMessage(hwnd, state, msg, wParam, lParam);
    }
}

LRESULT HandleItemMessage(HWND hwnd, TabState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Holds a tab index for most item messages and an image index for TCM_REMOVEIMAGE. The
    // handlers check its range before indexing with it.
    const int index = static_cast<int>(wParam);
    switch (msg) {
        case TCM_GETITEMCOUNT:
            return Count(state);
        case TCM_INSERTITEMA:
            return Insert(hwnd, state, index, reinterpret_cast<const TCITEMA*>(lParam));
        case TCM_INSERTITEMW:
            return Insert(hwnd, state, index, reinterpret_cast<const TCITEMW*>(lParam));
        case TCM_GETITEMA:
            return GetItem(hwnd, state, index, reinterpret_cast<TCITEMA*>(lParam));
        case TCM_GETITEMW:
            return GetItem(hwnd, state, index, reinterpret_cast<TCITEMW*>(lParam));
        case TCM_SETITEMA:
            return SetItem(hwnd, state, index, reinterpret_cast<const TCITEMA*>(lParam));
        case TCM_SETITEMW:
            return SetItem(hwnd, state, index, reinterpret_cast<const TCITEMW*>(lParam));
        case TCM_DELETEITEM:
            return Delete(hwnd, state, index);
        case TCM_DELETEALLITEMS:
            state.items.clear();
            state.selected = state.focus = -1;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case TCM_SETITEMEXTRA:
            // Items already present hold data of the old length, so the size is settled once there
            // is a tab.
            if (!state.items.empty() || wParam > kLargestItemExtra) {
                return FALSE;
            }
            state.extra = wParam;
            return TRUE;
        case TCM_GETCURSEL:
            return state.selected;
        case TCM_SETCURSEL: {
            if (index < 0 || index >= Count(state)) {
                return -1;
            }
            // Unlike Choose, this asks and tells the parent nothing. A valid index implies that
            // some tab was selected, so -1 is returned only on failure.
            const int previous = state.selected;
            state.selected = state.focus = index;
            ShowSelected(state, hwnd);
            InvalidateRect(hwnd, nullptr, TRUE);
            return previous;
        }
        case TCM_GETCURFOCUS:
            return state.focus;
        case TCM_SETCURFOCUS:
            // For tabs this selects as well and sends the notifications, unlike TCM_SETCURSEL.
            FocusOn(hwnd, state, index);
            return 0;
        case TCM_HIGHLIGHTITEM: {
            if (index < 0 || index >= Count(state)) {
                return FALSE;
            }
            DWORD& bits = state.items[static_cast<std::size_t>(index)].state;
            bits = LOWORD(lParam) ? bits | TCIS_HIGHLIGHTED : bits & ~static_cast<DWORD>(TCIS_HIGHLIGHTED);
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        }
        case TCM_DESELECTALL:
            for (int i = 0; i < Count(state); ++i) {
                // A non-zero wParam spares the item with the focus.
                if (!wParam || i != state.focus) {
                    state.items[static_cast<std::size_t>(i)].state &= ~static_cast<DWORD>(TCIS_BUTTONPRESSED);
                }
            }
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case TCM_HITTEST: {
            auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
            int hit = -1;
            if (info) {
                HitTest(hwnd, state, *info, hit);
            }
            return hit;
        }
        case TCM_GETITEMRECT: {
            auto* out = reinterpret_cast<RECT*>(lParam);
            // The layout has one rectangle per item, so a valid item index is valid there too. A
            // tab scrolled out on the left gets negative coordinates.
            if (!out || index < 0 || index >= Count(state)) {
                return FALSE;
            }
            *out = LayoutOf(hwnd, state).tabs[static_cast<std::size_t>(index)];
            return TRUE;
        }
        case TCM_GETROWCOUNT:
            return LayoutOf(hwnd, state).rows;
        case TCM_SETITEMSIZE:
            return SetItemSize(hwnd, state, lParam);
        case TCM_SETPADDING:
            state.padding = SIZE{std::max(0, static_cast<int>(static_cast<short>(LOWORD(lParam)))),
                                 std::max(0, static_cast<int>(static_cast<short>(HIWORD(lParam))))};
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case TCM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(state.images);
        case TCM_SETIMAGELIST: {
            HIMAGELIST previous = state.images;
            // The tabs keep their image numbers, which from now on refer to the new list.
            state.images = reinterpret_cast<HIMAGELIST>(lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(previous);
        }
        case TCM_REMOVEIMAGE:
            RemoveImage(hwnd, state, index);
            return 0;
        case TCM_ADJUSTRECT:
            AdjustRect(hwnd, state, static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

// Ties the shared control procedure to this control's state type and message handler at compile
// time.
LRESULT CALLBACK TabControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<TabState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
