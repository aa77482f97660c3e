// SetTimer's timers: WM_TIMER is made when one is due on the driver's clock.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// Makes the WM_TIMER of the first due timer that passes the filters; with remove
// the timer starts its next period.
bool TakeDueTimer(MSG& out, HWND filter, UINT first, UINT last, bool remove);

// Milliseconds until the next timer is due (0 when one is due), -1 without timers.
int MillisecondsToNextTimer();

void KillTimersOf(HWND hwnd);

}  // namespace gdisuite::user
