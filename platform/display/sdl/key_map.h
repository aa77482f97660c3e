// SDL key codes to the platform's virtual-key codes.
#pragma once

#include <cstdint>

namespace gdisuite::display {

// 0 for keys the platform has no code for.
unsigned VirtualKeyFromSdlKeycode(std::int32_t keycode);

}  // namespace gdisuite::display
