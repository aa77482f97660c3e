// W forms of USER's string calls: wsprintfW and the character helpers.
#include <windows.h>

#include <cwchar>
#include <cwctype>
#include <string>

#include "kernel/strings/ansi_code_page.h"

namespace {

constexpr std::size_t kMaxOutput = 1024;

// The W format in the A form: there a bare %s or %c is wide (made %ls, %lc) and
// %S or %C narrow (made %hs, %hc); prefixes given stay.
std::string AnsiFormat(LPCWSTR format) {
    std::string out;
    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') {
            gdisuite::kernel::AppendUtf8(out, static_cast<char32_t>(*p));
            continue;
        }
        out += '%';
        ++p;
        while (*p && std::wcschr(L"-#0123456789.", *p)) out += static_cast<char>(*p++);
        bool sized = false;
        while (*p == L'l' || *p == L'h' || *p == L'I') {
            sized = true;
            out += static_cast<char>(*p++);
        }
        if (!*p) break;
        if (!sized && (*p == L's' || *p == L'c')) out += 'l';
        if (!sized && (*p == L'S' || *p == L'C')) {
            out += 'h';
            out += static_cast<char>(std::towlower(static_cast<wint_t>(*p)));
            continue;
        }
        gdisuite::kernel::AppendUtf8(out, static_cast<char32_t>(*p));
    }
    return out;
}

}  // namespace

int WINAPI wvsprintfW(LPWSTR buffer, LPCWSTR format, va_list args) {
    if (!buffer || !format) return 0;
    // UTF-8 takes up to four bytes for each of the 1024 characters.
    std::string ansi(kMaxOutput * 4, '\0');
    const std::string ansiFormat = AnsiFormat(format);
    va_list copy;
    va_copy(copy, args);
    const int length = wvsprintfA(ansi.data(), ansiFormat.c_str(), copy);
    va_end(copy);
    ansi.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    std::wstring wide = gdisuite::kernel::AnsiToWide(ansi);
    if (wide.size() > kMaxOutput - 1) wide.resize(kMaxOutput - 1);
    std::wmemcpy(buffer, wide.c_str(), wide.size() + 1);
    return static_cast<int>(wide.size());
}

int WINAPIV wsprintfW(LPWSTR buffer, LPCWSTR format, ...) {
    va_list args;
    va_start(args, format);
    const int length = wvsprintfW(buffer, format, args);
    va_end(args);
    return length;
}

LPWSTR WINAPI CharNextW(LPCWSTR text) {
    if (!text) return nullptr;
    return const_cast<LPWSTR>(*text ? text + 1 : text);
}

namespace {

// A value below 0x10000 is one character, converted and given back as the
// pointer value, as the platform takes it; otherwise the text, in place.
template <class Convert>
LPWSTR ConvertCase(LPWSTR text, Convert convert) {
    if (IS_INTRESOURCE(text)) {
        const auto one = static_cast<wint_t>(reinterpret_cast<ULONG_PTR>(text));
        return reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(convert(one)));
    }
    for (LPWSTR p = text; *p; ++p) *p = static_cast<WCHAR>(convert(static_cast<wint_t>(*p)));
    return text;
}

}  // namespace

LPWSTR WINAPI CharUpperW(LPWSTR text) {
    return ConvertCase(text, [](wint_t c) { return std::towupper(c); });
}

LPWSTR WINAPI CharLowerW(LPWSTR text) {
    return ConvertCase(text, [](wint_t c) { return std::towlower(c); });
}
