// The "Edit" class, single-line: keyboard and mouse editing, selection, the
// clipboard, one-level undo and the notifications of the classic control.
#include "user/controls/control_procs.h"

#include <algorithm>
#include <array>
#include <string>

#include "user/controls/clipboard_text.h"
#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/edit_buffer.h"
#include "user/controls/edit_layout.h"
#include "user/dialog/dialog_focus.h"

namespace gdisuite::user {
namespace {

constexpr int kMargin = 1;  // pixels between the border and the text
constexpr char kPasswordChar = '*';

struct EditState {
    EditBuffer buffer;
    EditLayout layout;
    HFONT font = nullptr;
    int cellHeight = 13;
    int scroll = 0;
    bool focused = false;
    bool mouseSelecting = false;
};

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

bool IsPassword(HWND hwnd) {
    return (StyleOf(hwnd) & ES_PASSWORD) != 0;
}

std::string Displayed(HWND hwnd, std::string_view text) {
    return IsPassword(hwnd) ? std::string(text.size(), kPasswordChar) : std::string(text);
}

RECT InnerRect(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    int border = OwnBorderWidth(hwnd);
    InflateRect(&client, -border, -border);
    return client;
}

// The text area: the inner rect less the margins.
RECT FormatRect(HWND hwnd) {
    RECT rect = InnerRect(hwnd);
    rect.left += kMargin;
    rect.right -= kMargin;
    rect.top += kMargin;
    return rect;
}

int ViewWidth(HWND hwnd) {
    RECT rect = FormatRect(hwnd);
    return std::max(0, static_cast<int>(rect.right - rect.left));
}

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
    state.cellHeight = metrics.tmHeight > 0 ? metrics.tmHeight : state.cellHeight;
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    // Characters of several UTF-8 bytes are measured when they first appear.
    HFONT font = state.font;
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
}

int CaretOffset(HWND hwnd, const EditState& state) {
    std::string shown = Displayed(hwnd, state.buffer.text());
    return state.layout.textWidth(std::string_view(shown).substr(0, static_cast<std::size_t>(state.buffer.caret())));
}

void UpdateScroll(HWND hwnd, EditState& state) {
    if (!(StyleOf(hwnd) & ES_AUTOHSCROLL)) {
        state.scroll = 0;
        return;
    }
    std::string shown = Displayed(hwnd, state.buffer.text());
    state.scroll =
        KeepCaretVisible(state.scroll, CaretOffset(hwnd, state), state.layout.textWidth(shown), ViewWidth(hwnd));
}

void UpdateCaret(HWND hwnd, const EditState& state) {
    if (!state.focused) {
        return;
    }
    RECT rect = FormatRect(hwnd);
    SetCaretPos(rect.left + CaretOffset(hwnd, state) - state.scroll, rect.top);
}

void Refresh(HWND hwnd, EditState& state) {
    UpdateScroll(hwnd, state);
    UpdateCaret(hwnd, state);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Keeps the window manager's copy of the text (GetWindowText) the same as ours.
void StoreWindowText(HWND hwnd, const EditState& state) {
    DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state.buffer.text().c_str()));
}

void Apply(HWND hwnd, EditState& state, const std::string& before, EditResult result) {
    bool changed = state.buffer.text() != before;
    if (changed) {
        StoreWindowText(hwnd, state);
        NotifyParent(hwnd, EN_UPDATE);
    }
    Refresh(hwnd, state);
    if (changed) {
        NotifyParent(hwnd, EN_CHANGE);
    }
    if (result == EditResult::Truncated) {
        NotifyParent(hwnd, EN_MAXTEXT);
    }
}

template <typename Edit>
void Modify(HWND hwnd, EditState& state, Edit edit) {
    std::string before = state.buffer.text();
    EditResult result = edit(state.buffer);
    Apply(hwnd, state, before, result);
}

void Copy(HWND hwnd, const EditState& state) {
    if (!IsPassword(hwnd) && state.buffer.hasSelection()) {
        PutClipboardText(hwnd, state.buffer.selectedText());
    }
}

void Cut(HWND hwnd, EditState& state) {
    if (IsPassword(hwnd) || state.buffer.rules().readOnly) {
        return;
    }
    Copy(hwnd, state);
    Modify(hwnd, state, [](EditBuffer& buffer) { return buffer.clearSelection(); });
}

