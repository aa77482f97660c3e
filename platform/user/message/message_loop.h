// Where GetMessage, PeekMessage and WaitMessage look for work, in the platform's order:
// posted messages (with driver input translated first), paints, timers.
#pragma once

#include <windows.h>

#include "user/message/message_queue.h"

namespace gdisuite::user {

bool FindMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove, CharForm form = CharForm::Ansi);

// GetMessage and PeekMessage, giving character messages in `form`.
BOOL GetMessageIn(LPMSG msg, HWND hwnd, UINT first, UINT last, CharForm form);
BOOL PeekMessageIn(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove, CharForm form);

// Translates every driver event that is already waiting.
void PollDriver();

// The idle point: presents what was painted, then runs the idle handler once.
void RunIdlePoint();

// Blocks on the driver until an event arrives or the next timer is due.
void WaitForDriver();

}  // namespace gdisuite::user
