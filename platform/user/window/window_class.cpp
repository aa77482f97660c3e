// RegisterClass, UnregisterClass, GetClassInfo, GetClassName, Get/SetClassLongPtr.
#include "user/window/window_class.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "user/wide/window_procedure.h"
#include "user/window/system_classes.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// Start of the range that the platform uses for string atoms; AddWindowClass hands out the lowest
// free value from here on.
constexpr ATOM kFirstAtom = 0xC000;

// The list is built on first use, so it is ready whenever the first caller comes. Shared pointers
// let a caller or a window go on using a class after it has left the list.
std::vector<std::shared_ptr<WindowClass>>& Classes() {
    static std::vector<std::shared_ptr<WindowClass>> classes;
    return classes;
}

// Class names ignore case: "Button" and "BUTTON" are the same class.
bool SameName(const std::string& a, LPCSTR b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// Points the record's strings at its own storage.
void FixStrings(WindowClass& c) {
    // The pointers lead into this very record, so it must run once name and menu name are final,
    // and again for any copy of the record. Without a menu name, the menu's resource id goes out
    // in the pointer's place.
    c.info.lpszClassName = c.name.c_str();
    c.info.lpszMenuName = c.menuName.empty() ? reinterpret_cast<LPCSTR>(c.menuId) : c.menuName.c_str();
}

// WNDCLASSA has no small icon, so hIconSm stays null from the zeroed structure.
WNDCLASSEXA FromClassA(const WNDCLASSA& wc) {
    WNDCLASSEXA ex{};
    ex.cbSize = sizeof ex;
    ex.style = wc.style;
    ex.lpfnWndProc = wc.lpfnWndProc;
    ex.cbClsExtra = wc.cbClsExtra;
    ex.cbWndExtra = wc.cbWndExtra;
    ex.hInstance = wc.hInstance;
    ex.hIcon = wc.hIcon;
    ex.hCursor = wc.hCursor;
    ex.hbrBackground = wc.hbrBackground;
    ex.lpszMenuName = wc.lpszMenuName;
    ex.lpszClassName = wc.lpszClassName;
    return ex;
}

std::shared_ptr<WindowClass> ClassOfWindow(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return w ? w->windowClass : nullptr;
}

}  // namespace

std::shared_ptr<WindowClass> FindWindowClass(LPCSTR nameOrAtom) {
    if (!nameOrAtom) {
        return nullptr;
    }
    for (const auto& c : Classes()) {
        // A value that fits in 16 bits is an atom, not an address, and must not be read as a
        // string. Names are matched across the whole process, without regard to a module.
        if (IS_INTRESOURCE(nameOrAtom) ? c->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom))
                                       : SameName(c->name, nameOrAtom)) {
            return c;
        }
    }
    return nullptr;
}

ATOM AddWindowClass(const WNDCLASSEXA& wc, bool system) {
    // The order matters: the name is read only after it is known to be a real pointer. Negative
    // extra sizes are refused because the casts to size_t would make them huge.
    if (!wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName) || !*wc.lpszClassName || !wc.lpfnWndProc ||
        wc.cbWndExtra < 0 || wc.cbClsExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (FindWindowClass(wc.lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto& classes = Classes();
    // Atoms of unregistered classes are used again. With 0xC000 and 0xC002 taken, the next class
    // gets 0xC001.
    ATOM atom = kFirstAtom;
    while (std::any_of(classes.begin(), classes.end(), [&](const auto& c) { return c->atom == atom; })) {
        ++atom;
    }
    auto c = std::make_shared<WindowClass>();
    c->atom = atom;
    c->name = wc.lpszClassName;
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menuName = wc.lpszMenuName;
    } else {
        c->menuId = reinterpret_cast<ULONG_PTR>(wc.lpszMenuName);
    }
    // This copies the caller's string pointers too, which may not outlive the call; FixStrings has
    // to follow to replace them.
    c->info = wc;
    c->info.cbSize = sizeof(WNDCLASSEXA);
    c->extra.assign(static_cast<std::size_t>(wc.cbClsExtra), 0);
    c->system = system;
    FixStrings(*c);
    classes.push_back(std::move(c));
    return atom;
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Built-in classes go in first, so a class with one of their names is refused as a duplicate.
    EnsureSystemClasses();
    return AddWindowClass(*wc, false);
}

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEXA ex = FromClassA(*wc);
    return RegisterClassExA(&ex);
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE) {
    auto c = FindWindowClass(name);
    // System classes cannot be unregistered and are reported as if they did not exist.
    if (!c || c->system) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // The count is raised by CreateWindowExA and lowered when a window is released.
    if (c->windowCount > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    auto& classes = Classes();
    classes.erase(std::remove(classes.begin(), classes.end(), c), classes.end());
    return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR name, LPWNDCLASSEXA wc) {
    EnsureSystemClasses();
    auto c = FindWindowClass(name);
    if (!c || !wc) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *wc = c->info;
    // The procedure is handed out through ProcedureValue, which also takes the wide flag, rather
    // than as the stored pointer. The strings in the result still point into the class record, so
    // they last as long as it does.
    wc->lpfnWndProc = reinterpret_cast<WNDPROC>(ProcedureValue({c->info.lpfnWndProc, c->wide}, false));
    return c->atom;  // nonzero: the class atom, as GetClassInfoEx answers
}

BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR name, LPWNDCLASSA wc) {
    WNDCLASSEXA ex{};
    // The output pointer is checked first, so a failed call leaves the caller's structure
    // untouched.
    if (!wc || !GetClassInfoExA(instance, name, &ex)) {
        return FALSE;
    }
    wc->style = ex.style;
    wc->lpfnWndProc = ex.lpfnWndProc;
    wc->cbClsExtra = ex.cbClsExtra;
    wc->cbWndExtra = ex.cbWndExtra;
    wc->hInstance = ex.hInstance;
    wc->hIcon = ex.hIcon;
    wc->hCursor = ex.hCursor;
    wc->hbrBackground = ex.hbrBackground;
    wc->lpszMenuName = ex.lpszMenuName;
    wc->lpszClassName = ex.lpszClassName;
    return TRUE;
}

