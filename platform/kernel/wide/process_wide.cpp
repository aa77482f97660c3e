// W forms of the module, process and resource calls.
#include <windows.h>

#include <cstring>
#include <string>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/wide/wide_args.h"

using gdisuite::kernel::AnsiArg;

HMODULE WINAPI GetModuleHandleW(LPCWSTR name) {
    return GetModuleHandleA(AnsiArg(name));
}

DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR name, DWORD size) {
    // UTF-8 needs at most four bytes a character, so MAX_PATH characters fit.
    std::string path(MAX_PATH * 4, '\0');
    const DWORD length = GetModuleFileNameA(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return 0;
    path.resize(length);
    // Needed for its length alone: CopyToWide cuts the text without saying so.
    const std::wstring wide = gdisuite::kernel::AnsiToWide(path);
    const int copied = gdisuite::kernel::CopyToWide(path, name, static_cast<int>(size));
    // Equality fails too, as the terminator needs a place: a path of five characters with size 5
    // leaves four and a terminator in name and returns 5.
    if (wide.size() >= size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    return static_cast<DWORD>(copied);
}

LPWSTR WINAPI GetCommandLineW(void) {
    // The command line is fixed once the platform has started; its wide form is
    // made again only when it changes.
    static std::string ansi;
    static std::wstring wide;
    const char* current = GetCommandLineA();
    // The empty test covers the first call. A rebuild can move the text, so pointers returned
    // earlier hold only while the command line stays the same.
    if (wide.empty() || ansi != current) {
        ansi = current;
        wide = gdisuite::kernel::AnsiToWide(ansi);
    }
    return wide.data();
}

void WINAPI GetStartupInfoW(LPSTARTUPINFOW info) {
    if (info == nullptr) return;
    STARTUPINFOA ansi{};
    GetStartupInfoA(&ansi);
    // Fields not set below stay zero, among them the desktop and title pointers, which lead to
    // narrow text in the A form.
    std::memset(info, 0, sizeof(*info));
    info->cb = sizeof(*info);
    info->dwX = ansi.dwX;
    info->dwY = ansi.dwY;
    info->dwXSize = ansi.dwXSize;
    info->dwYSize = ansi.dwYSize;
    info->dwXCountChars = ansi.dwXCountChars;
    info->dwYCountChars = ansi.dwYCountChars;
    info->dwFillAttribute = ansi.dwFillAttribute;
    info->dwFlags = ansi.dwFlags;
    info->wShowWindow = ansi.wShowWindow;
}

HRSRC WINAPI FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    return FindResourceA(module, AnsiArg(name), AnsiArg(type));
}

HRSRC WINAPI FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language) {
    // The Ex form takes type before name, the reverse of FindResource.
    return FindResourceExA(module, AnsiArg(type), AnsiArg(name), language);
}
