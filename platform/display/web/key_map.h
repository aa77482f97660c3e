// The browser's key names (KeyboardEvent.code and .key) to the platform's
// virtual-key codes: the same codes the sdl driver gives for the same keys.
#pragma once

#include <string_view>

namespace gdisuite::display {

// `code` names the physical key ("KeyA", "Enter", "NumpadEnter", "F5"); `key`
// is what it means in the user's layout ("a", "Enter"). Letters and digits
// follow the layout, as SDL's key codes do; 0 for keys the platform has no code for.
unsigned VirtualKeyFromDomKey(std::string_view code, std::string_view key);

}  // namespace gdisuite::display
