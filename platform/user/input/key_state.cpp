/*
 * Keeps a live key table, changed as driver events arrive, and a separate snapshot belonging to
 * the message being handled. The two differ while input waits in the queue. Modifiers reach the
 * live table both as key presses and as bits carried by events, and SetModifierState merges the
 * two sources.
 */
#include "user/input/key_state.h"

#include <array>

#include "display/driver.h"

namespace gdisuite::user {
namespace {

struct KeyTable {
    std::array<bool, 256> down{};
    std::array<bool, 256> toggled{};
    // Shift, Ctrl and Alt pressed as keys of their own, apart from the modifier bits of events.
    std::array<bool, 256> pressedAsKey{};
};

bool IsModifierKey(UINT vk) {
    return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || (vk >= VK_LSHIFT && vk <= VK_RMENU);
}

KeyTable& Keys() {
    static KeyTable table;
    return table;
}

// What the message being handled saw.
KeySnapshot& Retrieved() {
    static KeySnapshot keys{};
    return keys;
}

void SetPair(UINT generic, UINT left, bool down) {
    KeyTable& keys = Keys();
    // An event without the Shift bit does not release Shift while its own key press is still open.
    // Toggles are left alone here.
    bool held = down || keys.pressedAsKey[generic] || keys.pressedAsKey[left];
    keys.down[generic] = held;
    keys.down[left] = held;
}

}  // namespace

void SetKeyDown(UINT vk, bool down) {
    if (vk > 0xFF) {
        return;
    }
    KeyTable& keys = Keys();
    if (IsModifierKey(vk)) {
        keys.pressedAsKey[vk] = down;
    }
    // Auto-repeat reports further presses while the key is held; only the first flips the toggle,
    // so holding Caps Lock switches it once.
    if (down && !keys.down[vk]) {
        keys.toggled[vk] = !keys.toggled[vk];
    }
    keys.down[vk] = down;
}

bool IsKeyDown(UINT vk) {
    return vk <= 0xFF && Keys().down[vk];
}

void SetModifierState(unsigned modifiers) {
    SetPair(VK_SHIFT, VK_LSHIFT, (modifiers & display::ModShift) != 0);
    SetPair(VK_CONTROL, VK_LCONTROL, (modifiers & display::ModCtrl) != 0);
    SetPair(VK_MENU, VK_LMENU, (modifiers & display::ModAlt) != 0);
}

void ReleaseAllKeys() {
    KeyTable& keys = Keys();
    // The toggles stay, so Caps Lock survives the loss of the keyboard.
    keys.down.fill(false);
    keys.pressedAsKey.fill(false);
}

KeySnapshot CurrentKeyState() {
    KeySnapshot out{};
    const KeyTable& keys = Keys();
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<std::uint8_t>((keys.down[i] ? 1 : 0) | (keys.toggled[i] ? 2 : 0));
    }
    return out;
}

void ApplyRetrievedKeyState(const KeySnapshot& keys) {
    Retrieved() = keys;
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

SHORT WINAPI GetKeyState(int key) {
    if (key < 0 || key > 0xFF) {
        return 0;
    }
    const std::uint8_t state = Retrieved()[static_cast<std::size_t>(key)];
    // A key both down and toggled is stored as 3 and returned as 0x8001; the high bit makes the
    // SHORT negative.
    unsigned value = ((state & 1) ? 0x8000u : 0u) | ((state & 2) ? 1u : 0u);
    return static_cast<SHORT>(value);
}

SHORT WINAPI GetAsyncKeyState(int key) {
    if (key < 0 || key > 0xFF) {
        return 0;
    }
    return static_cast<SHORT>(Keys().down[key] ? 0x8000u : 0u);
}
