// The thread's posted-message queue and the state GetMessage reports.
#pragma once

#include <windows.h>

#include <cstdint>

namespace gdisuite::user {

// Milliseconds of the driver's clock (GetTickCount's clock without a driver).
DWORD CurrentTime();
// The cursor position in screen coordinates, as the last input left it.
POINT CurrentCursorPos();
void SetCurrentCursorPos(POINT screen);

// Appends a message; time and position are stamped now unless given.
void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostInputToQueue(const MSG& msg);
// Puts a message in front of the queue (the characters TranslateMessage makes).
void PostToQueueFront(const MSG& msg);

// True when a message matches GetMessage's window filter (the window or one of
// its children; -1 for thread messages) and its range.
bool MatchesFilter(HWND hwnd, UINT message, HWND filter, UINT first, UINT last);

// Takes (or reads) the first posted message that passes the filters, WM_QUIT included.
bool TakePostedMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove);

// Drops the posted messages of a destroyed window.
void DropMessagesOf(HWND hwnd);

void SetQuit(int exitCode);

// What GetMessageTime and GetMessagePos report.
void RememberRetrieved(const MSG& msg);

}  // namespace gdisuite::user
