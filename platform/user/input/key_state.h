// GetKeyState's table: keys and buttons down, toggles, kept from driver events.
#pragma once

#include <windows.h>

namespace gdisuite::user {

void SetKeyDown(UINT vk, bool down);
bool IsKeyDown(UINT vk);
// Shift, Ctrl and Alt (with their left variants) as the driver reports them.
void SetModifierState(unsigned modifiers);
// Forgets every key held: the display took the keyboard away, key releases will not come.
void ReleaseAllKeys();

}  // namespace gdisuite::user
