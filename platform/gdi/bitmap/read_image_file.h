// The bytes of an image file (.bmp, .ico, .cur), read whole through the
// kernel's file calls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace gdisuite::gdi {

// Larger files are refused before anything is read.
inline constexpr std::uint64_t kMaxImageFileBytes = 256ull << 20;

// False with the last error set: the file's own error when it cannot be
// opened, ERROR_INVALID_DATA for anything that is not a regular file (a FIFO
// or a device could block or never end), ERROR_NOT_ENOUGH_MEMORY above the limit.
bool ReadImageFile(LPCSTR path, std::vector<std::uint8_t>& bytes);

}  // namespace gdisuite::gdi
