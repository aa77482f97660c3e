/*
 * Turns a key into a character through cases tried in order: letters, Ctrl combinations, digits,
 * the number pad, fixed keys and finally a search of the punctuation table. The Ctrl branch always
 * returns, so the cases after it can ignore Ctrl. No state is kept; the caller supplies the
 * modifiers.
 */
#include "user/input/us_keyboard_layout.h"

#include <array>

namespace gdisuite::user {
namespace {

struct Punctuation {
    UINT vk;
    char plain;
    char shifted;
};

constexpr std::array<Punctuation, 11> kPunctuation{{{VK_OEM_1, ';', ':'},
                                                    {VK_OEM_PLUS, '=', '+'},
                                                    {VK_OEM_COMMA, ',', '<'},
                                                    {VK_OEM_MINUS, '-', '_'},
                                                    {VK_OEM_PERIOD, '.', '>'},
                                                    {VK_OEM_2, '/', '?'},
                                                    {VK_OEM_3, '`', '~'},
                                                    {VK_OEM_4, '[', '{'},
                                                    {VK_OEM_5, '\\', '|'},
                                                    {VK_OEM_6, ']', '}'},
                                                    {VK_OEM_7, '\'', '"'}}};

// Indexed by the digit, so it starts with the character above 0: Shift+2 takes element 2, '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

}  // namespace

int CharacterForKey(UINT vk, bool shift, bool ctrl, bool capsLock) {
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl) {
            // Letter key codes equal the upper-case ASCII codes, so Ctrl+C gives 67 - 65 + 1 = 3.
            // Shift and Caps Lock make no difference.
            return static_cast<int>(vk - 'A' + 1);
        }
        // Shift reverses Caps Lock: with both on, the letter is lower case.
        bool upper = shift != capsLock;
        return static_cast<int>(upper ? vk : vk - 'A' + 'a');
    }
    if (ctrl) {
        // Ctrl with Backspace or Enter still types the control characters of the platform.
        if (vk == VK_BACK) {
            return 0x7F;
        }
        if (vk == VK_RETURN) {
            return 10;
        }
        // The bracket and backslash keys continue after the 26 letters with 27 to 29, so Ctrl+[
        // types the same character as Escape.
        if (vk == VK_OEM_4) {
            return 27;
        }
        if (vk == VK_OEM_5) {
            return 28;
        }
        if (vk == VK_OEM_6) {
            return 29;
        }
        // Returning here keeps Ctrl with a digit, Space or Tab from typing the plain character.
        return 0;
    }
    if (vk >= '0' && vk <= '9') {
        return shift ? kShiftedDigits[vk - '0'] : static_cast<int>(vk);
    }
    // Shift does not matter on the number pad: VK_NUMPAD7 gives '7' either way.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        return static_cast<int>('0' + (vk - VK_NUMPAD0));
    }
    switch (vk) {
        case VK_SPACE:
            return ' ';
        case VK_RETURN:
            return 13;
        case VK_BACK:
            return 8;
        case VK_TAB:
            return 9;
        case VK_ESCAPE:
            return 27;
        case VK_MULTIPLY:
            return '*';
        case VK_ADD:
            return '+';
        case VK_SUBTRACT:
            return '-';
        case VK_DECIMAL:
            return '.';
        case VK_DIVIDE:
            return '/';
        default:
            break;
    }
    for (const Punctuation& p : kPunctuation) {
        if (p.vk == vk) {
            return shift ? p.shifted : p.plain;
        }
    }
    // Keys found nowhere above, such as arrows and function keys, type nothing.
    return 0;
}

}  // namespace gdisuite::user
