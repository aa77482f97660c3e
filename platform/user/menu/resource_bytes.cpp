/*
 * Finds, loads and locks a module's resource and returns a view straight into the locked data
 * without copying it; a missing, unloadable or zero-length resource gives an empty span.
 */
#include "user/menu/resource_bytes.h"

namespace gdisuite::user {

std::span<const std::uint8_t> ResourceBytes(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    HRSRC resource = FindResourceA(instance, name, type);
    if (!resource) {
        return {};
    }
    HGLOBAL loaded = LoadResource(instance, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    DWORD size = SizeofResource(instance, resource);
    if (!data || size == 0) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(data), size};
}

}  // namespace gdisuite::user
