// AfxRegisterWndClass: one window class per combination of class styles,
// cursor, background and icon, all with AfxWndProc.
#include <afxwin.h>

#include <cstdio>
#include <set>
#include <string>

LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::set<std::string> names;
    char name[96];
    // Named as the framework names its classes: instance, class styles, cursor, background, icon.
    auto hex = [](const void* p) { return static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(p)); };
    std::snprintf(name, sizeof name, "Afx:%llx:%x:%llx:%llx:%llx", hex(AfxGetInstanceHandle()),
                  static_cast<unsigned>(nClassStyle), hex(hCursor), hex(hbrBackground), hex(hIcon));
    auto [it, added] = names.insert(name);
    if (added) {
        WNDCLASSA wc{};
        wc.style = nClassStyle;
        wc.lpfnWndProc = &AfxWndProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = it->c_str();
        WNDCLASSA existing{};
        if (!::GetClassInfoA(wc.hInstance, wc.lpszClassName, &existing) && !::RegisterClassA(&wc)) {
            names.erase(it);
            return nullptr;
        }
    }
    return it->c_str();
}
