// Where GetMessage, PeekMessage and WaitMessage look for work, in the platform's order:
// posted messages (with driver input translated first), paints, timers.
#pragma once

#include <windows.h>

namespace gdisuite::user {

bool FindMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove);

// Translates every driver event that is already waiting.
void PollDriver();

// The idle point: presents what was painted, then runs the idle handler once.
void RunIdlePoint();

// Blocks on the driver until an event arrives or the next timer is due.
void WaitForDriver();

}  // namespace gdisuite::user
