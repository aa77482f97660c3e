// The registered resource modules and the look-up rules of FindResource.
#pragma once

#include <windows.h>

#include <optional>

#include "kernel/resources/res_file.h"

namespace gdisuite::kernel {

// A resource found: what HRSRC stands for.
struct FoundResource {
    HMODULE module = nullptr;
    const ResourceEntry* entry = nullptr;
};

// Finds a resource by type and name (ordinals, "#123" or names, case-insensitive).
// A null module searches the program's module, then the others in registration
// order. language 0 takes any language. Sets GetLastError when nothing is found.
HRSRC FindResourceHandle(HMODULE module, LPCSTR type, LPCSTR name, WORD language);

// The resource behind an HRSRC; nothing for a wrong handle or module.
std::optional<FoundResource> ResolveResource(HMODULE module, HRSRC resource);

}  // namespace gdisuite::kernel
