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

// The form a character message was posted in: a byte of the A form's UTF-8,
// or a whole character (its code point) of the W form.
enum class CharForm { Ansi, Wide };

// Appends a message; time and position are stamped now unless given.
void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, CharForm form = CharForm::Ansi);
void PostInputToQueue(const MSG& msg, CharForm form = CharForm::Ansi);
// PostMessageA and PostMessageW: a character message keeps the form it was posted in.
BOOL PostInForm(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, CharForm form);
// Puts a message in front of the queue (the characters TranslateMessage makes).
void PostToQueueFront(const MSG& msg, CharForm form = CharForm::Ansi);

// True when a message matches GetMessage's window filter (the window or one of
// its children; -1 for thread messages) and its range.
bool MatchesFilter(HWND hwnd, UINT message, HWND filter, UINT first, UINT last);

// Takes (or reads) the first posted message that passes the filters, WM_QUIT
// included, in the caller's form: a character posted whole reaches an A caller
// as its UTF-8 bytes, one message each, and the bytes of a character posted in
// the A form reach a W caller as one message with its code point.
bool TakePostedMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove, CharForm form);

// Drops the posted messages of a destroyed window.
void DropMessagesOf(HWND hwnd);

void SetQuit(int exitCode);

// What GetMessageTime and GetMessagePos report.
void RememberRetrieved(const MSG& msg);

}  // namespace gdisuite::user
