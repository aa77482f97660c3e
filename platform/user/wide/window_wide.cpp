// W forms of the class and window calls. A class registered here marks its
// windows as taking the W form of text messages (user/wide/message_text.h).
#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/wide/wide_args.h"
#include "user/wide/message_text.h"
#include "user/wide/window_procedure.h"
#include "user/window/window_class.h"
#include "user/window/window_table.h"

using gdisuite::kernel::AnsiArg;
using gdisuite::kernel::CopyToWide;
using gdisuite::user::ProcedureValueFor;

namespace {

// Registers through the A call, then sets the mark that makes SendMessageW and its kin hand the
// class's procedure W text.
ATOM RegisterWide(const WNDCLASSEXW& wide) {
    // The A structure points into these two, so they are locals that last until the registration
    // is done.
    const AnsiArg name(wide.lpszClassName);
    const AnsiArg menu(wide.lpszMenuName);
    WNDCLASSEXA ansi{};
    ansi.cbSize = sizeof(ansi);
    ansi.style = wide.style;
    ansi.lpfnWndProc = wide.lpfnWndProc;  // the class is marked wide below
    ansi.cbClsExtra = wide.cbClsExtra;
    ansi.cbWndExtra = wide.cbWndExtra;
    ansi.hInstance = wide.hInstance;
    ansi.hIcon = wide.hIcon;
    ansi.hCursor = wide.hCursor;
    ansi.hbrBackground = wide.hbrBackground;
    ansi.lpszMenuName = menu;
    ansi.lpszClassName = name;
    ansi.hIconSm = wide.hIconSm;
    const ATOM atom = RegisterClassExA(&ansi);
    if (atom) {
        // The atom itself, in the place of a name pointer, finds the class just registered. A
        // failed registration marks nothing.
        if (auto registered = gdisuite::user::FindWindowClass(reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(atom))))
            registered->wide = true;
    }
    return atom;
}

// The class's names live as long as the class: the W copies are kept beside it.
struct WideClassNames {
    std::wstring className;
    std::wstring menuName;
};

// Fills the fields WNDCLASSW and WNDCLASSEXW share; cbSize and hIconSm are left to the caller. The
// name pointers lead into `names`, which must therefore outlive `wide`.
template <class Wide>
void FillWide(const WNDCLASSEXA& ansi, Wide& wide, WideClassNames& names) {
    wide.style = ansi.style;
    // The A query's answer is read in the A form: a plain address is an A procedure and becomes a
    // table value, while a table value for a W procedure becomes its address again.
    wide.lpfnWndProc = reinterpret_cast<WNDPROC>(
        gdisuite::user::ProcedureValueFor(reinterpret_cast<LONG_PTR>(ansi.lpfnWndProc), false, true));
    wide.cbClsExtra = ansi.cbClsExtra;
    wide.cbWndExtra = ansi.cbWndExtra;
    wide.hInstance = ansi.hInstance;
    wide.hIcon = ansi.hIcon;
    wide.hCursor = ansi.hCursor;
    wide.hbrBackground = ansi.hbrBackground;
    names.className = ansi.lpszClassName ? gdisuite::kernel::AnsiToWide(ansi.lpszClassName) : std::wstring();
    wide.lpszClassName = names.className.c_str();
    if (ansi.lpszMenuName && !IS_INTRESOURCE(ansi.lpszMenuName)) {
        names.menuName = gdisuite::kernel::AnsiToWide(ansi.lpszMenuName);
        wide.lpszMenuName = names.menuName.c_str();
    } else {
        // A menu given by number is not a string and must not be read as one; it passes unchanged,
        // as does null.
        wide.lpszMenuName = reinterpret_cast<LPCWSTR>(ansi.lpszMenuName);
    }
}

WideClassNames& KeptNames(ATOM atom) {
    // One record per class asked about, as the class's own strings are one per class.
    static std::vector<std::pair<ATOM, std::unique_ptr<WideClassNames>>> kept;
    for (auto& [a, names] : kept) {
        if (a == atom) return *names;
    }
    // Each record has its own allocation because the vector moves its elements when it grows. A
    // short string may lie inside the wstring object itself, so moving that would break pointers
    // already given out.
    kept.emplace_back(atom, std::make_unique<WideClassNames>());
    return *kept.back().second;
}

}  // namespace

