// The bytes of one resource of a module, through the kernel's resource calls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace gdisuite::user {

// Empty (with the kernel's last error) when the module has no such resource.
std::span<const std::uint8_t> ResourceBytes(HINSTANCE instance, LPCSTR name, LPCSTR type);

}  // namespace gdisuite::user
