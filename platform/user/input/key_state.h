// GetKeyState's table: keys and buttons down, toggles, kept from driver events.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

namespace gdisuite::user {

void SetKeyDown(UINT vk, bool down);
bool IsKeyDown(UINT vk);
// Shift, Ctrl and Alt (with their left variants) as the driver reports them.
void SetModifierState(unsigned modifiers);
// Forgets every key held: the display took the keyboard away, key releases will not come.
void ReleaseAllKeys();

// The table as it stands when an input message is queued (bit 0 down, bit 1 toggled).
// GetKeyState answers with the snapshot of the last input message taken from the queue,
// as the platform does; GetAsyncKeyState with the table as it stands now.
using KeySnapshot = std::array<std::uint8_t, 256>;
KeySnapshot CurrentKeyState();
void ApplyRetrievedKeyState(const KeySnapshot& keys);

}  // namespace gdisuite::user
