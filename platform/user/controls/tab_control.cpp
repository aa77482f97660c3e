// The tab control ("SysTabControl32"): a row of tabs over a panel. A click or
// Left / Right selects a tab after asking the parent (TCN_SELCHANGING, which
// may refuse) and tells it (TCN_SELCHANGE) through WM_NOTIFY; TCM_SETCURSEL
// selects silently.
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/wide/wide_args.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/control_table.h"

namespace gdisuite::user {
namespace {

constexpr int kTabPadding = 6;  // left and right of a tab's text
constexpr int kPanelInset = 2;  // the panel's raised border

struct TabItem {
    std::string text;
    LPARAM param = 0;
};

struct TabState {
    std::vector<TabItem> items;
    int selected = -1;
    HFONT font = nullptr;
    bool focused = false;
};

int Count(const TabState& state) {
    return static_cast<int>(state.items.size());
}

// The height of the row of tabs: a line of the control's font and a margin.
int RowHeight(HWND hwnd, const TabState& state) {
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(state.font));
    TEXTMETRICA tm{};
    GetTextMetricsA(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return tm.tmHeight + 6;
}

std::vector<RECT> TabRects(HWND hwnd, const TabState& state) {
    std::vector<RECT> rects;
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(state.font));
    const int height = RowHeight(hwnd, state);
    int x = kPanelInset;
    for (const TabItem& item : state.items) {
        SIZE extent{};
        GetTextExtentPoint32A(hdc, item.text.c_str(), static_cast<int>(item.text.size()), &extent);
        const int width = extent.cx + 2 * kTabPadding;
        rects.push_back(RECT{x, kPanelInset, x + width, height});
        x += width;
    }
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return rects;
}

void Notify(HWND hwnd, UINT code, LRESULT* result = nullptr) {
    HWND parent = GetParent(hwnd);
    if (!parent) {
        return;
    }
    NMHDR header{hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)), code};
    LRESULT answer = SendMessageA(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    if (result) {
        *result = answer;
    }
}

// Selects `index` as a user does: the parent may refuse, and hears of the change.
void Choose(HWND hwnd, TabState& state, int index) {
    if (index < 0 || index >= Count(state) || index == state.selected) {
        return;
    }
    LRESULT refused = FALSE;
    Notify(hwnd, TCN_SELCHANGING, &refused);
    if (refused) {
        return;
    }
    state.selected = index;
    InvalidateRect(hwnd, nullptr, TRUE);
    Notify(hwnd, TCN_SELCHANGE);
}

