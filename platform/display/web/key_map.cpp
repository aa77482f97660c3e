#include "display/web/key_map.h"

#include <array>
#include <utility>

namespace gdisuite::display {
namespace {

// Virtual-key codes as the platform documents them; the display layer sees no
// Win32 header. One row per key of the sdl driver's table.
constexpr std::array<std::pair<std::string_view, unsigned>, 52> kCodes = {{
    {"Backspace", 0x08},
    {"Tab", 0x09},
    {"Enter", 0x0D},
    {"NumpadEnter", 0x0D},
    {"ShiftLeft", 0x10},
    {"ShiftRight", 0x10},
    {"ControlLeft", 0x11},
    {"ControlRight", 0x11},
    {"AltLeft", 0x12},
    {"AltRight", 0x12},
    {"Pause", 0x13},
    {"CapsLock", 0x14},
    {"Escape", 0x1B},
    {"Space", 0x20},
    {"PageUp", 0x21},
    {"PageDown", 0x22},
    {"End", 0x23},
    {"Home", 0x24},
    {"ArrowLeft", 0x25},
    {"ArrowUp", 0x26},
    {"ArrowRight", 0x27},
    {"ArrowDown", 0x28},
    {"Insert", 0x2D},
    {"Delete", 0x2E},
    {"Numpad0", 0x60},
    {"Numpad1", 0x61},
    {"Numpad2", 0x62},
    {"Numpad3", 0x63},
    {"Numpad4", 0x64},
    {"Numpad5", 0x65},
    {"Numpad6", 0x66},
    {"Numpad7", 0x67},
    {"Numpad8", 0x68},
    {"Numpad9", 0x69},
    {"NumpadMultiply", 0x6A},
    {"NumpadAdd", 0x6B},
    {"NumpadSubtract", 0x6D},
    {"NumpadDecimal", 0x6E},
    {"NumpadDivide", 0x6F},
    {"NumLock", 0x90},
    {"ScrollLock", 0x91},
    {"Semicolon", 0xBA},
    {"Equal", 0xBB},
    {"Comma", 0xBC},
    {"Minus", 0xBD},
    {"Period", 0xBE},
    {"Slash", 0xBF},
    {"Backquote", 0xC0},
    {"BracketLeft", 0xDB},
    {"Backslash", 0xDC},
    {"BracketRight", 0xDD},
    {"Quote", 0xDE},
}};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

unsigned VirtualKeyFromDomKey(std::string_view code, std::string_view key) {
    // A letter or digit of the layout, unless the key is on the number pad.
    if (key.size() == 1 && code.rfind("Numpad", 0) != 0) {
        char c = key[0];
        if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c);
        if (IsDigit(c) && code.rfind("Digit", 0) == 0) return static_cast<unsigned>(c);
    }
    // Letters and digits of other layouts and with modifiers held: the physical key.
    if (code.size() == 4 && code.rfind("Key", 0) == 0 && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<unsigned>(code[3]);
    if (code.size() == 6 && code.rfind("Digit", 0) == 0 && IsDigit(code[5])) return static_cast<unsigned>(code[5]);
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = 0;
        for (char c : code.substr(1)) {
            if (!IsDigit(c)) return 0;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= 12 ? 0x70 + static_cast<unsigned>(n - 1) : 0;
    }
    for (const auto& [name, vk] : kCodes) {
        if (name == code) return vk;
    }
    return 0;
}

}  // namespace gdisuite::display
