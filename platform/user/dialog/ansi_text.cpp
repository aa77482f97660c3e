#include "user/dialog/ansi_text.h"

#include <array>

namespace gdisuite::user {
namespace {

// What the bytes 0x80 to 0x9F stand for in Windows-1252 (0 where the code page leaves a hole).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

char AnsiFromUtf16(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == unit) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::string AnsiFromUtf16(std::span<const char16_t> text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        out += AnsiFromUtf16(unit);
    }
    return out;
}

}  // namespace gdisuite::user
