/*
 * Turns the text of an edit into a number, or into an empty optional when the text is refused.
 * Each reader first cuts and copies the text through Prepared. The integer readers then scan sign
 * and digits with ScanDecimal, which clamps the magnitude, and fit it to their type; the
 * floating-point reader leaves the scan to strtod. All of them refuse anything but blanks after
 * the number, and a zero whose text does not begin with the digit 0. No state is kept between
 * calls.
 */
#include "dialog/exchange_numbers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace gdisuite::framework {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The readable text without its leading blanks and tabs.
std::string Prepared(std::string_view text) {
    // The cut comes before the blanks are skipped, so leading blanks count towards the limit: 30
    // blanks followed by "12" are read as 1.
    text = text.substr(0, std::min(text.size(), kExchangeTextLimit));
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    // The copy supplies the terminating null at which the scans below stop.
    return std::string(text.substr(first));
}

bool OnlyBlanks(const char* p) {
    while (IsBlank(*p)) ++p;
    return *p == '\0';
}

// Sign and digits, with the magnitude clamped to `limit`; null when no digit follows the sign.
struct Scanned {
    bool negative = false;
    unsigned long long magnitude = 0;
    bool overflow = false;
    // Points into the scanned string, so it is valid only as long as that string.
    const char* end = nullptr;
};

std::optional<Scanned> ScanDecimal(const char* p, unsigned long long limit) {
    Scanned s;
    // Steps over either sign, but only a minus sets the flag.
    if (*p == '+' || *p == '-') s.negative = *p++ == '-';
    if (*p < '0' || *p > '9') return std::nullopt;
    for (; *p >= '0' && *p <= '9'; ++p) {
        unsigned digit = static_cast<unsigned>(*p - '0');
        // Tests for room before multiplying. With a limit of 2147483648 and a magnitude of
        // 214748364, a digit 8 still fits, since 2147483640 / 10 is 214748364; a digit 9 gives
        // 214748363 and clamps. The loop goes on after an overflow, so `end` still lands behind
        // the last digit.
        if (s.magnitude > (limit - digit) / 10) {
            s.overflow = true;
            s.magnitude = limit;
        } else if (!s.overflow) {
            s.magnitude = s.magnitude * 10 + digit;
        }
    }
    s.end = p;
    return s;
}

template <class T>
std::optional<T> ReadSigned(std::string_view text) {
    std::string prepared = Prepared(text);
    char first = prepared.empty() ? '\0' : prepared[0];
    // One more than the maximum, because the negative side reaches one further: 2147483648 for a
    // 32-bit type.
    const auto maxMagnitude = static_cast<unsigned long long>(std::numeric_limits<T>::max()) + 1;
    auto scanned = ScanDecimal(prepared.c_str(), maxMagnitude);
    if (!scanned || !OnlyBlanks(scanned->end)) return std::nullopt;
    T value;
    if (scanned->negative) {
        // The minimum is returned directly, since its magnitude has no positive counterpart in T.
        // "-2147483648" gives the minimum, and "2147483648" gives 2147483647.
        value = scanned->magnitude >= maxMagnitude ? std::numeric_limits<T>::min()
                                                   : static_cast<T>(-static_cast<long long>(scanned->magnitude));
    } else {
        value = scanned->magnitude >= maxMagnitude ? std::numeric_limits<T>::max() : static_cast<T>(scanned->magnitude);
    }
    // "0" and "000" are accepted as zero, while "+0" and "-0" are refused because they begin with
    // a sign.
    if (value == 0 && first != '0') return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ReadUnsigned(std::string_view text) {
    std::string prepared = Prepared(text);
    char first = prepared.empty() ? '\0' : prepared[0];
    const auto limit = static_cast<unsigned long long>(std::numeric_limits<T>::max());
    auto scanned = ScanDecimal(prepared.c_str(), limit);
    if (!scanned || !OnlyBlanks(scanned->end)) return std::nullopt;
    T value = static_cast<T>(scanned->magnitude);
    // For a 32-bit type "-1" becomes 4294967295. After an overflow there is no wrap and the
    // maximum stands, whatever the sign.
    if (scanned->negative && !scanned->overflow) value = static_cast<T>(T{0} - value);
    if (value == 0 && first != '0') return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ReadExchangeInt(std::string_view text) {
    return ReadSigned<int>(text);
}
std::optional<long> ReadExchangeLong(std::string_view text) {
    return ReadSigned<long>(text);
}
std::optional<unsigned> ReadExchangeUInt(std::string_view text) {
    return ReadUnsigned<unsigned>(text);
}
std::optional<unsigned long> ReadExchangeULong(std::string_view text) {
    return ReadUnsigned<unsigned long>(text);
}

std::optional<double> ReadExchangeDouble(std::string_view text) {
    std::string prepared = Prepared(text);
    char first = prepared.empty() ? '\0' : prepared[0];
    // strtod would skip a leading line break by itself, so such text is refused before the call.
    if (first == '\0' || std::isspace(static_cast<unsigned char>(first))) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(prepared.c_str(), &end);
    if (end == prepared.c_str() || !OnlyBlanks(end)) return std::nullopt;
    // "0.0" passes, but ".0" and "-0.0" do not, nor does a number so small that it becomes zero.
    if (value == 0.0 && first != '0') return std::nullopt;
    return value;
}

}  // namespace gdisuite::framework
