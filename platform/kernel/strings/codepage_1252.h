// Conversions between UTF-16 and the Windows-1252 code page of the "A" calls.
#pragma once

#include <string>
#include <string_view>

namespace gdisuite::kernel {

// Characters that the code page lacks become '?'.
std::string Utf16ToCp1252(std::u16string_view text);
std::u16string Cp1252ToUtf16(std::string_view text);
char16_t Cp1252CharToUtf16(unsigned char byte);

}  // namespace gdisuite::kernel
