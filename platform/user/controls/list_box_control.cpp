// The "ListBox" class, single selection: strings with item data, optional
// sorting, keyboard and mouse selection, notifications, a vertical scroll bar
// drawn inside the control when WS_VSCROLL asks for one, and owner-drawn items
// (LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE) that the parent measures and paints.
#include "user/controls/control_procs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/list_box_model.h"
#include "user/controls/list_type_ahead.h"
#include "user/controls/owner_draw.h"
#include "user/controls/scroll_bar_painter.h"
#include "user/controls/scroll_steps.h"
#include "user/dialog/dialog_focus.h"

namespace gdisuite::user {
namespace {

constexpr int kTextIndent = 2;
constexpr int kWheelRows = 3;

// ownerDraw and hasStrings are fixed in WM_NCCREATE. The model holds the items, selection, top row
// and page size; the rest is what drawing and the mouse need between messages.
struct ListBoxState {
    ListBoxModel model;
    ListTypeAhead typeAhead;
    // Null means the system font, through FontOrSystem. The list never deletes the font.
    HFONT font = nullptr;
    // In a variable-height list this is only the fallback for rows without a height of their own.
    int itemHeight = 16;
    bool focused = false;
    bool mouseSelecting = false;
    ScrollPart pressedPart = ScrollPart::None;
    int thumbGrab = 0;       // where the thumb was caught, pixels from its start
    DWORD ownerDraw = 0;     // LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE, from the creation style
    bool hasStrings = true;  // an owner-drawn list without LBS_HASSTRINGS keeps only item data
    bool measured = false;   // an owner-drawn list's row height is its parent's, asked once
};

// Variable heights win when a program asks for both kinds.
DWORD OwnerDrawKind(DWORD style) {
    if (style & LBS_OWNERDRAWVARIABLE) {
        return LBS_OWNERDRAWVARIABLE;
    }
    // 0 means a plain list, which is how the callers test it.
    return style & LBS_OWNERDRAWFIXED;
}

bool IsVariable(const ListBoxState& state) {
    return state.ownerDraw == LBS_OWNERDRAWVARIABLE;
}

// A row without a height yet, or an index not in the list, falls back to itemHeight.
int RowHeight(const ListBoxState& state, int index) {
    if (IsVariable(state) && state.model.valid(index) && state.model.item(index).height > 0) {
        return state.model.item(index).height;
    }
    return state.itemHeight;
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

// LBS_NOTIFY governs the selection, double-click and focus notifications; the owner-draw messages
// go to the parent without it.
bool Notifies(HWND hwnd) {
    return (StyleOf(hwnd) & LBS_NOTIFY) != 0;
}

RECT InnerRect(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    int border = OwnBorderWidth(hwnd);
    InflateRect(&client, -border, -border);
    return client;
}

// Depends on the page size, so UpdatePage must have run first. With a page of 10, ten items need
// no bar and eleven do, while LBS_DISABLENOSCROLL keeps it at any count.
bool HasScrollBar(HWND hwnd, const ListBoxState& state) {
    DWORD style = StyleOf(hwnd);
    return (style & WS_VSCROLL) && (state.model.count() > state.model.pageSize() || (style & LBS_DISABLENOSCROLL));
}

// Gives the strip at the right edge whether or not a bar is shown; HasScrollBar decides that.
RECT BarRect(HWND hwnd) {
    RECT inner = InnerRect(hwnd);
    inner.left = std::max(inner.left, inner.right - GetSystemMetrics(SM_CXVSCROLL));
    return inner;
}

RECT ItemsRect(HWND hwnd, const ListBoxState& state) {
    RECT inner = InnerRect(hwnd);
    if (HasScrollBar(hwnd, state)) {
        inner.right = BarRect(hwnd).left;
    }
    return inner;
}

// Positions on the bar are row indexes, so a thumb position can go to ScrollTo unchanged.
ScrollBarGeometry BarGeometry(HWND hwnd, const ListBoxState& state) {
    RECT bar = BarRect(hwnd);
    return ScrollBarGeometry::Make(bar.bottom - bar.top, GetSystemMetrics(SM_CYVSCROLL), 0,
                                   std::max(0, state.model.count() - 1), state.model.pageSize());
}

// Rows between the top row and `index`, in pixels (negative above the top row).
int OffsetFromTop(const ListBoxState& state, int index) {
    int top = state.model.topIndex();
    if (!IsVariable(state)) {
        // With top row 3 and rows of 16, row 5 is at 32 and row 1 at -32.
        return (index - top) * state.itemHeight;
    }
    int offset = 0;
    // At most one of these two loops runs: the first for a row below the top row, the second for a
    // row above it.
    for (int i = top; i < index; ++i) {
        offset += RowHeight(state, i);
    }
    for (int i = index; i < top; ++i) {
        offset -= RowHeight(state, i);
    }
    return offset;
}

// The rect isn't clipped, so a row outside the view gets one beyond the items' area.
RECT ItemRect(HWND hwnd, const ListBoxState& state, int index) {
    RECT items = ItemsRect(hwnd, state);
    int top = items.top + OffsetFromTop(state, index);
    return {items.left, top, items.right, top + RowHeight(state, index)};
}

// Whole rows shown from the top row down.
int RowsThatFit(const ListBoxState& state, int height) {
    if (!IsVariable(state)) {
        // A cut-off last row isn't counted: 100 pixels hold 6 rows of 16.
        return height / std::max(1, state.itemHeight);
    }
    int rows = 0;
    // Heights differ, so the count starts at the current top row. Rows of 30, 40 and 50 in 100
    // pixels use 30, then 70, then would need 120, which gives 2.
    for (int i = state.model.topIndex(); i < state.model.count(); ++i) {
        height -= RowHeight(state, i);
        if (height < 0) {
            break;
        }
        ++rows;
    }
    // A first row taller than the control still counts as one, so the page is never 0.
    return std::max(rows, 1);
}

// Measures with InnerRect and not ItemsRect, because ItemsRect depends on the scroll bar and the
// bar depends on the page size set here.
void UpdatePage(HWND hwnd, ListBoxState& state) {
    RECT inner = InnerRect(hwnd);
    state.model.setPageSize(RowsThatFit(state, inner.bottom - inner.top));
}

void Measure(HWND hwnd, ListBoxState& state) {
    if (state.measured) {
        return;
    }
    if (HDC hdc = GetDC(hwnd)) {
        HGDIOBJ old = SelectObject(hdc, FontOrSystem(state.font));
        TEXTMETRICA metrics{};
        GetTextMetricsA(hdc, &metrics);
        SelectObject(hdc, old);
        ReleaseDC(hwnd, hdc);
        // Never below 1, because FitWholeRows and IndexAt divide by it.
        state.itemHeight = std::max(1, static_cast<int>(metrics.tmHeight));
    }
    // The parent of a fixed-height list is asked for one height for all rows, with the font's
    // height as the suggestion. A variable-height list asks for each row in AddItem instead.
    if (state.ownerDraw == LBS_OWNERDRAWFIXED) {
        UINT height = SendMeasureItem(hwnd, ODT_LISTBOX, 0, static_cast<UINT>(state.itemHeight), 0);
        state.itemHeight = std::max(1, static_cast<int>(height));
    }
    // A plain list stays unmeasured, so a later WM_SETFONT measures it again; an owner-drawn one
    // keeps its first height.
    state.measured = state.ownerDraw != 0;
}

// Shrinks the control to whole rows unless LBS_NOINTEGRALHEIGHT, as the classic control does.
void FitWholeRows(HWND hwnd, const ListBoxState& state) {
    if ((StyleOf(hwnd) & LBS_NOINTEGRALHEIGHT) || IsVariable(state)) {
        return;
    }
    RECT inner = InnerRect(hwnd);
    int height = inner.bottom - inner.top;
    // 100 pixels with rows of 16 leave 4 over, and the window shrinks by those 4.
    int extra = height % state.itemHeight;
    // A control no taller than one row is left alone, or it could shrink to nothing.
    if (extra == 0 || height <= state.itemHeight) {
        return;
    }
    RECT window{};
    GetWindowRect(hwnd, &window);
    // The client area covers the whole window, as WM_NCCALCSIZE returns 0, so both shrink by the
    // same amount. The WM_SIZE that follows only updates the page and doesn't come back here.
    SetWindowPos(hwnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The order matters: the row height decides the fitted size, and the page is counted from that
// final size.
void Relayout(HWND hwnd, ListBoxState& state) {
    Measure(hwnd, state);
    FitWholeRows(hwnd, state);
    UpdatePage(hwnd, state);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The row the focus rectangle marks.
int CaretIndex(const ListBoxState& state) {
    // Without a selection the focus rectangle marks the top row.
    return state.model.selection() >= 0 ? state.model.selection() : state.model.topIndex();
}

OwnerDrawItem DrawItemOf(HWND hwnd, const ListBoxState& state, int index, UINT action) {
    OwnerDrawItem item;
    item.type = ODT_LISTBOX;
    item.action = action;
    item.rect = ItemRect(hwnd, state, index);
    if (!state.model.valid(index)) {
        // An empty list still shows where its focus is.
        item.id = static_cast<UINT>(-1);
        item.state = OwnerDrawState(hwnd, false, state.focused);
        return item;
    }
    item.id = static_cast<UINT>(index);
    // Read from the model as it is now, so a change must reach the model before the item is built.
    // That is how the row that lost the selection is drawn as unselected.
    item.state = OwnerDrawState(hwnd, index == state.model.selection(), state.focused && index == CaretIndex(state));
    item.data = static_cast<ULONG_PTR>(state.model.item(index).data);
    return item;
}

// An owner-drawn list shows a new selection by redrawing at once the row that
// had the selection and focus and the row that has them now.
void DrawSelectionChange(HWND hwnd, const ListBoxState& state, int previous) {
    // Without a selection, `previous` is the top row, which may be the very row now selected; the
    // second test keeps it from being drawn twice.
    if (state.model.valid(previous) && previous != state.model.selection()) {
        DrawItemNow(hwnd, DrawItemOf(hwnd, state, previous, ODA_SELECT));
    }
    DrawItemNow(hwnd, DrawItemOf(hwnd, state, state.model.selection(), ODA_SELECT));
}

// The path for selections by mouse, keyboard and typing. LB_SETCURSEL and LB_SELECTSTRING go
// straight to the model instead, so a program's own change sends no LBN_SELCHANGE.
void ChangeSelection(HWND hwnd, ListBoxState& state, int index) {
    if (!state.model.valid(index)) {
        return;
    }
    // Both are noted before select, which can change the selection and the top row.
    int top = state.model.topIndex();
    int previous = CaretIndex(state);
    bool changed = state.model.selection() != index;
    state.model.select(index);
    // Redrawing just two rows works only while the view stands still; if the top row moved, the
    // whole control is repainted.
    if (changed && state.ownerDraw && top == state.model.topIndex()) {
        DrawSelectionChange(hwnd, state, previous);
    } else if (changed || top != state.model.topIndex()) {
        Redraw(hwnd);
    }
    // Sent last, so a parent that answers with LB_GETCURSEL gets the new row.
    if (changed && Notifies(hwnd)) {
        NotifyParent(hwnd, LBN_SELCHANGE);
    }
}

void ScrollTo(HWND hwnd, ListBoxState& state, int top) {
    // Callers may pass a row outside the list, and a request that clamps to the current row costs
    // no repaint.
    int clamped = std::clamp(top, 0, state.model.maxTopIndex());
    if (clamped != state.model.topIndex()) {
        state.model.setTopIndex(clamped);
        Redraw(hwnd);
    }
}

void PaintOwnerDrawnItems(HWND hwnd, HDC hdc, const ListBoxState& state, const RECT& items) {
    const ListBoxModel& model = state.model;
    for (int index = model.topIndex(); index < model.count(); ++index) {
        OwnerDrawItem item = DrawItemOf(hwnd, state, index, ODA_DRAWENTIRE);
        // Rows run downwards, so the first one that starts below the area ends the loop; a partly
        // visible row is still drawn.
        if (item.rect.top >= items.bottom) {
            break;
        }
        SendDrawItem(hwnd, hdc, item);
    }
    // With no rows, the parent gets one item with id -1 so that it can show the focus.
    if (model.count() == 0 && state.focused) {
        SendDrawItem(hwnd, hdc, DrawItemOf(hwnd, state, -1, ODA_FOCUS));
    }
}

void PaintItems(HWND hwnd, HDC hdc, const ListBoxState& state, HBRUSH background) {
    RECT items = ItemsRect(hwnd, state);
    FillRect(hdc, &items, background);
    int saved = SaveDC(hdc);
    // Keeps a cut-off last row from painting over the border.
    IntersectClipRect(hdc, items.left, items.top, items.right, items.bottom);
    if (state.ownerDraw) {
        PaintOwnerDrawnItems(hwnd, hdc, state, items);
        // Undoes the clipping and whatever the parent changed in the device context while drawing.
        RestoreDC(hdc, saved);
        return;
    }
    HGDIOBJ oldFont = SelectObject(hdc, FontOrSystem(state.font));
    SetBkMode(hdc, TRANSPARENT);
    // Paint calls ControlBrush with WM_CTLCOLORLISTBOX before this, so a text colour set on the
    // device context then is the one used. A disabled list shows gray instead.
    COLORREF normalText = IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    const ListBoxModel& model = state.model;
    for (int index = model.topIndex(); index < model.count(); ++index) {
        RECT rect = ItemRect(hwnd, state, index);
        if (rect.top >= items.bottom) {
            break;
        }
        bool selected = index == model.selection();
        if (selected) {
            FillRect(hdc, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        SetTextColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normalText);
        const std::string& text = model.item(index).text;
        TextOutA(hdc, rect.left + kTextIndent, rect.top, text.c_str(), static_cast<int>(text.size()));
    }
    // Comes after all rows, since a row's highlight fill would cover it.
    if (state.focused) {
        RECT focus = ItemRect(hwnd, state, CaretIndex(state));
        DrawFocusRect(hdc, &focus);
    }
    SelectObject(hdc, oldFont);
    RestoreDC(hdc, saved);
}

void Paint(HWND hwnd, ListBoxState& state) {
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        return;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    DrawOwnBorder(hwnd, hdc, client);
    // Has to come before PaintItems, which uses both the brush and the text colour left in the
    // device context.
    HBRUSH background = ControlBrush(hwnd, hdc, WM_CTLCOLORLISTBOX);
    PaintItems(hwnd, hdc, state, background);
    if (HasScrollBar(hwnd, state)) {
        ScrollBarLook look;
        look.enabled = IsWindowEnabled(hwnd) != FALSE;
        look.position = state.model.topIndex();
        look.pressed = state.pressedPart;
        PaintScrollBar(hdc, BarRect(hwnd), BarGeometry(hwnd, state), look);
    }
    EndPaint(hwnd, &ps);
}

void Scroll(HWND hwnd, ListBoxState& state, int code, int thumbPosition) {
    // The thumb codes carry the wanted top row itself; the other codes are steps of one row or one
    // page from the current top row.
    if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
        ScrollTo(hwnd, state, thumbPosition);
        return;
    }
    const ScrollSteps steps{0, state.model.maxTopIndex(), 1, state.model.pageSize()};
    ScrollTo(hwnd, state, SteppedPosition(code, state.model.topIndex(), steps));
}

// True means the bar took the press, so the caller must not select a row under it.
bool PressScrollBar(HWND hwnd, ListBoxState& state, POINT point) {
    if (!HasScrollBar(hwnd, state)) {
        return false;
    }
    RECT bar = BarRect(hwnd);
    if (!PtInRect(&bar, point)) {
        return false;
    }
    ScrollBarGeometry geometry = BarGeometry(hwnd, state);
    int offset = point.y - bar.top;
    state.pressedPart = geometry.hit(offset, state.model.topIndex());
    if (state.pressedPart == ScrollPart::Thumb) {
        // For a thumb that starts at 40 and is pressed at 46, the grab is 6. Dragging to 56 then
        // puts its start at 50, so it doesn't jump under the pointer.
        state.thumbGrab = offset - geometry.thumbStart(state.model.topIndex());
    } else {
        Scroll(hwnd, state, ScrollCodeOfPart(state.pressedPart), 0);
    }
    // With the capture, moves and the release still arrive when the pointer leaves the control.
    SetCapture(hwnd);
    Redraw(hwnd);
    return true;
}

void DragThumb(HWND hwnd, ListBoxState& state, POINT point) {
    RECT bar = BarRect(hwnd);
    ScrollBarGeometry geometry = BarGeometry(hwnd, state);
    ScrollTo(hwnd, state, geometry.positionForThumb(point.y - bar.top - state.thumbGrab));
}

// The result can lie outside the list: one before the top row for a point above the items, and
// past the last row for a point below them. Callers must check or clamp it.
int IndexAt(HWND hwnd, const ListBoxState& state, POINT point) {
    RECT items = ItemsRect(hwnd, state);
    if (point.y < items.top) {
        return state.model.topIndex() - 1;
    }
    if (!IsVariable(state)) {
        // With top row 4 and rows of 16, a point 35 pixels down is on row 4 + 2 = 6.
        return state.model.topIndex() + (point.y - items.top) / state.itemHeight;
    }
    int index = state.model.topIndex();
    // Steps past each row that ends at or above the point, so a point on a boundary belongs to the
    // lower row.
    for (int y = items.top; index < state.model.count() && y + RowHeight(state, index) <= point.y; ++index) {
        y += RowHeight(state, index);
    }
    return index;
}

void SelectAtPoint(HWND hwnd, ListBoxState& state, POINT point) {
    // Needs at least one item, or the clamp's upper bound falls below 0; the caller checks this.
    // Dragging above the list gives the row before the top row.
    int index = std::clamp(IndexAt(hwnd, state, point), 0, state.model.count() - 1);
    ChangeSelection(hwnd, state, index);
}

// The end of a mouse press; only a pressed scroll bar part looks different after it.
void EndPress(HWND hwnd, ListBoxState& state) {
    // Noted before the fields are cleared, because it decides whether a repaint is needed.
    bool barPressed = state.pressedPart != ScrollPart::None;
    state.mouseSelecting = false;
    state.pressedPart = ScrollPart::None;
    if (barPressed) {
        Redraw(hwnd);
    }
}

void HandleMouse(HWND hwnd, ListBoxState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // Focus is taken first, so the row selected below is already drawn with it.
            if (GetFocus() != hwnd) {
                SetFocus(hwnd);
            }
            if (PressScrollBar(hwnd, state, point)) {
                return;
            }
            int index = IndexAt(hwnd, state, point);
            // A click below the last row takes the focus but leaves the selection as it is.
            if (!state.model.valid(index)) {
                return;
            }
            ChangeSelection(hwnd, state, index);
            // A double click selects and notifies but starts no drag, so it takes no capture.
            if (msg == WM_LBUTTONDBLCLK) {
                if (Notifies(hwnd)) {
                    NotifyParent(hwnd, LBN_DBLCLK);
                }
                return;
            }
            SetCapture(hwnd);
            state.mouseSelecting = true;
            return;
        }
        case WM_MOUSEMOVE:
            if (state.pressedPart == ScrollPart::Thumb) {
                DragThumb(hwnd, state, point);
            } else if (state.mouseSelecting && state.model.count() > 0) {
                SelectAtPoint(hwnd, state, point);
            }
            return;
        case WM_LBUTTONUP:
            if (state.mouseSelecting || state.pressedPart != ScrollPart::None) {
                // The press is cleared before the capture is released, so the WM_CAPTURECHANGED
                // that follows finds nothing left to end.
                EndPress(hwnd, state);
                ReleaseCapture();
            }
            return;
        case WM_MOUSEWHEEL: {
            // A positive delta means the wheel turned away from the user and scrolls up: 240 is 2
            // notches, or 6 rows towards the start.
            int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            ScrollTo(hwnd, state, state.model.topIndex() - notches * kWheelRows);
            return;
        }
        default:
            return;
    }
}

void HandleKey(HWND hwnd, ListBoxState& state, WPARAM key) {
    // In a one-column list Left and Right act as Up and Down.
    unsigned vk = key == VK_LEFT ? VK_UP : (key == VK_RIGHT ? VK_DOWN : static_cast<unsigned>(key));
    int target = state.model.keyTarget(vk);
    // A negative target means the key moves nothing.
    if (target >= 0) {
        ChangeSelection(hwnd, state, target);
    }
}

void HandleChar(HWND hwnd, ListBoxState& state, WPARAM ch) {
    // Control characters such as Enter and Escape, and the space, don't start a search.
    if (ch <= ' ' || ch > 0xFF) {
        return;
    }
    int index = state.typeAhead.type(state.model, static_cast<char>(ch), static_cast<DWORD>(GetMessageTime()));
    if (index >= 0) {
        ChangeSelection(hwnd, state, index);
    }
}

void HandleFocus(HWND hwnd, ListBoxState& state, bool gained) {
    // Set before any drawing, because the item state and the focus rectangle both read it.
    state.focused = gained;
    if (gained) {
        NoteDialogFocus(hwnd);
    } else {
        // Losing the focus ends a selection by dragging, while a pressed scroll bar part stays
        // pressed until the release or the loss of the capture.
        state.mouseSelecting = false;
    }
    if (state.ownerDraw) {
        // An empty list has no row to mark, so the parent is asked to draw item -1.
        DrawItemNow(hwnd, DrawItemOf(hwnd, state, state.model.count() > 0 ? CaretIndex(state) : -1, ODA_FOCUS));
    } else {
        Redraw(hwnd);
    }
    if (Notifies(hwnd)) {
        NotifyParent(hwnd, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
    }
}

// A null text is read as an empty string.
const char* TextParam(LPARAM lParam) {
    return lParam ? reinterpret_cast<const char*>(lParam) : "";
}

// A change in the number or height of rows can alter the page size, and with it whether the scroll
// bar shows. The result passes through unchanged for the caller to return.
LRESULT AfterContentChange(HWND hwnd, ListBoxState& state, LRESULT result) {
    UpdatePage(hwnd, state);
    Redraw(hwnd);
    return result;
}

// LB_ADDSTRING (`index` -1 and sorted where LBS_SORT asks) and LB_INSERTSTRING. A
// list without strings keeps lParam as the item's data, in the order given; a
// variable-height list asks its parent for the new row's height.
LRESULT AddItem(HWND hwnd, ListBoxState& state, int index, bool sorted, LPARAM lParam) {
    ListBoxModel& model = state.model;
    int at = 0;
    if (!state.hasStrings) {
        at = model.insert(index, "");
        model.setData(at, lParam);
    } else {
        at = sorted ? model.add(TextParam(lParam)) : model.insert(index, TextParam(lParam));
    }
    // A failed insertion has no row to measure. The parent is asked only now because the message
    // carries the row's final index and data, with itemHeight as the suggestion.
    if (at >= 0 && IsVariable(state)) {
        auto data = static_cast<ULONG_PTR>(model.item(at).data);
        model.setHeight(at, static_cast<int>(SendMeasureItem(hwnd, ODT_LISTBOX, static_cast<UINT>(at),
                                                             static_cast<UINT>(state.itemHeight), data)));
    }
    return AfterContentChange(hwnd, state, at);
}

// The parent hears of every item with data that goes away.
void TellDeleted(HWND hwnd, const ListBoxState& state, int index) {
    // An item whose data is 0 goes without a message.
    if (state.model.valid(index) && state.model.item(index).data) {
        SendDeleteItem(hwnd, ODT_LISTBOX, static_cast<UINT>(index),
                       static_cast<ULONG_PTR>(state.model.item(index).data));
    }
}

void TellAllDeleted(HWND hwnd, const ListBoxState& state) {
    for (int index = 0; index < state.model.count(); ++index) {
        TellDeleted(hwnd, state, index);
    }
}

// LB_FINDSTRING in a list without strings: the next item whose data is lParam.
int FindData(const ListBoxModel& model, int start, LPARAM data) {
    int n = model.count();
    // The search begins after `start`, wraps around and tries `start` itself last: with 5 items
    // and start 3 the order is 4, 0, 1, 2, 3. An index not in the list, such as -1, starts at 0.
    int first = model.valid(start) ? start + 1 : 0;
    for (int step = 0; step < n; ++step) {
        int index = (first + step) % n;
        if (model.item(index).data == data) {
            return index;
        }
    }
    return LB_ERR;
}

LRESULT GetText(const ListBoxState& state, WPARAM index, LPARAM lParam) {
    int i = static_cast<int>(index);
    if (!state.model.valid(i) || !lParam) {
        return LB_ERR;
    }
    if (!state.hasStrings) {
        // What a list without strings holds is its data; the buffer gets that.
        auto data = static_cast<ULONG_PTR>(state.model.item(i).data);
        std::memcpy(reinterpret_cast<void*>(lParam), &data, sizeof data);
        // The size in bytes comes back in place of a text length, the same value LB_GETTEXTLEN
        // gives for such a list.
        return sizeof data;
    }
    const std::string& text = state.model.item(i).text;
    std::copy(text.begin(), text.end(), reinterpret_cast<char*>(lParam));
    // The buffer needs one char more than the length returned, for this terminator.
    reinterpret_cast<char*>(lParam)[text.size()] = '\0';
    return static_cast<LRESULT>(text.size());
}

// LB_SETITEMHEIGHT: one row's height in a variable-height list, every row's otherwise.
LRESULT SetItemHeight(HWND hwnd, ListBoxState& state, int index, LPARAM lParam) {
    // Only the low word counts, and heights from 1 to 255 are accepted.
    int height = LOWORD(lParam);
    if (height <= 0 || height > 255) {
        return LB_ERR;
    }
    if (IsVariable(state)) {
        // Fails for an index the model refuses; a list with equal rows ignores the index.
        if (!state.model.setHeight(index, height)) {
            return LB_ERR;
        }
    } else {
        state.itemHeight = height;
    }
    return AfterContentChange(hwnd, state, LB_OKAY);
}

LRESULT HandleListMessage(HWND hwnd, ListBoxState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    ListBoxModel& model = state.model;
    // Keeps the sign, so a wParam of -1 arrives as -1.
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
        case LB_ADDSTRING:
            return AddItem(hwnd, state, -1, true, lParam);
        case LB_INSERTSTRING:
            return AddItem(hwnd, state, index, false, lParam);
        case LB_DELETESTRING:
            // Comes before the removal, while the item and its data can still be read.
            TellDeleted(hwnd, state, index);
            return AfterContentChange(hwnd, state, model.remove(index));
        case LB_RESETCONTENT:
            TellAllDeleted(hwnd, state);
            model.reset();
            return AfterContentChange(hwnd, state, 0);
        case LB_GETCOUNT:
            return model.count();
        case LB_GETTEXT:
            return GetText(state, wParam, lParam);
        case LB_GETTEXTLEN:
            if (!model.valid(index)) {
                return LB_ERR;
            }
            return state.hasStrings ? static_cast<LRESULT>(model.item(index).text.size())
                                    : static_cast<LRESULT>(sizeof(ULONG_PTR));
        case LB_SETCURSEL: {
            bool ok = model.select(index);
            Redraw(hwnd);
            // -1 gives LB_ERR even when clearing the selection worked.
            return ok && index >= 0 ? index : LB_ERR;
        }
        case LB_GETCURSEL:
            return model.selection() >= 0 ? model.selection() : LB_ERR;
        case LB_GETSEL:
            return model.valid(index) ? (index == model.selection() ? 1 : 0) : LB_ERR;
        case LB_SETSEL:
            return LB_ERR;  // only for multiple-selection list boxes
        case LB_SELECTSTRING: {
            int found = model.find(index, TextParam(lParam), false);
            if (found >= 0) {
                model.select(found);
                Redraw(hwnd);
            }
            return found >= 0 ? found : LB_ERR;
        }
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
            if (!state.hasStrings) {
                return FindData(model, index, lParam);
            }
            return model.find(index, TextParam(lParam), msg == LB_FINDSTRINGEXACT);
        case LB_GETTOPINDEX:
            return model.topIndex();
        case LB_SETTOPINDEX:
            if (!model.setTopIndex(index)) {
                return LB_ERR;
            }
            Redraw(hwnd);
            return LB_OKAY;
        case LB_GETITEMRECT:
            // Row 0 of an empty list still gets a rect, one itemHeight tall.
            if (!lParam || (!model.valid(index) && !(index == 0 && model.count() == 0))) {
                return LB_ERR;
            }
            *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, state, index);
            return LB_OKAY;
        case LB_GETITEMHEIGHT:
            return RowHeight(state, index);
        case LB_SETITEMHEIGHT:
            return SetItemHeight(hwnd, state, index, lParam);
        case LB_GETITEMDATA:
            return model.valid(index) ? model.item(index).data : LB_ERR;
        case LB_SETITEMDATA:
            return model.setData(index, lParam) ? LB_OKAY : LB_ERR;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT HandleMessage(HWND hwnd, ListBoxState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            auto style = static_cast<DWORD>(create->style);
            // Sorting is settled here from the creation style, so changing the style bits later
            // has no effect on it.
            state.model = ListBoxModel((style & LBS_SORT) != 0);
            state.ownerDraw = OwnerDrawKind(style);
            // LBS_HASSTRINGS matters only for an owner-drawn list; a plain one always keeps
            // strings.
            state.hasStrings = !state.ownerDraw || (style & LBS_HASSTRINGS);
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        }
        case WM_DESTROY:
            // Done while the model still holds the items, so the parent can release what their
            // data refers to.
            TellAllDeleted(hwnd, state);
            return 0;
        case WM_CREATE:
            Relayout(hwnd, state);
            return 0;
        case WM_PAINT:
            Paint(hwnd, state);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_MOUSEWHEEL:
            HandleMouse(hwnd, state, msg, wParam, lParam);
            return 0;
        case WM_CAPTURECHANGED:
            // Only a capture that moved to another window ends the press.
            if (reinterpret_cast<HWND>(lParam) != hwnd) {
                EndPress(hwnd, state);
            }
            return 0;
        case WM_VSCROLL:
            // The thumb position comes as a signed 16-bit value in the high word.
            Scroll(hwnd, state, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return 0;
        case WM_KEYDOWN:
            HandleKey(hwnd, state, wParam);
            return 0;
        case WM_CHAR:
            HandleChar(hwnd, state, wParam);
            return 0;
        case WM_SETFOCUS:
            HandleFocus(hwnd, state, true);
            return 0;
        case WM_KILLFOCUS:
            HandleFocus(hwnd, state, false);
            return 0;
        case WM_SETFONT:
            state.font = reinterpret_cast<HFONT>(wParam);
            Relayout(hwnd, state);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_SIZE:
            // No fitting to whole rows here, since that resizes the window and would send WM_SIZE
            // again.
            UpdatePage(hwnd, state);
            Redraw(hwnd);
            return 0;
        case WM_ENABLE:
            Redraw(hwnd);
            return 0;
        case WM_GETDLGCODE:
            // Tells a dialog to leave the arrow keys and characters to the list, which needs them
            // for moving and type-ahead; Tab still moves between controls.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_NCCALCSIZE:
        case WM_NCPAINT:
            // The border (and a list box's scroll bar) is drawn inside the client area.
            return 0;
        default:
            // List box messages are tried next, and whatever they don't cover ends in
            // DefWindowProcA.
            return HandleListMessage(hwnd, state, msg, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK ListBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<ListBoxState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
