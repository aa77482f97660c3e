// GetKeyState's table: keys and buttons down, toggles, kept from driver events.
#pragma once

#include <windows.h>

namespace gdisuite::user {

void SetKeyDown(UINT vk, bool down);
bool IsKeyDown(UINT vk);
// Shift, Ctrl and Alt (with their left variants) as the driver reports them.
void SetModifierState(unsigned modifiers);

}  // namespace gdisuite::user
