// The code page of the "A" calls: UTF-8, as Linux writes file names and text.
// A byte that does not start a well-formed UTF-8 sequence reads as its
// Windows-1252 character, so text of the older code page still shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gdisuite::kernel {

struct AnsiChar {
    char32_t code;
    std::size_t length;  // bytes taken, at least 1
};

// How many bytes the UTF-8 sequence that `lead` starts takes when it is well
// formed: 2 to 4, or 1 for ASCII and for bytes that start none.
std::size_t Utf8SequenceLength(unsigned char lead);

// The character that starts at `at` (< text.size()).
AnsiChar DecodeAnsiChar(std::string_view text, std::size_t at);

std::u16string AnsiToUtf16(std::string_view text);
std::string Utf16ToAnsi(std::u16string_view text);
std::u32string AnsiToUtf32(std::string_view text);
std::string Utf32ToAnsi(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t code);

// wchar_t is 32 bits on Linux: WCHAR text is UTF-32.
std::wstring AnsiToWide(std::string_view text);
std::string WideToAnsi(std::wstring_view text);

}  // namespace gdisuite::kernel
