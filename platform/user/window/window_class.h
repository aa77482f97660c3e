// Registered window classes: the table behind RegisterClass and CreateWindowEx.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace gdisuite::user {

struct WindowClass {
    ATOM atom = 0;
    std::string name;
    std::string menuName;  // empty with an integer menu id in menuId
    ULONG_PTR menuId = 0;
    WNDCLASSEXA info{};  // lpszClassName and lpszMenuName point into this record
    std::vector<BYTE> extra;
    bool system = false;
    bool wide = false;  // registered by RegisterClassW: its windows take the W form
    int windowCount = 0;
};

// Finds a class by name or by atom (MAKEINTATOM); null when unknown.
std::shared_ptr<WindowClass> FindWindowClass(LPCSTR nameOrAtom);

// Registers a class; fails with ERROR_CLASS_ALREADY_EXISTS for a name in use.
ATOM AddWindowClass(const WNDCLASSEXA& wc, bool system);

}  // namespace gdisuite::user