void Paste(HWND hwnd, EditState& state) {
    if (state.buffer.rules().readOnly) {
        MessageBeep(0);
        return;
    }
    std::optional<std::string> text = ClipboardText(hwnd);
    if (!text) {
        return;
    }
    // A single-line control takes the first line only.
    std::string line = text->substr(0, text->find_first_of("\r\n"));
    if (state.buffer.rules().numbersOnly && line.find_first_not_of("0123456789") != std::string::npos) {
        MessageBeep(0);
        return;
    }
    Modify(hwnd, state, [&line](EditBuffer& buffer) { return buffer.replaceSelection(line); });
}

void Undo(HWND hwnd, EditState& state) {
    Modify(hwnd, state, [](EditBuffer& buffer) { return buffer.undo() ? EditResult::Changed : EditResult::Unchanged; });
}

void MoveCaret(HWND hwnd, EditState& state, int position, bool extend) {
    state.buffer.moveCaret(position, extend);
    Refresh(hwnd, state);
}

bool HandleControlKey(HWND hwnd, EditState& state, WPARAM key) {
    switch (key) {
        case 'C':
        case VK_INSERT:
            Copy(hwnd, state);
            return true;
        case 'X':
            Cut(hwnd, state);
            return true;
        case 'V':
            Paste(hwnd, state);
            return true;
        case 'A':
            state.buffer.selectAll();
            Refresh(hwnd, state);
            return true;
        case 'Z':
            Undo(hwnd, state);
            return true;
        default:
            return false;
    }
}

void HandleKeyDown(HWND hwnd, EditState& state, WPARAM key) {
    bool shift = KeyDown(VK_SHIFT);
    bool ctrl = KeyDown(VK_CONTROL);
    EditBuffer& buffer = state.buffer;
    if (ctrl && HandleControlKey(hwnd, state, key)) {
        return;
    }
    switch (key) {
        case VK_LEFT:
            if (buffer.hasSelection() && !shift) {
                MoveCaret(hwnd, state, buffer.selectionStart(), false);
            } else {
                MoveCaret(hwnd, state, ctrl ? buffer.previousWord(buffer.caret()) : buffer.previousChar(buffer.caret()),
                          shift);
            }
            break;
        case VK_RIGHT:
            if (buffer.hasSelection() && !shift) {
                MoveCaret(hwnd, state, buffer.selectionEnd(), false);
            } else {
                MoveCaret(hwnd, state, ctrl ? buffer.nextWord(buffer.caret()) : buffer.nextChar(buffer.caret()), shift);
            }
            break;
        case VK_HOME:
            MoveCaret(hwnd, state, 0, shift);
            break;
        case VK_END:
            MoveCaret(hwnd, state, buffer.length(), shift);
            break;
        case VK_DELETE:
            if (shift) {
                Cut(hwnd, state);
            } else {
                Modify(hwnd, state, [](EditBuffer& b) { return b.deleteForward(); });
            }
            break;
        case VK_BACK:
            Modify(hwnd, state, [](EditBuffer& b) { return b.deleteBackward(); });
            break;
        case VK_INSERT:
            if (shift) {
                Paste(hwnd, state);
            }
            break;
        default:
            break;
    }
}

void HandleChar(HWND hwnd, EditState& state, WPARAM wParam) {
    auto ch = static_cast<unsigned char>(wParam);
    // Control characters come with their keys (handled on WM_KEYDOWN); a tab goes in.
    if ((ch < ' ' && ch != '\t') || ch == 0x7F || (KeyDown(VK_CONTROL) && !KeyDown(VK_MENU))) {
        return;
    }
    bool refused = state.buffer.rules().readOnly || (state.buffer.rules().numbersOnly && !(ch >= '0' && ch <= '9'));
    if (refused) {
        MessageBeep(0);
        return;
    }
    Modify(hwnd, state, [ch](EditBuffer& buffer) { return buffer.typeChar(static_cast<char>(ch)); });
}

int PositionAtPoint(HWND hwnd, const EditState& state, LPARAM lParam) {
    RECT rect = FormatRect(hwnd);
    int x = GET_X_LPARAM(lParam) - rect.left + state.scroll;
    return state.layout.positionAt(Displayed(hwnd, state.buffer.text()), x);
}

