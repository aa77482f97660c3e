// GetACP, MultiByteToWideChar and WideCharToMultiByte. The A calls' code page
// is UTF-8 (CP_ACP and CP_UTF8 are the same); Windows-1252 converts too.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/strings/codepage_1252.h"

namespace {

constexpr UINT kWindows1252 = 1252;

bool IsUtf8(UINT codePage) {
    return codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_THREAD_ACP || codePage == CP_UTF8;
}

bool Known(UINT codePage) {
    return IsUtf8(codePage) || codePage == kWindows1252;
}

// Copies `text` into `out` of `capacity` units, or tells the size when capacity is 0.
template <class Char>
int Deliver(const std::basic_string<Char>& text, Char* out, int capacity) {
    // All or nothing: a buffer that is too short is left untouched. No terminator is added, so the
    // result counts one only when the text itself carries it.
    if (capacity == 0) return static_cast<int>(text.size());
    if (static_cast<std::size_t>(capacity) < text.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(text.begin(), text.end(), out);
    return static_cast<int>(text.size());
}

bool StrictUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const gdisuite::kernel::AnsiChar c = gdisuite::kernel::DecodeAnsiChar(text, i);
        // A byte of 0x80 or more is part of a sequence of at least two bytes in valid UTF-8, so a
        // length of 1 there marks one that did not decode.
        if (static_cast<unsigned char>(text[i]) >= 0x80 && c.length == 1) return false;
        i += c.length;
    }
    return true;
}

}  // namespace

UINT WINAPI GetACP(void) {
    return CP_UTF8;
}

UINT WINAPI GetOEMCP(void) {
    return CP_UTF8;
}

// Takes actual page numbers only; CP_ACP, CP_OEMCP and CP_THREAD_ACP convert below but do not
// count as valid here.
BOOL WINAPI IsValidCodePage(UINT codePage) {
    return codePage == CP_UTF8 || codePage == kWindows1252;
}

int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int bytes, LPWSTR wide, int wideCount) {
    if (!Known(codePage)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // -1 is the one negative count allowed, and wide may be null only when wideCount is 0, the
    // request for a size.
    if (text == nullptr || bytes == 0 || bytes < -1 || wideCount < 0 || (wideCount > 0 && wide == nullptr) ||
        (flags & ~static_cast<DWORD>(MB_PRECOMPOSED | MB_ERR_INVALID_CHARS))) {
        // Bad flags decide the error code even when an argument is wrong too.
        SetLastError(flags & ~static_cast<DWORD>(MB_PRECOMPOSED | MB_ERR_INVALID_CHARS) ? ERROR_INVALID_FLAGS
                                                                                        : ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A count of -1 takes the terminator along.
    const std::string_view in(text, bytes < 0 ? std::strlen(text) + 1 : static_cast<std::size_t>(bytes));
    std::wstring out;
    if (IsUtf8(codePage)) {
        if ((flags & MB_ERR_INVALID_CHARS) && !StrictUtf8(in)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
        out = gdisuite::kernel::AnsiToWide(in);
    } else {
        // Each byte gives one WCHAR. The cast to unsigned char keeps bytes from 0x80 up from
        // turning negative first.
        for (char c : in)
            out += static_cast<wchar_t>(gdisuite::kernel::Cp1252CharToUtf16(static_cast<unsigned char>(c)));
    }
    // For "abc" the answer is 4 with a count of -1 and 3 with a count of 3, where the output has
    // no terminator.
    return Deliver(out, wide, wideCount);
}

int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount, LPSTR text, int bytes,
                               LPCSTR defaultChar, LPBOOL usedDefault) {
    if (!Known(codePage)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (wide == nullptr || wideCount == 0 || wideCount < -1 || bytes < 0 || (bytes > 0 && text == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring_view in(wide, wideCount < 0 ? std::wcslen(wide) + 1 : static_cast<std::size_t>(wideCount));
    std::string out;
    if (IsUtf8(codePage)) {
        // UTF-8 has every character: the default character is never used.
        if (defaultChar || usedDefault) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        out = gdisuite::kernel::WideToAnsi(in);
    } else {
        bool defaulted = false;
        for (wchar_t c : in) {
            // Past 0xFFFF the cast to char16_t would drop the high bits and pick another
            // character, so these go straight to "?".
            const std::string one =
                c > 0xFFFF ? "?" : gdisuite::kernel::Utf16ToCp1252(std::u16string(1, static_cast<char16_t>(c)));
            // "?" stands for a character the page lacks, except where the input really was a
            // question mark; that one is not replaced and does not set usedDefault.
            const bool missing = one == "?" && c != L'?';
            defaulted = defaulted || missing;
            out += missing && defaultChar ? std::string(1, *defaultChar) : one;
        }
        // Set before Deliver, so the caller learns it also when only asking for the size or when
        // the buffer is too small.
        if (usedDefault) *usedDefault = defaulted ? TRUE : FALSE;
    }
    (void)flags;
    return Deliver(out, text, bytes);
}
