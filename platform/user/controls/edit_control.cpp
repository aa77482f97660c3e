// The "Edit" class: single-line and, with ES_MULTILINE, multi-line editing,
// selection, the clipboard, one-level undo and the notifications of the
// classic control.
#include "user/controls/control_procs.h"

#include <algorithm>
#include <array>
#include <string>

#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/edit_actions.h"
#include "user/controls/edit_keys.h"
#include "user/controls/edit_messages.h"
#include "user/controls/edit_mouse.h"
#include "user/controls/edit_paint.h"
#include "user/controls/edit_view.h"
#include "user/dialog/dialog_focus.h"

namespace gdisuite::user {
namespace {

// Fills the layout's width table and the cell height from the current font. It must run again
// whenever the font changes, before the text is laid out anew.
void Measure(HWND hwnd, EditState& state) {
    HDC hdc = GetDC(hwnd);
    if (!hdc) {
        return;
    }
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(state.font));
    std::array<int, 256> widths{};
    for (int ch = 0; ch < 256; ++ch) {
        char text = static_cast<char>(ch);
        SIZE size{};
        GetTextExtentPoint32A(hdc, &text, 1, &size);
        widths[static_cast<std::size_t>(ch)] = size.cx;
    }
    TEXTMETRICA metrics{};
    GetTextMetricsA(hdc, &metrics);
    // A height of 0 would be useless for lines and caret, so the earlier value stays.
    state.cellHeight = metrics.tmHeight > 0 ? metrics.tmHeight : state.cellHeight;
    // The font must be out of the device context before the context is released.
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    // Characters of several UTF-8 bytes are measured when they first appear.
    HFONT font = state.font;
    // The callback outlives this call, so it holds the font handle by value and gets its own
    // device context each time. It keeps measuring with the font of this table until the next
    // Measure replaces it.
    state.layout.setWidths(widths, [hwnd, font](std::string_view character) {
        HDC measuring = GetDC(hwnd);
        if (!measuring) return 0;
        HGDIOBJ previous = SelectObject(measuring, FontOrSystem(font));
        SIZE size{};
        GetTextExtentPoint32A(measuring, character.data(), static_cast<int>(character.size()), &size);
        SelectObject(measuring, previous);
        ReleaseDC(hwnd, measuring);
        return static_cast<int>(size.cx);
    });
    ApplyTabStops(state);
}

void HandleFocus(HWND hwnd, EditState& state, bool gained) {
    // Set before UpdateCaret, which does nothing for a control without focus.
    state.focused = gained;
    if (gained) {
        CreateCaret(hwnd, nullptr, 1, state.cellHeight);
        UpdateCaret(hwnd, state);
        ShowCaret(hwnd);
        NoteDialogFocus(hwnd);
    } else {
        // Losing the focus ends a mouse selection in progress.
        state.mouseSelecting = false;
        DestroyCaret();
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyParent(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

// Whether a candidate text may stand in the control: without horizontal
// scrolling a single line must fit the width; without vertical scrolling a
// multi-line text may not take more lines than are in view (or than it has).
bool Fits(HWND hwnd, const EditState& state, std::string_view candidate) {
    const EditStyle style = EditStyle::Of(hwnd);
    if (style.multiLine) {
        if (style.autoVScroll) return true;
        // Text set by the program may already take more lines than are in view. With 3 visible and
        // 5 present, room is 5: edits within those lines still pass, a sixth line is refused.
        const int room = std::max(VisibleLines(hwnd, state), state.lines.count());
        return LineCountOf(hwnd, state, candidate) <= room;
    }
    if (style.autoHScroll) return true;
    // The text must stay one pixel narrower than the view: at a width of 100, 99 passes and 100
    // does not. The lower bound of 0 lets an empty text fit a view of no width.
    return state.layout.textWidth(Displayed(hwnd, candidate)) <= std::max(0, ViewWidth(hwnd, state) - 1);
}

void Create(HWND hwnd, EditState& state, const CREATESTRUCTA& create) {
    DWORD style = static_cast<DWORD>(create.style);
    EditRules& rules = state.buffer.rules();
    rules.numbersOnly = (style & ES_NUMBER) != 0;
    rules.upperCase = (style & ES_UPPERCASE) != 0;
    rules.lowerCase = (style & ES_LOWERCASE) != 0;
    rules.readOnly = (style & ES_READONLY) != 0;
    rules.lineBreaks = (style & ES_MULTILINE) != 0;
    const EditStyle edit = EditStyle::Of(hwnd);
    // Only a control that cannot scroll in its own direction gets the check; otherwise the buffer
    // has no fits function and just the limit cuts an insert.
    if (!(edit.multiLine ? edit.autoVScroll : edit.autoHScroll)) {
        // Capturing `state` by reference holds because ControlTable keeps each state behind a
        // unique_ptr, so its address survives growth of the map, and the buffer with this function
        // dies together with the state.
        state.buffer.setFits([hwnd, &state](std::string_view candidate) { return Fits(hwnd, state, candidate); });
    }
    Measure(hwnd, state);
    // The first text goes straight into the buffer, so the parent gets no EN_UPDATE or EN_CHANGE
    // while the control is being created. A null name gives an empty text.
    state.buffer.setText(create.lpszName ? create.lpszName : "");
    Relayout(hwnd, state);
}

// WM_GETTEXT and WM_GETTEXTLENGTH both read through here, so the reported length matches the text
// that is copied, soft breaks included.
std::string TextOf(HWND hwnd, const EditState& state) {
    return state.softBreaks && EditStyle::Of(hwnd).multiLine ? state.lines.withSoftBreaks() : state.buffer.text();
}

LRESULT GetText(HWND hwnd, const EditState& state, WPARAM size, LPARAM lParam) {
    auto* out = reinterpret_cast<char*>(lParam);
    // A size of 0 must stop here, or `size - 1` below would wrap to a huge count.
    if (!out || size == 0) {
        return 0;
    }
    const std::string text = TextOf(hwnd, state);
    // `size` includes the terminator: size 5 and "abcdef" give "abcd" and a result of 4.
    std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::copy_n(text.data(), count, out);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

void SetFont(HWND hwnd, EditState& state, HFONT font) {
    state.font = font;
    Measure(hwnd, state);
    if (state.focused) {
        // The caret's height is fixed when it is created, so a new font needs a new one. It
        // replaces the old caret, starts hidden and gets its position from Refresh.
        CreateCaret(hwnd, nullptr, 1, state.cellHeight);
        ShowCaret(hwnd);
    }
    Refresh(hwnd, state, ViewChange::Stay);
}

// ControlWindowProc calls this with a state that exists since WM_NCCREATE, and answers
// WM_ERASEBKGND itself. Messages that come before WM_CREATE see a state with its initial values.
LRESULT HandleMessage(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            Create(hwnd, state, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
            return 0;
        case WM_PAINT:
            PaintEdit(hwnd, state);
            return 0;
        case WM_SETTEXT: {
            // A copy is needed because setText overwrites the buffer that Apply later compares
            // with.
            std::string before = state.buffer.text();
            EditResult result = state.buffer.setText(lParam ? reinterpret_cast<const char*>(lParam) : "");
            // Offsets and caret hints of the old text mean nothing in the new one, so they go
            // before Apply lays it out and scrolls.
            state.scroll = 0;
            state.topLine = 0;
            state.goalX.reset();
            state.caretAtLineEnd = false;
            Apply(hwnd, state, before, result);
            return TRUE;
        }
        case WM_GETTEXT:
            return GetText(hwnd, state, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(TextOf(hwnd, state).size());
        case WM_KEYDOWN:
            HandleEditKeyDown(hwnd, state, wParam);
            return 0;
        case WM_CHAR:
            HandleEditChar(hwnd, state, wParam);
            return 0;
        case WM_MOUSEWHEEL:
            // A single-line control has nothing to scroll by the wheel; the default procedure
            // passes the message on to the parent.
            if (!EditStyle::Of(hwnd).multiLine) {
                return DefWindowProcA(hwnd, msg, wParam, lParam);
            }
            HandleEditMouse(hwnd, state, msg, wParam, lParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            HandleEditMouse(hwnd, state, msg, wParam, lParam);
            return 0;
        case WM_CAPTURECHANGED:
            // The capture can end without a button-up, for instance when another window takes it,
            // so the drag and the pressed scroll bar part are dropped here.
            state.mouseSelecting = false;
            state.pressedPart = ScrollPart::None;
            return 0;
        case WM_VSCROLL:
        case WM_HSCROLL:
            if (EditStyle::Of(hwnd).multiLine) {
                ScrollBy(hwnd, state, msg == WM_VSCROLL, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
                // The text moved under the caret, which has to follow although its position in the
                // text is the same.
                UpdateCaret(hwnd, state);
            }
            return 0;
        case WM_SETFOCUS:
            HandleFocus(hwnd, state, true);
            return 0;
        case WM_KILLFOCUS:
            HandleFocus(hwnd, state, false);
            return 0;
        case WM_CUT:
            Cut(hwnd, state);
            return 0;
        case WM_COPY:
            Copy(hwnd, state);
            return 0;
        case WM_PASTE:
            Paste(hwnd, state);
            return 0;
        case WM_CLEAR:
            Modify(hwnd, state, [](EditBuffer& b) { return b.clearSelection(); });
            return 0;
        case WM_SETFONT:
            SetFont(hwnd, state, reinterpret_cast<HFONT>(wParam));
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_GETDLGCODE:
            // `lParam` may be null when the dialog asks without a key at hand; EditDialogCode
            // checks for that.
            return EditDialogCode(hwnd, reinterpret_cast<const MSG*>(lParam));
        case WM_SIZE:
            // A new size brings the default format rect back.
            state.formatRect.reset();
            Refresh(hwnd, state, ViewChange::Stay);
            return 0;
        case WM_ENABLE:
            Refresh(hwnd, state, ViewChange::Stay);
            return 0;
        case WM_NCCALCSIZE:
        case WM_NCPAINT:
            // The border (and a list box's scroll bar) is drawn inside the client area.
            return 0;
        case WM_NCDESTROY:
            // A control destroyed with the focus still owns the caret. The state is readable here
            // because ControlWindowProc erases it only after this returns.
            if (state.focused) {
                DestroyCaret();
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        default: {
            LRESULT result = 0;
            if (HandleEditMessage(hwnd, state, msg, wParam, lParam, result)) {
                return result;
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        }
    }
}

}  // namespace

LRESULT CALLBACK EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<EditState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
