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

void SetPair(UINT generic, UINT left, bool down) {
    KeyTable& keys = Keys();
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
    keys.down.fill(false);
    keys.pressedAsKey.fill(false);
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

SHORT WINAPI GetKeyState(int key) {
    if (key < 0 || key > 0xFF) {
        return 0;
    }
    unsigned value = (Keys().down[key] ? 0x8000u : 0u) | (Keys().toggled[key] ? 1u : 0u);
    return static_cast<SHORT>(value);
}

SHORT WINAPI GetAsyncKeyState(int key) {
    if (key < 0 || key > 0xFF) {
        return 0;
    }
    return static_cast<SHORT>(Keys().down[key] ? 0x8000u : 0u);
}
