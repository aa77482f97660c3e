// TranslateMessage: WM_CHAR and WM_SYSCHAR from key presses, US layout.
#include <windows.h>

#include "user/input/key_state.h"
#include "user/input/us_keyboard_layout.h"
#include "user/message/message_queue.h"

using namespace gdisuite::user;

BOOL WINAPI TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    bool system = msg->message == WM_SYSKEYDOWN;
    bool shift = IsKeyDown(VK_SHIFT);
    // A system key is looked up as if Ctrl were up.
    bool ctrl = IsKeyDown(VK_CONTROL) && !system;
    // The low bit of GetKeyState is the toggle: Caps Lock is on, whether or not the key is held.
    bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    int ch = CharacterForKey(static_cast<UINT>(msg->wParam), shift, ctrl, caps);
    if (ch == 0) {
        return FALSE;
    }
    MSG character = *msg;
    character.message = system ? WM_SYSCHAR : WM_CHAR;
    character.wParam = static_cast<WPARAM>(ch);
    // In front, so the character is read before messages already waiting, such as the key's
    // release. Wide, because ch is a whole character and not a UTF-8 byte.
    PostToQueueFront(character, CharForm::Wide);
    return TRUE;
}
