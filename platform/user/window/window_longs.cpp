// Get/SetWindowLong(Ptr), window text, ids, enabling and the state queries.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "user/input/focus.h"
#include "user/platform_hooks.h"
#include "user/wide/window_procedure.h"
#include "user/window/native_window.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// Copies a T out of the window's extra bytes. The whole value must fit: with 8 extra bytes, index
// 4 works for a 4-byte LONG (4 + 4 = 8) but not for an 8-byte LONG_PTR (4 + 8 = 12). A failure
// sets ERROR_INVALID_INDEX and leaves value untouched.
template <typename T>
bool ReadExtra(const Window& w, int index, T& value) {
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > w.extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
    // memcpy because the index need not be aligned for T.
    std::memcpy(&value, w.extra.data() + index, sizeof(T));
    return true;
}

// Same bounds rule as ReadExtra, so an index that reads with one size can be written with that
// size.
template <typename T>
bool WriteExtra(Window& w, int index, T value) {
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > w.extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
    std::memcpy(w.extra.data() + index, &value, sizeof(T));
    return true;
}

// Named indices are negative and come from Window fields; other values fall through to the extra
// bytes, where pointerSized decides between 8 and 4 bytes in a 64-bit build. A failed read gives
// 0, which can also be a stored value, so the last error tells them apart.
LONG_PTR ReadLong(Window& w, int index, bool pointerSized) {
    switch (index) {
        case GWL_STYLE:
            return static_cast<LONG>(w.style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(w.exStyle);
        case GWLP_WNDPROC:
            return ProcedureValue({w.proc, w.wide}, false);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w.instance);
        case GWLP_USERDATA:
            return w.userData;
        case GWLP_ID:
            // One index serves two fields: the control id for a child, the menu handle for other
            // windows. WriteLong makes the same choice.
            return w.IsChild() ? static_cast<LONG_PTR>(w.id) : reinterpret_cast<LONG_PTR>(w.menu);
        case GWLP_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(w.IsChild() ? w.parent : w.owner);
        default:
            break;
    }
    if (pointerSized) {
        LONG_PTR value = 0;
        return ReadExtra(w, index, value) ? value : 0;
    }
    LONG value = 0;
    return ReadExtra(w, index, value) ? value : 0;
}

// Runs the style change between its two messages. The WM_STYLECHANGING handler may edit
// change.styleNew, and that edited value is the one stored. The caller must pass a live window.
void ChangeStyle(HWND hwnd, int which, DWORD value) {
    Window* w = PeekWindowObject(hwnd);
    STYLESTRUCT change{which == GWL_STYLE ? w->style : w->exStyle, value};
    SendMessageA(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(&change));
    // The handler may have destroyed the window, so the pointer is looked up again before use.
    if (!(w = PeekWindowObject(hwnd))) {
        return;
    }
    // Read again because the handler may itself have changed the style since the struct was
    // filled.
    DWORD old = which == GWL_STYLE ? w->style : w->exStyle;
    (which == GWL_STYLE ? w->style : w->exStyle) = change.styleNew;
    // The XOR leaves just the bits that flipped, so the native window is updated when visibility
    // or enabling really changed. For a child only the stored bits change, as it has no native
    // window to update.
    if (which == GWL_STYLE && IsTopLevel(*w)) {
        if ((old ^ w->style) & WS_VISIBLE) {
            SyncNativeVisibility(*w);
        }
        if ((old ^ w->style) & WS_DISABLED) {
            SyncNativeEnabled(*w);
        }
    }
    change.styleOld = old;
    SendMessageA(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(&change));
}

