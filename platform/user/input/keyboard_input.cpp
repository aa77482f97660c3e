/*
 * Records a key event in the key table and then queues at most one message for it. The table is
 * updated even when no enabled window can take the key, so later events still see the right state.
 */
#include "user/input/keyboard_input.h"

#include "user/input/focus.h"
#include "user/input/key_state.h"
#include "user/message/message_queue.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

constexpr LPARAM kAltBit = 1 << 29;
constexpr LPARAM kPreviousBit = 1 << 30;
constexpr LPARAM kReleaseBit = static_cast<LPARAM>(0x80000000u);

DWORD EventTime(const display::Event& event) {
    return event.time_ms ? event.time_ms : CurrentTime();
}

}  // namespace

void RouteKeyEvent(const display::Event& event) {
    SetModifierState(event.modifiers);
    bool toActive = false;
    HWND target = KeyboardTarget(&toActive);
    Window* w = PeekWindowObject(target);
    if (event.kind == display::Event::Kind::Char) {
        if (w && IsReallyEnabled(*w)) {
            PostInputToQueue(MSG{target, WM_CHAR, event.ch, 1, EventTime(event), CurrentCursorPos()}, CharForm::Wide);
        }
        return;
    }
    bool down = event.kind == display::Event::Kind::KeyDown;
    UINT vk = event.vk;
    // Read before SetKeyDown overwrites it, as this tells auto-repeat from a first press.
    bool wasDown = IsKeyDown(vk);
    SetKeyDown(vk, down);
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) {
        SetKeyDown(vk == VK_SHIFT ? VK_LSHIFT : vk == VK_CONTROL ? VK_LCONTROL : VK_LMENU, down);
    }
    if (!w || !IsReallyEnabled(*w)) {
        return;
    }
    // Applied again because SetKeyDown may have cleared a modifier that the event still reports as
    // held.
    SetModifierState(event.modifiers);
    bool alt = IsKeyDown(VK_MENU) || (vk == VK_MENU && !down);
    bool ctrl = IsKeyDown(VK_CONTROL);
    // Alt together with Ctrl gives ordinary key messages, while F10 gives system ones even alone.
    bool system = (alt && !ctrl) || vk == VK_F10 || vk == VK_MENU || toActive;
    // The repeat count is 1. Holding Alt+F gives 0x20000001 at first, 0x60000001 for each repeat
    // and 0xE0000001 on release.
    LPARAM lParam = 1;
    if (alt) {
        lParam |= kAltBit;
    }
    if (!down) {
        lParam |= kPreviousBit | kReleaseBit;
    } else if (wasDown) {
        lParam |= kPreviousBit;
    }
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    PostInputToQueue(MSG{target, message, vk, lParam, EventTime(event), CurrentCursorPos()});
}

}  // namespace gdisuite::user
