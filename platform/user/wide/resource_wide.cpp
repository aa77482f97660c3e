// W forms of USER's resource calls and of DrawText.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "kernel/resources/string_resource.h"
#include "kernel/strings/ansi_code_page.h"
#include "kernel/wide/wide_args.h"

using gdisuite::kernel::AnsiArg;

int WINAPI LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size) {
    if (!buffer || size < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring* text = gdisuite::kernel::KeptWideString(instance, id);
    if (size == 0) {
        // The buffer takes a read-only pointer to the string itself: the
        // module's converted copy, terminated, which lives as long as the module.
        if (!text) return 0;
        const LPCWSTR pointer = text->c_str();
        std::memcpy(buffer, &pointer, sizeof pointer);
        return static_cast<int>(text->size());
    }
    buffer[0] = L'\0';
    if (!text) return 0;
    const std::size_t length = std::min(text->size(), static_cast<std::size_t>(size) - 1);
    std::wmemcpy(buffer, text->data(), length);
    buffer[length] = L'\0';
    return static_cast<int>(length);
}

HICON WINAPI LoadIconW(HINSTANCE instance, LPCWSTR name) {
    return LoadIconA(instance, AnsiArg(name));
}

HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    return LoadCursorA(instance, AnsiArg(name));
}

HANDLE WINAPI LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
    return LoadImageA(instance, AnsiArg(name), type, cx, cy, flags);
}

HBITMAP WINAPI LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
    return LoadBitmapA(instance, AnsiArg(name));
}

int WINAPI DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    if (!text && count != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string ansi = gdisuite::kernel::AnsiOf(text, count);
    if (!(format & DT_MODIFYSTRING)) {
        return DrawTextA(hdc, ansi.c_str(), static_cast<int>(ansi.size()), rect, format);
    }
    // The shortened text comes back through a copy with the four characters' room
    // the caller's buffer has.
    std::string work = ansi + std::string(4, '\0');
    const int height = DrawTextA(hdc, work.data(), static_cast<int>(ansi.size()), rect, format);
    const std::size_t length = count < 0 ? std::wcslen(text) : static_cast<std::size_t>(count);
    gdisuite::kernel::CopyToWide(work.c_str(), const_cast<LPWSTR>(text), static_cast<int>(length + 4));
    return height;
}
