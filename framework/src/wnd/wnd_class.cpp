// AfxRegisterWndClass: one window class per combination of class styles,
// cursor, background and icon, all with AfxWndProc.
#include <afxwin.h>

#include <cstdio>
#include <set>
#include <string>

LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::set<std::string> names;
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%x:%llx:%llx:%llx", static_cast<unsigned>(nClassStyle), 0u,
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hCursor)),
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hbrBackground)),
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hIcon)));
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