int WINAPI GetClassNameA(HWND hwnd, LPSTR name, int count) {
    auto c = ClassOfWindow(hwnd);
    if (!c || !name || count <= 0) {
        return 0;
    }
    // The count includes the terminator: "Button" with a count of 4 gives "But" and returns 3.
    std::size_t n = std::min<std::size_t>(c->name.size(), static_cast<std::size_t>(count - 1));
    std::memcpy(name, c->name.data(), n);
    name[n] = '\0';
    return static_cast<int>(n);
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND hwnd, int index) {
    auto c = ClassOfWindow(hwnd);
    if (!c) {
        return 0;
    }
    const WNDCLASSEXA& wc = c->info;
    switch (index) {
        case GCLP_HBRBACKGROUND:
            return reinterpret_cast<ULONG_PTR>(wc.hbrBackground);
        case GCLP_HICON:
            return reinterpret_cast<ULONG_PTR>(wc.hIcon);
        case GCLP_HICONSM:
            return reinterpret_cast<ULONG_PTR>(wc.hIconSm);
        case GCLP_HCURSOR:
            return reinterpret_cast<ULONG_PTR>(wc.hCursor);
        case GCLP_HMODULE:
            return reinterpret_cast<ULONG_PTR>(wc.hInstance);
        case GCLP_WNDPROC:
            return static_cast<ULONG_PTR>(ProcedureValue({wc.lpfnWndProc, c->wide}, false));
        case GCLP_MENUNAME:
            return reinterpret_cast<ULONG_PTR>(wc.lpszMenuName);
        case GCL_STYLE:
            return wc.style;
        case GCL_CBWNDEXTRA:
            return static_cast<ULONG_PTR>(wc.cbWndExtra);
        case GCL_CBCLSEXTRA:
            return static_cast<ULONG_PTR>(wc.cbClsExtra);
        case GCW_ATOM:
            return c->atom;
        default:
            break;
    }
    // Indexes from 0 up are byte offsets into the class's extra bytes, and a whole LONG_PTR must
    // fit. With 16 bytes and 8-byte values, 8 is the last valid index. The memcpy allows offsets
    // that are not aligned.
    if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= c->extra.size()) {
        ULONG_PTR value = 0;
        std::memcpy(&value, c->extra.data() + index, sizeof value);
        return value;
    }
    // A stored value can be 0 as well, so the last error is what marks a bad index.
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

ULONG_PTR WINAPI SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    auto c = ClassOfWindow(hwnd);
    if (!c) {
        return 0;
    }
    // Read before the switch changes the record, as the old value is the result.
    ULONG_PTR old = GetClassLongPtrA(hwnd, index);
    WNDCLASSEXA& wc = c->info;
    switch (index) {
        case GCLP_HBRBACKGROUND:
            wc.hbrBackground = reinterpret_cast<HBRUSH>(value);
            break;
        case GCLP_HICON:
            wc.hIcon = reinterpret_cast<HICON>(value);
            break;
        case GCLP_HICONSM:
            wc.hIconSm = reinterpret_cast<HICON>(value);
            break;
        case GCLP_HCURSOR:
            wc.hCursor = reinterpret_cast<HCURSOR>(value);
            break;
        // Applies to windows created later; existing ones keep the procedure that CreateWindowExA
        // copied into them. The value is split back into pointer and wide flag, and the two must
        // change together.
        case GCLP_WNDPROC: {
            const Procedure procedure = ProcedureOfValue(value, false);
            wc.lpfnWndProc = procedure.proc;
            c->wide = procedure.wide;
            break;
        }
        case GCL_STYLE:
            wc.style = static_cast<UINT>(value);
            break;
        default:
            // GCW_ATOM can be read but not set: it is negative, so it fails this test and ends in
            // the error below.
            if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= c->extra.size()) {
                std::memcpy(c->extra.data() + index, &value, sizeof value);
                break;
            }
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
    }
    return old;
}
