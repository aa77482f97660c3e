// How dialog data exchange reads a number from an edit's text.
#pragma once

#include <optional>
#include <string_view>

namespace gdisuite::framework {

// The exchange reads at most this many characters of an edit.
inline constexpr size_t kExchangeTextLimit = 31;

// Signed decimal: blanks and tabs, an optional sign, digits, blanks and tabs, nothing
// else; zero only when the first non-blank is the digit 0; beyond the 32-bit range
// the nearest limit. Characters after the first 31 are not read.
std::optional<int> ReadExchangeInt(std::string_view text);
// The same for unsigned 32-bit values; a minus sign wraps around as the C library does.
std::optional<unsigned> ReadExchangeUInt(std::string_view text);
// The same over the range of long.
std::optional<long> ReadExchangeLong(std::string_view text);
std::optional<unsigned long> ReadExchangeULong(std::string_view text);
// A decimal floating-point number with the same blank and zero rules.
std::optional<double> ReadExchangeDouble(std::string_view text);

}  // namespace gdisuite::framework
