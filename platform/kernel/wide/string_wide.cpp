// W forms of the kernel's string calls, on WCHAR (wchar_t) text.
#include <windows.h>

#include <cwchar>

#include "kernel/strings/letter_case.h"
#include "kernel/strings/string_copy.h"

namespace {

int Compare(LPCWSTR a, LPCWSTR b, bool ignoreCase) {
    // Null sorts before any text and equals null.
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    for (;; ++a, ++b) {
        using gdisuite::kernel::LowerOf;
        const char32_t ca = ignoreCase ? LowerOf(static_cast<char32_t>(*a)) : static_cast<char32_t>(*a);
        const char32_t cb = ignoreCase ? LowerOf(static_cast<char32_t>(*b)) : static_cast<char32_t>(*b);
        // Characters rank by code value, and folding to lower case affects that: "_" (0x5F) comes
        // before "A" when that is folded to 0x61, but after it as 0x41.
        if (ca != cb) return ca < cb ? -1 : 1;
        // The two are equal here, so both texts ended; a shorter text was already told apart by
        // its 0 against a character.
        if (ca == 0) return 0;
    }
}

}  // namespace

int WINAPI lstrlenW(LPCWSTR text) {
    return text ? static_cast<int>(std::wcslen(text)) : 0;
}

LPWSTR WINAPI lstrcpyW(LPWSTR dest, LPCWSTR src) {
    if (!dest || !src) return nullptr;
    return gdisuite::kernel::CopyString(dest, src);
}

LPWSTR WINAPI lstrcpynW(LPWSTR dest, LPCWSTR src, int max) {
    if (!dest || !src || max <= 0) return dest;
    int i = 0;
    // max counts the terminator: "abcdef" with max 4 gives "abc".
    for (; i < max - 1 && src[i]; ++i) dest[i] = src[i];
    dest[i] = L'\0';
    return dest;
}

LPWSTR WINAPI lstrcatW(LPWSTR dest, LPCWSTR src) {
    if (!dest || !src) return nullptr;
    return gdisuite::kernel::AppendString(dest, src);
}

int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b) {
    return Compare(a, b, false);
}

int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b) {
    return Compare(a, b, true);
}
