// String tables: sixteen counted UTF-16 strings per block, block id / 16 + 1.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace gdisuite::kernel {

// The text of string `id`, as the resource holds it; nothing when there is none
// or it is empty (GetLastError says ERROR_RESOURCE_NAME_NOT_FOUND).
std::optional<std::u16string> StringResource(HINSTANCE instance, UINT id);

// The same text as WCHARs, converted once and kept as long as the module, which
// is the process: LoadStringW with a size of 0 hands out a pointer to it.
const std::wstring* KeptWideString(HINSTANCE instance, UINT id);

}  // namespace gdisuite::kernel