void HandleMouse(HWND hwnd, EditState& state, UINT msg, LPARAM lParam) {
    switch (msg) {
        case WM_LBUTTONDOWN:
            if (GetFocus() != hwnd) {
                SetFocus(hwnd);
            }
            MoveCaret(hwnd, state, PositionAtPoint(hwnd, state, lParam), KeyDown(VK_SHIFT));
            SetCapture(hwnd);
            state.mouseSelecting = true;
            break;
        case WM_MOUSEMOVE:
            if (state.mouseSelecting) {
                MoveCaret(hwnd, state, PositionAtPoint(hwnd, state, lParam), true);
            }
            break;
        case WM_LBUTTONUP:
            if (state.mouseSelecting) {
                state.mouseSelecting = false;
                ReleaseCapture();
            }
            break;
        case WM_LBUTTONDBLCLK: {
            int position = PositionAtPoint(hwnd, state, lParam);
            state.buffer.setSelection(state.buffer.wordStart(position), state.buffer.wordEnd(position));
            Refresh(hwnd, state);
            break;
        }
        default:
            break;
    }
}

void HandleFocus(HWND hwnd, EditState& state, bool gained) {
    state.focused = gained;
    if (gained) {
        CreateCaret(hwnd, nullptr, 1, state.cellHeight);
        UpdateCaret(hwnd, state);
        ShowCaret(hwnd);
        NoteDialogFocus(hwnd);
    } else {
        state.mouseSelecting = false;
        DestroyCaret();
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyParent(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

void DrawRun(HDC hdc, const std::vector<int>& x, const std::string& shown, int from, int to, int left, int top) {
    if (to > from) {
        TextOutA(hdc, left + x[static_cast<std::size_t>(from)], top, shown.c_str() + from, to - from);
    }
}

void Paint(HWND hwnd, EditState& state) {
    HideCaret(hwnd);
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        ShowCaret(hwnd);
        return;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    DrawOwnBorder(hwnd, hdc, client);
    bool enabled = IsWindowEnabled(hwnd) != FALSE;
    bool readOnly = state.buffer.rules().readOnly;
    HBRUSH brush = ControlBrush(hwnd, hdc, readOnly || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    FillRect(hdc, &client, brush);
    if (!enabled) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    IntersectClipRect(hdc, client.left, client.top, client.right, client.bottom);
    HGDIOBJ oldFont = SelectObject(hdc, FontOrSystem(state.font));
    SetBkMode(hdc, TRANSPARENT);

    RECT rect = FormatRect(hwnd);
    std::string shown = Displayed(hwnd, state.buffer.text());
    std::vector<int> x = state.layout.positions(shown);
    int left = rect.left - state.scroll;
    bool showSelection = state.buffer.hasSelection() && (state.focused || (StyleOf(hwnd) & ES_NOHIDESEL));
    int start = showSelection ? state.buffer.selectionStart() : 0;
    int end = showSelection ? state.buffer.selectionEnd() : 0;
    DrawRun(hdc, x, shown, 0, start, left, rect.top);
    DrawRun(hdc, x, shown, end, static_cast<int>(shown.size()), left, rect.top);
    if (showSelection) {
        RECT highlight{left + x[static_cast<std::size_t>(start)], rect.top, left + x[static_cast<std::size_t>(end)],
                       rect.top + state.cellHeight};
        FillRect(hdc, &highlight, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        DrawRun(hdc, x, shown, start, end, left, rect.top);
    }
    SelectObject(hdc, oldFont);
    EndPaint(hwnd, &ps);
    ShowCaret(hwnd);
}

void Create(HWND hwnd, EditState& state, const CREATESTRUCTA& create) {
    DWORD style = static_cast<DWORD>(create.style);
    EditRules& rules = state.buffer.rules();
    rules.numbersOnly = (style & ES_NUMBER) != 0;
    rules.upperCase = (style & ES_UPPERCASE) != 0;
    rules.lowerCase = (style & ES_LOWERCASE) != 0;
    rules.readOnly = (style & ES_READONLY) != 0;
    if (!(style & ES_AUTOHSCROLL)) {
        // Without horizontal scrolling the text must fit the width.
        state.buffer.setFits([hwnd, &state](std::string_view candidate) {
            return state.layout.textWidth(Displayed(hwnd, candidate)) <= std::max(0, ViewWidth(hwnd) - 1);
        });
    }
    Measure(hwnd, state);
    state.buffer.setText(create.lpszName ? create.lpszName : "");
}

LRESULT GetText(const EditState& state, WPARAM size, LPARAM lParam) {
    auto* out = reinterpret_cast<char*>(lParam);
    if (!out || size == 0) {
        return 0;
    }
    std::size_t count = std::min<std::size_t>(state.buffer.text().size(), size - 1);
    std::copy_n(state.buffer.text().data(), count, out);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT GetLine(const EditState& state, LPARAM lParam) {
    auto* out = reinterpret_cast<char*>(lParam);
    if (!out) {
        return 0;
    }
    WORD size = 0;
    std::copy_n(out, sizeof size, reinterpret_cast<char*>(&size));
    std::size_t count = std::min<std::size_t>(state.buffer.text().size(), size);
    std::copy_n(state.buffer.text().data(), count, out);
    return static_cast<LRESULT>(count);
}

LRESULT GetSelection(const EditState& state, WPARAM wParam, LPARAM lParam) {
    DWORD start = static_cast<DWORD>(state.buffer.selectionStart());
    DWORD end = static_cast<DWORD>(state.buffer.selectionEnd());
    if (auto* out = reinterpret_cast<DWORD*>(wParam)) {
        *out = start;
    }
    if (auto* out = reinterpret_cast<DWORD*>(lParam)) {
        *out = end;
    }
    return (start > 0xFFFF || end > 0xFFFF) ? -1 : MAKELRESULT(start, end);
}

void SetReadOnly(HWND hwnd, EditState& state, bool readOnly) {
    state.buffer.rules().readOnly = readOnly;
    DWORD style = StyleOf(hwnd);
    style = readOnly ? (style | ES_READONLY) : (style & ~static_cast<DWORD>(ES_READONLY));
    SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(style));
    InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT HandleEditMessage(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    EditBuffer& buffer = state.buffer;
    switch (msg) {
        case EM_GETSEL:
            return GetSelection(state, wParam, lParam);
        case EM_SETSEL:
            buffer.setSelection(static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
            Refresh(hwnd, state);
            return 0;
        case EM_REPLACESEL: {
            std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            Modify(hwnd, state, [&text, wParam](EditBuffer& b) { return b.replaceSelection(text, wParam != 0); });
            return 0;
        }
        case EM_LIMITTEXT:
            buffer.setLimit(static_cast<int>(wParam));
            return 0;
        case EM_GETLIMITTEXT:
            return buffer.limit();
        case EM_GETMODIFY:
            return buffer.modified();
        case EM_SETMODIFY:
            buffer.setModified(wParam != 0);
            return 0;
        case EM_CANUNDO:
            return buffer.canUndo();
        case EM_UNDO:
        case WM_UNDO:
            if (!buffer.canUndo()) {
                return FALSE;
            }
            Undo(hwnd, state);
            return TRUE;
        case EM_SETREADONLY:
            SetReadOnly(hwnd, state, wParam != 0);
            return TRUE;
        case EM_SCROLLCARET:
            Refresh(hwnd, state);
            return TRUE;
        case EM_GETLINECOUNT:
            return 1;
        case EM_GETLINE:
            return GetLine(state, lParam);
        case EM_GETRECT:
            if (auto* out = reinterpret_cast<RECT*>(lParam)) {
                *out = FormatRect(hwnd);
            }
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT HandleMessage(HWND hwnd, EditState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            Create(hwnd, state, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
            return 0;
        case WM_PAINT:
            Paint(hwnd, state);
            return 0;
        case WM_SETTEXT: {
            std::string before = state.buffer.text();
            EditResult result = state.buffer.setText(lParam ? reinterpret_cast<const char*>(lParam) : "");
            state.scroll = 0;
            Apply(hwnd, state, before, result);
            return TRUE;
        }
        case WM_GETTEXT:
            return GetText(state, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return state.buffer.length();
        case WM_KEYDOWN:
            HandleKeyDown(hwnd, state, wParam);
            return 0;
        case WM_CHAR:
            HandleChar(hwnd, state, wParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            HandleMouse(hwnd, state, msg, lParam);
            return 0;
        case WM_CAPTURECHANGED:
            state.mouseSelecting = false;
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
            state.font = reinterpret_cast<HFONT>(wParam);
            Measure(hwnd, state);
            if (state.focused) {
                CreateCaret(hwnd, nullptr, 1, state.cellHeight);
                ShowCaret(hwnd);
            }
            Refresh(hwnd, state);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_ENABLE:
        case WM_SIZE:
            Refresh(hwnd, state);
            return 0;
        case WM_NCCALCSIZE:
        case WM_NCPAINT:
            // The border (and a list box's scroll bar) is drawn inside the client area.
            return 0;
        case WM_NCDESTROY:
            if (state.focused) {
                DestroyCaret();
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        default:
            return HandleEditMessage(hwnd, state, msg, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<EditState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