// Returns the value held before the write, or 0 for a bad handle or a failed write. The old value
// is read first, since each branch below overwrites it.
LONG_PTR WriteLong(HWND hwnd, int index, LONG_PTR value, bool pointerSized) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return 0;
    }
    LONG_PTR old = ReadLong(*w, index, pointerSized);
    switch (index) {
        case GWL_STYLE:
        case GWL_EXSTYLE:
            // Messages are sent in here, so w must not be used after this call.
            ChangeStyle(hwnd, index, static_cast<DWORD>(value));
            return old;
        case GWLP_WNDPROC: {
            // The value may stand for a procedure of either form, so proc and wide are replaced
            // together; a mismatch would give the procedure text in the wrong form.
            const Procedure procedure = ProcedureOfValue(value, false);
            w->proc = procedure.proc;
            w->wide = procedure.wide;
            return old;
        }
        case GWLP_HINSTANCE:
            w->instance = reinterpret_cast<HINSTANCE>(value);
            return old;
        case GWLP_USERDATA:
            w->userData = value;
            return old;
        case GWLP_ID:
            if (w->IsChild()) {
                w->id = static_cast<UINT_PTR>(value);
            } else {
                w->menu = reinterpret_cast<HMENU>(value);
            }
            return old;
        case GWLP_HWNDPARENT:
            // For a child this is a real reparenting through SetParent; for other windows it just
            // replaces the owner handle and leaves the parent alone.
            if (w->IsChild()) {
                SetParent(hwnd, reinterpret_cast<HWND>(value));
            } else {
                w->owner = reinterpret_cast<HWND>(value);
            }
            return old;
        default:
            break;
    }
    // The 32-bit form narrows the value first, so four bytes change and the neighbouring extra
    // bytes keep their contents.
    bool written = pointerSized ? WriteExtra(*w, index, value) : WriteExtra(*w, index, static_cast<LONG>(value));
    return written ? old : 0;
}

}  // namespace

}  // namespace gdisuite::user

using namespace gdisuite::user;

LONG WINAPI GetWindowLongA(HWND hwnd, int index) {
    Window* w = FindWindowObject(hwnd);
    return w ? static_cast<LONG>(ReadLong(*w, index, false)) : 0;
}

LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(WriteLong(hwnd, index, value, false));
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hwnd, int index) {
    Window* w = FindWindowObject(hwnd);
    return w ? ReadLong(*w, index, true) : 0;
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    return WriteLong(hwnd, index, value, true);
}

BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text) {
    if (!FindWindowObject(hwnd)) {
        return FALSE;
    }
    // The text goes through the window procedure rather than straight into the text field, so a
    // control or subclass can handle it its own way.
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int WINAPI GetWindowTextA(HWND hwnd, LPSTR text, int count) {
    if (!text || count <= 0 || !FindWindowObject(hwnd)) {
        return 0;
    }
    // Leaves the caller an empty string if the procedure ignores WM_GETTEXT.
    text[0] = '\0';
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextLengthA(HWND hwnd) {
    if (!FindWindowObject(hwnd)) {
        return 0;
    }
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return (w && w->IsChild()) ? static_cast<int>(w->id) : 0;
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    Window* w = FindWindowObject(dialog);
    if (!w) {
        return nullptr;
    }
    // Searches direct children only, topmost first, so of two children sharing an id the one
    // higher in the z-order is returned.
    for (HWND child : w->children) {
        Window* c = PeekWindowObject(child);
        if (c && static_cast<int>(c->id) == id) {
            return child;
        }
    }
    return nullptr;
}

BOOL WINAPI IsWindow(HWND hwnd) {
    return PeekWindowObject(hwnd) != nullptr;
}

// Needs the window and its ancestors to have WS_VISIBLE, unlike IsWindowEnabled, which looks at
// the window's own bit alone.
BOOL WINAPI IsWindowVisible(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    return (w && IsReallyVisible(*w)) ? TRUE : FALSE;
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    return (w && w->IsEnabled()) ? TRUE : FALSE;
}

BOOL WINAPI IsIconic(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    return (w && w->showState == ShowState::Minimized) ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    return (w && w->showState == ShowState::Maximized) ? TRUE : FALSE;
}

// Returns TRUE if the window was disabled before the call, not whether the call succeeded. When
// the state already matches, no message is sent.
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return FALSE;
    }
    BOOL wasDisabled = w->IsEnabled() ? FALSE : TRUE;
    if (static_cast<bool>(enable) == w->IsEnabled()) {
        return wasDisabled;
    }
    if (enable) {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
    } else {
        w->style |= WS_DISABLED;
        ReleaseInputOf(hwnd);
        // Releasing input may run window procedures, so the window is looked up again; if it is
        // gone, the earlier state is still the answer.
        if (!(w = PeekWindowObject(hwnd))) {
            return wasDisabled;
        }
    }
    if (IsTopLevel(*w)) {
        SyncNativeEnabled(*w);
    }
    SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}
