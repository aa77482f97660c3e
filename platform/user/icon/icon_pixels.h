// An icon as 32-bit ARGB pixels, for the window icon a display driver shows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace gdisuite::user {

// size x size pixels, 0xAARRGGBB, top-down; transparent where the mask is
// set. False for a stale handle.
bool IconToARGB(HICON icon, int size, std::vector<std::uint32_t>& argb);

}  // namespace gdisuite::user
