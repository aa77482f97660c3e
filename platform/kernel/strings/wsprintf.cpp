// wsprintfA and wvsprintfA: the platform's small integer-and-string formatter.
//
// Conversions %d %i %u %x %X %p %c %C %s %S and %%, flags "-" "#" "0", a
// width, a precision (characters of a string, least digits of a number), and
// the "l" and "h" size prefixes ("l" makes %c and %s wide, "h" narrow). No
// floating point. The output holds at most 1024 characters with the terminator.
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>

#include "kernel/strings/ansi_code_page.h"

namespace {

constexpr std::size_t kMaxOutput = 1024;

// One conversion as parsed; wvsprintfA starts a new one at each '%', so nothing carries over. A
// precision of -1 means none was given, which differs from 0: "%.s" prints no characters of its
// string.
struct Spec {
    bool left = false;
    bool alternate = false;
    bool zero = false;
    int width = 0;
    int precision = -1;
    bool is_short = false;
    bool is_long = false;
};

// Collects the text in the caller's buffer, which must have room for it and its terminator. Once
// the limit is reached further characters are dropped without an error, but formatting goes on to
// the end of the format.
class Output {
public:
    explicit Output(LPSTR buffer) : buffer_(buffer) {}

    void put(char c) {
        // Stops at 1023 so that finish() still has buffer_[1023] for the terminator.
        if (length_ < kMaxOutput - 1) buffer_[length_++] = c;
    }
    void put(const char* text, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) put(text[i]);
    }
    void pad(char c, int count) {
        // A negative count adds nothing, so emit_field can pass its fill unchecked when the text
        // is wider than the field.
        for (int i = 0; i < count; ++i) put(c);
    }
    int finish() {
        buffer_[length_] = '\0';
        return static_cast<int>(length_);
    }

private:
    LPSTR buffer_;
    std::size_t length_ = 0;
};

// Writes `body` with an optional prefix ("-", "0x") inside the field width.
void emit_field(Output& out, const Spec& spec, const std::string& prefix, const std::string& body) {
    int fill = spec.width - static_cast<int>(prefix.size() + body.size());
    if (spec.left) {
        out.put(prefix.data(), prefix.size());
        out.put(body.data(), body.size());
        out.pad(' ', fill);
    } else if (spec.zero) {
        // The prefix goes ahead of the zeros: -42 under "%06d" has a fill of 6 - 3 = 3 and comes
        // out as "-00042".
        out.put(prefix.data(), prefix.size());
        out.pad('0', fill);
        out.put(body.data(), body.size());
    } else {
        out.pad(' ', fill);
        out.put(prefix.data(), prefix.size());
        out.put(body.data(), body.size());
    }
}

std::string digits(std::uint32_t value, unsigned base, bool upper) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    // Remainders come lowest digit first, hence the insertion at the front: 26 in base 16 gives
    // "a", then "1a". Testing at the end lets 0 yield "0".
    do {
        text.insert(text.begin(), set[value % base]);
        value /= base;
    } while (value != 0);
    return text;
}

void format_integer(Output& out, const Spec& spec, char conversion, va_list& args) {
    std::uint32_t raw = va_arg(args, unsigned int);
    if (spec.is_short) raw &= 0xFFFF;
    std::string prefix;
    std::string body;
    if (conversion == 'd' || conversion == 'i') {
        // With "h" the low word is read again as signed: 0xFFFF prints as -1 under %hd but as
        // 65535 under %hu.
        auto value = spec.is_short ? std::int32_t{static_cast<std::int16_t>(raw)} : static_cast<std::int32_t>(raw);
        // The magnitude in unsigned arithmetic, so INT_MIN has one.
        std::uint32_t magnitude =
            value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
        if (value < 0) prefix = "-";
        body = digits(magnitude, 10, false);
    } else if (conversion == 'u') {
        body = digits(raw, 10, false);
    } else {
        bool upper = conversion == 'X';
        if (spec.alternate && raw != 0) prefix = upper ? "0X" : "0x";
        body = digits(raw, 16, upper);
    }
    // A copy, as a precision cancels the 0 flag: 5 under "%08.3d" becomes "005" behind five
    // blanks.
    Spec field = spec;
    if (spec.precision >= 0) {
        // A precision asks for at least that many digits; the 0 flag then pads with blanks.
        if (body.size() < static_cast<std::size_t>(spec.precision)) body.insert(0, spec.precision - body.size(), '0');
        field.zero = false;
    }
    emit_field(out, field, prefix, body);
}