ATOM WINAPI RegisterClassW(const WNDCLASSW* wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // WNDCLASSW has no small icon; hIconSm stays null from the zeroed structure.
    WNDCLASSEXW ex{};
    ex.cbSize = sizeof(ex);
    ex.style = wc->style;
    ex.lpfnWndProc = wc->lpfnWndProc;
    ex.cbClsExtra = wc->cbClsExtra;
    ex.cbWndExtra = wc->cbWndExtra;
    ex.hInstance = wc->hInstance;
    ex.hIcon = wc->hIcon;
    ex.hCursor = wc->hCursor;
    ex.hbrBackground = wc->hbrBackground;
    ex.lpszMenuName = wc->lpszMenuName;
    ex.lpszClassName = wc->lpszClassName;
    return RegisterWide(ex);
}

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* wc) {
    // A wrong size is refused before any other field is read.
    if (!wc || wc->cbSize != sizeof(WNDCLASSEXW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterWide(*wc);
}

BOOL WINAPI UnregisterClassW(LPCWSTR name, HINSTANCE instance) {
    return UnregisterClassA(AnsiArg(name), instance);
}

BOOL WINAPI GetClassInfoExW(HINSTANCE instance, LPCWSTR name, LPWNDCLASSEXW wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WNDCLASSEXA ansi{};
    ansi.cbSize = sizeof(ansi);
    // The nonzero answer is used as the class's atom, the key of its kept names. On failure the
    // caller's structure is left untouched.
    const ATOM atom = static_cast<ATOM>(GetClassInfoExA(instance, AnsiArg(name), &ansi));
    if (!atom) return FALSE;
    wc->cbSize = sizeof(*wc);
    FillWide(ansi, *wc, KeptNames(atom));
    wc->hIconSm = ansi.hIconSm;
    return atom;
}

BOOL WINAPI GetClassInfoW(HINSTANCE instance, LPCWSTR name, LPWNDCLASSW wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WNDCLASSEXW ex{};
    const BOOL atom = GetClassInfoExW(instance, name, &ex);
    // The name pointers lead to the kept record, not into `ex`, so they stay good after this local
    // is gone.
    if (atom) {
        *wc = WNDCLASSW{ex.style, ex.lpfnWndProc, ex.cbClsExtra,    ex.cbWndExtra,   ex.hInstance,
                        ex.hIcon, ex.hCursor,     ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
    }
    return atom;
}

int WINAPI GetClassNameW(HWND hwnd, LPWSTR name, int count) {
    char ansi[256];
    // The A read is bounded by its own array; the caller's `count` limits only the converted copy.
    if (!GetClassNameA(hwnd, ansi, sizeof(ansi))) return 0;
    return CopyToWide(ansi, name, count);
}

ULONG_PTR WINAPI GetClassLongPtrW(HWND hwnd, int index) {
    const auto value = static_cast<LONG_PTR>(GetClassLongPtrA(hwnd, index));
    // Other indexes hold plain numbers or handles, alike in both forms.
    return static_cast<ULONG_PTR>(index == GCLP_WNDPROC ? ProcedureValueFor(value, false, true) : value);
}

ULONG_PTR WINAPI SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    if (index != GCLP_WNDPROC) return SetClassLongPtrA(hwnd, index, value);
    // The new value is read as a W caller's and stored in the A form; the old one makes the
    // opposite trip. A null procedure stays null both ways.
    const auto old = static_cast<LONG_PTR>(SetClassLongPtrA(hwnd, index, ProcedureValueFor(value, true, false)));
    return static_cast<ULONG_PTR>(ProcedureValueFor(old, false, true));
}

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    // The converted names are temporaries that live to the end of the full expression, so they
    // also cover messages sent while the window is being created.
    return CreateWindowExA(exStyle, AnsiArg(className), AnsiArg(windowName), style, x, y, width, height, parent, menu,
                           instance, param);
}

HWND WINAPI FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    return FindWindowA(AnsiArg(className), AnsiArg(windowName));
}

LONG WINAPI GetWindowLongW(HWND hwnd, int index) {
    // The procedure has to go through the translating call. A table value survives the cut to 32
    // bits: 0xFFFFFFFFFFFF0003 becomes 0xFFFF0003, a negative LONG, which SetWindowLongW
    // sign-extends back to the same value.
    if (index == GWLP_WNDPROC) return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
    return GetWindowLongA(hwnd, index);
}

LONG WINAPI SetWindowLongW(HWND hwnd, int index, LONG value) {
    if (index == GWLP_WNDPROC) return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, value));
    return SetWindowLongA(hwnd, index, value);
}

// Only the window procedure differs between the forms: a W caller sees its
// own procedures as they are and the A ones as values for CallWindowProcW.
LONG_PTR WINAPI GetWindowLongPtrW(HWND hwnd, int index) {
    const LONG_PTR value = GetWindowLongPtrA(hwnd, index);
    return index == GWLP_WNDPROC ? ProcedureValueFor(value, false, true) : value;
}

LONG_PTR WINAPI SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    if (index != GWLP_WNDPROC) return SetWindowLongPtrA(hwnd, index, value);
    // With an empty table, a W caller that replaces A procedure 0x402000 with its own 0x401000
    // stores the value of index 0 and gets back that of index 1. It can pass the latter to
    // CallWindowProcW, which reaches 0x402000 with A text.
    const LONG_PTR old = SetWindowLongPtrA(hwnd, index, ProcedureValueFor(value, true, false));
    return ProcedureValueFor(old, false, true);
}

BOOL WINAPI IsWindowUnicode(HWND hwnd) {
    const gdisuite::user::Window* w = gdisuite::user::FindWindowObject(hwnd);
    // The same flag decides in SendMessageW whether text is converted. A window that isn't found
    // answers FALSE.
    return w && w->wide ? TRUE : FALSE;
}

BOOL WINAPI SetWindowTextW(HWND hwnd, LPCWSTR text) {
    return SetWindowTextA(hwnd, AnsiArg(text));
}

int WINAPI GetWindowTextW(HWND hwnd, LPWSTR text, int count) {
    // A negative count would turn into a huge buffer size once cast to WPARAM.
    if (!text || count <= 0) return 0;
    // Sent as a message so that the conversion follows the window's form. `count` includes the
    // terminator: "Hello" from an A procedure with a count of 5 gives "Hell" and returns 4.
    return static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextLengthW(HWND hwnd) {
    // The answer is in WCHARs even for an A procedure: an "é" held as two UTF-8 bytes counts as 1.
    return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The default procedure takes the A form whatever the window's own flag says, so W text is
    // converted on the way in and answers on the way back.
    return gdisuite::user::CallWithAnsiText(DefWindowProcA, hwnd, msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // `proc` may be a table value rather than code, so it must not be called before it is decoded;
    // `true` says that the message and a plain address are in the W form.
    return gdisuite::user::CallProcedureValue(reinterpret_cast<LONG_PTR>(proc), true, hwnd, msg, wParam, lParam);
}
