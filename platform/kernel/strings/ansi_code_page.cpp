/*
 * Converts text of the "A" calls to and from UTF-16, UTF-32 and wide strings. Decoding passes
 * through DecodeAnsiChar and encoding through AppendUtf8, so bad input is dealt with in these two
 * places: a stray byte reads as its Windows-1252 character, and an invalid code is written as
 * U+FFFD. A round trip may therefore change the bytes: a lone 0x80 reads as U+20AC and is written
 * back as three bytes.
 */
#include "kernel/strings/ansi_code_page.h"

#include "kernel/strings/codepage_1252.h"

namespace gdisuite::kernel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

// C0 and C1 could only start overlong forms, and F5 and above would exceed U+10FFFF, so they count
// as single bytes.
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

// The lead byte gives its low bits and each following byte six more: E2 82 AC builds 0x2, 0x82 and
// then 0x20AC, with length 3.
AnsiChar DecodeAnsiChar(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = Utf8SequenceLength(lead);
    constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = lead & kLeadBits[length];
    // The fallback takes one byte only, so decoding resumes at the very next one: E9 followed by
    // "t" gives U+00E9 and then "t". A sequence cut off by the end of the text falls back the same
    // way.
    const AnsiChar legacy{Cp1252CharToUtf16(lead), 1};
    if (length == 1 || text.size() - at < length) return legacy;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return legacy;
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80 decodes to 0, below the least value of 0x800 for three bytes, and so is rejected.
    if (code < kLeast[length] || !IsScalar(code)) return legacy;
    return {code, length};
}

void AppendUtf8(std::string& out, char32_t code) {
    if (!IsScalar(code)) code = kReplacement;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::u32string AnsiToUtf32(std::string_view text) {
    std::u32string out;
    // Enough for any input, since each character takes at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const AnsiChar c = DecodeAnsiChar(text, i);
        out += c.code;
        i += c.length;
    }
    return out;
}

std::string Utf32ToAnsi(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::u16string AnsiToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : AnsiToUtf32(text)) {
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 leaves 0xF600, whose upper bits give D83D and whose lower ten give DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToAnsi(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The increment inside the expression consumes the low half, so the loop does not see
            // it again as a lone surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD
    }
    return out;
}

std::wstring AnsiToWide(std::string_view text) {
    // Each code point goes into one wchar_t; where wchar_t is 16 bits the build stops here instead
    // of cutting characters.
    static_assert(sizeof(wchar_t) == sizeof(char32_t));
    const std::u32string wide = AnsiToUtf32(text);
    return std::wstring(wide.begin(), wide.end());
}

std::string WideToAnsi(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) AppendUtf8(out, static_cast<char32_t>(c));
    return out;
}

}  // namespace gdisuite::kernel