void format_string(Output& out, const Spec& spec, bool wide, va_list& args) {
    std::string text;
    if (wide) {
        const wchar_t* w = va_arg(args, const wchar_t*);
        text = gdisuite::kernel::WideToAnsi(w ? std::wstring_view(w) : L"(null)");
    } else {
        const char* narrow = va_arg(args, const char*);
        text = narrow ? narrow : "(null)";
    }
    if (spec.precision >= 0 && text.size() > static_cast<std::size_t>(spec.precision)) text.resize(spec.precision);
    Spec field = spec;
    // Strings keep the 0 flag, unlike characters: "%05s" of "ab" gives "000ab".
    field.zero = spec.zero && !spec.left;
    emit_field(out, field, "", text);
}

void format_char(Output& out, const Spec& spec, bool wide, va_list& args) {
    int value = va_arg(args, int);
    // A string rather than a char, because a wide character can take several bytes. A narrow zero
    // is written and counted like other characters, as the length is explicit.
    const std::string c = wide ? gdisuite::kernel::WideToAnsi(std::wstring(1, static_cast<wchar_t>(value)))
                               : std::string(1, static_cast<char>(value));
    Spec field = spec;
    field.zero = false;
    emit_field(out, field, "", c);
}

void format_pointer(Output& out, const Spec& spec, va_list& args) {
    auto value = reinterpret_cast<std::uintptr_t>(va_arg(args, void*));
    std::string body;
    // Runs from the top four bits down and keeps leading zeros, so the digit count follows the
    // pointer size: 16 digits for 64 bits.
    for (int shift = static_cast<int>(sizeof value * 8) - 4; shift >= 0; shift -= 4) {
        body += "0123456789ABCDEF"[(value >> shift) & 0xF];
    }
    emit_field(out, spec, "", body);
}

int parse_number(const char*& p) {
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        // Digits past the cap are skipped but still consumed, so the value stays at 99999 or less
        // and cannot overflow. With no digits the result is 0 and p stays put.
        if (value < 10000) value = value * 10 + (*p - '0');
        ++p;
    }
    return value;
}

}  // namespace

extern "C" {

int WINAPI wvsprintfA(LPSTR buffer, LPCSTR format, va_list args) {
    if (buffer == nullptr || format == nullptr) return -1;
    Output out(buffer);
    va_list ap;
    // The formatters take va_list by reference, and where va_list is an array type the parameter
    // has decayed to a pointer that would not bind; the local copy does.
    va_copy(ap, args);
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out.put(*p);
            continue;
        }
        const char* start = p++;
        Spec spec;
        // Flags come in any order and may repeat. A leading 0 is taken here, so "%08d" gives the
        // zero flag and then width 8.
        for (;; ++p) {
            if (*p == '-')
                spec.left = true;
            else if (*p == '#')
                spec.alternate = true;
            else if (*p == '0')
                spec.zero = true;
            else
                break;
        }
        spec.width = parse_number(p);
        if (*p == '.') {
            ++p;
            spec.precision = parse_number(p);
        }
        if (*p == 'l' || *p == 'h') {
            spec.is_short = *p == 'h';
            spec.is_long = *p == 'l';
            ++p;
        }
        // %S and %C take the other width than %s and %c, unless a prefix says.
        bool capital_wide = !spec.is_short;
        switch (*p) {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X':
                format_integer(out, spec, *p, ap);
                break;
            case 'p':
                format_pointer(out, spec, ap);
                break;
            case 'c':
            case 'C':
                format_char(out, spec, *p == 'c' ? spec.is_long : capital_wide, ap);
                break;
            case 's':
            case 'S':
                format_string(out, spec, *p == 's' ? spec.is_long : capital_wide, ap);
                break;
            case '%':
                out.put('%');
                break;
            default:
                // An unknown conversion is copied as it stands.
                if (*p == '\0') {
                    // The format ended inside a conversion, say "%5": the characters so far are
                    // copied, and p then steps back so that the loop's ++p lands on the terminator
                    // rather than past it.
                    out.put(start, static_cast<std::size_t>(p - start));
                    --p;
                } else {
                    out.put(start, static_cast<std::size_t>(p - start + 1));
                }
                break;
        }
    }
    va_end(ap);
    return out.finish();
}

int WINAPIV wsprintfA(LPSTR buffer, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int length = wvsprintfA(buffer, format, args);
    va_end(args);
    return length;
}

}  // extern "C"
