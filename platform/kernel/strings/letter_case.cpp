/*
 * Maps and compares letter case with small built-in tables, independent of the locale. LowerOf and
 * UpperOf try the fixed-offset ranges, then the alternating pairs, then single exceptions, and
 * return other characters unchanged. MapAnsiCase and CompareAnsiNoCase apply them to text that
 * they decode character by character.
 */
#include "kernel/strings/letter_case.h"

#include <cstring>
#include <string>

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::kernel {
namespace {

struct Range {
    char32_t upperFirst;
    char32_t upperLast;
    char32_t offset;  // lower = upper + offset
};

// Blocks where the lower case lies a fixed distance above the upper case.
constexpr Range kRanges[] = {
    {U'A', U'Z', 0x20},     {0x00C0, 0x00D6, 0x20}, {0x00D8, 0x00DE, 0x20}, {0x0391, 0x03A1, 0x20},
    {0x03A3, 0x03AB, 0x20}, {0x0410, 0x042F, 0x20}, {0x0400, 0x040F, 0x50},
};

// Latin Extended-A alternates upper (even or odd) and lower.
bool InPairs(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Upper case is even in two of the spans and odd in the other two: U+0100 pairs with U+0101, but
// U+0139 with U+013A. U+0138 and U+0149 fall between the spans and stay unchanged.
bool IsPairedUpper(char32_t c) {
    if (InPairs(c, 0x0100, 0x0137) || InPairs(c, 0x014A, 0x0177)) return c % 2 == 0;
    if (InPairs(c, 0x0139, 0x0148) || InPairs(c, 0x0179, 0x017E)) return c % 2 == 1;
    return false;
}

bool IsPairedLower(char32_t c) {
    if (InPairs(c, 0x0100, 0x0137) || InPairs(c, 0x014A, 0x0177)) return c % 2 == 1;
    if (InPairs(c, 0x0139, 0x0148) || InPairs(c, 0x0179, 0x017E)) return c % 2 == 0;
    return false;
}

}  // namespace

char32_t LowerOf(char32_t c) {
    for (const Range& r : kRanges) {
        if (c >= r.upperFirst && c <= r.upperLast) return c + r.offset;
    }
    if (IsPairedUpper(c)) return c + 1;
    if (c == 0x0178) return 0x00FF;  // Ÿ
    return c;
}

char32_t UpperOf(char32_t c) {
    for (const Range& r : kRanges) {
        // The same table, shifted to the lower-case side: U+0430 lies in 0x0430..0x044F and maps
        // back to U+0410.
        if (c >= r.upperFirst + r.offset && c <= r.upperLast + r.offset) return c - r.offset;
    }
    if (IsPairedLower(c)) return c - 1;
    if (c == 0x00FF) return 0x0178;  // ÿ
    if (c == 0x03C2) return 0x03A3;  // final sigma
    return c;
}

void MapAnsiCase(char* text, bool upper) {
    const std::size_t size = std::strlen(text);
    const std::string_view view(text, size);
    for (std::size_t i = 0; i < size;) {
        const AnsiChar c = DecodeAnsiChar(view, i);
        // A high byte that decoded alone is a Windows-1252 character. It is left as it is, because
        // its UTF-8 form would need more than the one byte available.
        const bool utf8 = c.length > 1 || static_cast<unsigned char>(text[i]) < 0x80;
        if (utf8) {
            std::string mapped;
            AppendUtf8(mapped, upper ? UpperOf(c.code) : LowerOf(c.code));
            // The text is changed in place, so a mapping must keep its byte length. Those in the
            // present tables do; the check protects the buffer if others are added.
            if (mapped.size() == c.length) std::memcpy(text + i, mapped.data(), c.length);
        }
        i += c.length;
    }
}

// Orders by lower-case code point, and a text that is a prefix of the other comes first. Each side
// has its own index because equal characters can differ in length: a lone E9 equals the pair C3
// A9.
int CompareAnsiNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const AnsiChar ca = DecodeAnsiChar(a, i);
        const AnsiChar cb = DecodeAnsiChar(b, j);
        const char32_t la = LowerOf(ca.code);
        const char32_t lb = LowerOf(cb.code);
        if (la != lb) return la < lb ? -1 : 1;
        i += ca.length;
        j += cb.length;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace gdisuite::kernel