void Paint(HWND hwnd, const TabState& state, HDC hdc, const RECT& client) {
    FillRect(hdc, &client, ControlBrush(hwnd, hdc, WM_CTLCOLORDLG));
    const std::vector<RECT> tabs = TabRects(hwnd, state);
    RECT panel{client.left, tabs.empty() ? 0 : tabs.front().bottom, client.right, client.bottom};
    FillRect(hdc, &panel, GetSysColorBrush(COLOR_3DFACE));
    DrawEdge(hdc, &panel, EDGE_RAISED, BF_RECT);
    HGDIOBJ oldFont = SelectObject(hdc, FontOrSystem(state.font));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    for (int i = 0; i < Count(state); ++i) {
        RECT tab = tabs[static_cast<std::size_t>(i)];
        if (i == state.selected) {
            // The selected tab stands out by two pixels and opens onto the panel.
            InflateRect(&tab, kPanelInset, 0);
            tab.top -= kPanelInset;
            tab.bottom += kPanelInset;
        }
        FillRect(hdc, &tab, GetSysColorBrush(COLOR_3DFACE));
        DrawEdge(hdc, &tab, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
        DrawTextA(hdc, state.items[static_cast<std::size_t>(i)].text.c_str(), -1, &tab,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (i == state.selected && state.focused) {
            RECT focus = tab;
            InflateRect(&focus, -3, -3);
            DrawFocusRect(hdc, &focus);
        }
    }
    SelectObject(hdc, oldFont);
}

int HitTest(HWND hwnd, const TabState& state, POINT at) {
    const std::vector<RECT> tabs = TabRects(hwnd, state);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (PtInRect(&tabs[i], at)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Insert(HWND hwnd, TabState& state, int index, const TCITEMA* item) {
    if (!item || index < 0) {
        return -1;
    }
    TabItem tab;
    if ((item->mask & TCIF_TEXT) && item->pszText) {
        tab.text = item->pszText;
    }
    if (item->mask & TCIF_PARAM) {
        tab.param = item->lParam;
    }
    index = std::min(index, Count(state));
    state.items.insert(state.items.begin() + index, std::move(tab));
    if (state.selected < 0) {
        state.selected = 0;
    } else if (index <= state.selected) {
        ++state.selected;
    }
    InvalidateRect(hwnd, nullptr, TRUE);
    return index;
}

BOOL GetItem(const TabState& state, int index, TCITEMA* item) {
    if (!item || index < 0 || index >= Count(state)) {
        return FALSE;
    }
    const TabItem& tab = state.items[static_cast<std::size_t>(index)];
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        const std::size_t n = std::min(tab.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
        tab.text.copy(item->pszText, n);
        item->pszText[n] = '\0';
    }
    if (item->mask & TCIF_PARAM) {
        item->lParam = tab.param;
    }
    return TRUE;
}

BOOL SetItem(HWND hwnd, TabState& state, int index, const TCITEMA* item) {
    if (!item || index < 0 || index >= Count(state)) {
        return FALSE;
    }
    TabItem& tab = state.items[static_cast<std::size_t>(index)];
    if (item->mask & TCIF_TEXT) {
        tab.text = item->pszText ? item->pszText : "";
    }
    if (item->mask & TCIF_PARAM) {
        tab.param = item->lParam;
    }
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

BOOL Delete(HWND hwnd, TabState& state, int index) {
    if (index < 0 || index >= Count(state)) {
        return FALSE;
    }
    state.items.erase(state.items.begin() + index);
    if (state.selected == index) {
        state.selected = state.items.empty() ? -1 : std::min(index, Count(state) - 1);
    } else if (index < state.selected) {
        --state.selected;
    }
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

// The panel for a window rectangle (larger == FALSE), or the window for a panel.
void AdjustRect(HWND hwnd, const TabState& state, BOOL larger, RECT* rect) {
    if (!rect) {
        return;
    }
    const int top = RowHeight(hwnd, state) + kPanelInset;
    const int sign = larger ? -1 : 1;
    rect->left += sign * kPanelInset;
    rect->right -= sign * kPanelInset;
    rect->top += sign * top;
    rect->bottom -= sign * kPanelInset;
}

// The W forms of the item messages, through their A forms.
LRESULT WideItem(HWND hwnd, TabState& state, UINT msg, WPARAM wParam, TCITEMW* item);

LRESULT HandleMessage(HWND hwnd, TabState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (msg) {
        case WM_PAINT:
            PaintControl(hwnd, [&](HDC hdc, const RECT& client) { Paint(hwnd, state, hdc, client); });
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_KEYDOWN:
            if (wParam == VK_LEFT || wParam == VK_RIGHT) {
                Choose(hwnd, state, state.selected + (wParam == VK_LEFT ? -1 : 1));
                return 0;
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        case WM_LBUTTONDOWN: {
            const int hit = HitTest(hwnd, state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            if (!(GetWindowLongA(hwnd, GWL_STYLE) & TCS_FOCUSNEVER)) {
                SetFocus(hwnd);
            }
            Choose(hwnd, state, hit);
            return 0;
        }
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
        case TCM_GETITEMCOUNT:
            return Count(state);
        case TCM_INSERTITEMA:
            return Insert(hwnd, state, index, reinterpret_cast<const TCITEMA*>(lParam));
        case TCM_GETITEMA:
            return GetItem(state, index, reinterpret_cast<TCITEMA*>(lParam));
        case TCM_SETITEMA:
            return SetItem(hwnd, state, index, reinterpret_cast<const TCITEMA*>(lParam));
        case TCM_INSERTITEMW:
        case TCM_GETITEMW:
        case TCM_SETITEMW:
            return WideItem(hwnd, state, msg, wParam, reinterpret_cast<TCITEMW*>(lParam));
        case TCM_DELETEITEM:
            return Delete(hwnd, state, index);
        case TCM_DELETEALLITEMS:
            state.items.clear();
            state.selected = -1;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case TCM_GETCURSEL:
            return state.selected;
        case TCM_SETCURSEL: {
            if (index < 0 || index >= Count(state)) {
                return -1;
            }
            const int previous = state.selected;
            state.selected = index;
            InvalidateRect(hwnd, nullptr, TRUE);
            return previous;
        }
        case TCM_GETITEMRECT: {
            const std::vector<RECT> tabs = TabRects(hwnd, state);
            auto* out = reinterpret_cast<RECT*>(lParam);
            if (!out || index < 0 || index >= Count(state)) {
                return FALSE;
            }
            *out = tabs[static_cast<std::size_t>(index)];
            return TRUE;
        }
        case TCM_ADJUSTRECT:
            AdjustRect(hwnd, state, static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT WideItem(HWND hwnd, TabState& state, UINT msg, WPARAM wParam, TCITEMW* item) {
    if (!item) {
        return msg == TCM_INSERTITEMW ? -1 : FALSE;
    }
    const std::string ansi = (item->mask & TCIF_TEXT) && item->pszText && msg != TCM_GETITEMW
                                 ? kernel::AnsiOf(item->pszText)
                                 : std::string();
    std::string buffer(msg == TCM_GETITEMW ? static_cast<std::size_t>(std::max(0, item->cchTextMax)) * 4 + 1 : 0, '\0');
    TCITEMA narrow{item->mask, item->dwState, item->dwStateMask, nullptr, 0, item->iImage, item->lParam};
    narrow.pszText = msg == TCM_GETITEMW ? buffer.data() : const_cast<LPSTR>(ansi.c_str());
    narrow.cchTextMax = static_cast<int>(buffer.size());
    const int index = static_cast<int>(wParam);
    switch (msg) {
        case TCM_INSERTITEMW:
            return Insert(hwnd, state, index, &narrow);
        case TCM_SETITEMW:
            return SetItem(hwnd, state, index, &narrow);
        default: {
            const BOOL found = GetItem(state, index, &narrow);
            if (found && (item->mask & TCIF_TEXT) && item->pszText) {
                kernel::CopyToWide(narrow.pszText, item->pszText, item->cchTextMax);
            }
            if (found && (item->mask & TCIF_PARAM)) {
                item->lParam = narrow.lParam;
            }
            return found;
        }
    }
}

}  // namespace

LRESULT CALLBACK TabControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<TabState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
