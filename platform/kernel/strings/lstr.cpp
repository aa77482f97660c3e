// The lstr family, CharNext/CharUpper/CharLower and MulDiv.
#include <windows.h>

#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/strings/letter_case.h"
#include "kernel/strings/string_copy.h"

namespace {

// One Windows-1252 byte, as the single-character form of CharUpper/CharLower
// passes it: ASCII plus the Latin-1 range and a few in 0x80..0x9F.
unsigned char to_upper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 16;  // š œ ž
    if (c == 0xFF) return 0x9F;                              // ÿ
    return c;
}

unsigned char to_lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 16;
    if (c == 0x9F) return 0xFF;
    return c;
}

template <typename Map>
LPSTR map_case(LPSTR text, Map map, bool upper) {
    // A pointer below 0x10000 is one character to convert, passed in the low word.
    if (IS_INTRESOURCE(text)) {
        auto c = static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(text));
        return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(map(c)));
    }
    gdisuite::kernel::MapAnsiCase(text, upper);
    return text;
}

}  // namespace

extern "C" {

int WINAPI lstrlenA(LPCSTR text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

LPSTR WINAPI lstrcpyA(LPSTR dest, LPCSTR src) {
    if (!dest || !src) return nullptr;
    return gdisuite::kernel::CopyString(dest, src);
}

LPSTR WINAPI lstrcpynA(LPSTR dest, LPCSTR src, int max) {
    if (!dest || !src || max <= 0) return dest;
    int i = 0;
    for (; i < max - 1 && src[i]; ++i) dest[i] = src[i];
    dest[i] = '\0';
    return dest;
}

LPSTR WINAPI lstrcatA(LPSTR dest, LPCSTR src) {
    if (!dest || !src) return nullptr;
    return gdisuite::kernel::AppendString(dest, src);
}

int WINAPI lstrcmpA(LPCSTR a, LPCSTR b) {
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    int result = std::strcmp(a, b);
    return (result > 0) - (result < 0);
}

int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b) {
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    return gdisuite::kernel::CompareAnsiNoCase(a, b);
}

int WINAPI MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    // Exact 64-bit product; the quotient is rounded half away from zero.
    std::int64_t product = std::int64_t{number} * numerator;
    std::int64_t magnitude =
        (std::llabs(product) + std::llabs(std::int64_t{denominator}) / 2) / std::llabs(std::int64_t{denominator});
    std::int64_t result = ((product < 0) != (denominator < 0)) ? -magnitude : magnitude;
    if (result > INT32_MAX || result < INT32_MIN) return -1;
    return static_cast<int>(result);
}

LPSTR WINAPI CharNextA(LPCSTR text) {
    if (!text) return nullptr;
    // One character: a whole UTF-8 sequence.
    return const_cast<LPSTR>(*text ? text + gdisuite::kernel::DecodeAnsiChar(text, 0).length : text);
}

LPSTR WINAPI CharUpperA(LPSTR text) {
    return text ? map_case(text, to_upper, true) : nullptr;
}

LPSTR WINAPI CharLowerA(LPSTR text) {
    return text ? map_case(text, to_lower, false) : nullptr;
}

}  // extern "C"
