// The characters of a US keyboard: what TranslateMessage makes of a key.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// The character for a virtual key with the given shift, ctrl and caps-lock
// state, or 0 when the key types none. Ctrl+letter gives 1..26.
int CharacterForKey(UINT vk, bool shift, bool ctrl, bool capsLock);

}  // namespace gdisuite::user
