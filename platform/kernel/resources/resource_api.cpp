// FindResource, LoadResource and friends over the registered modules.
#include <windows.h>

#include "kernel/resources/resource_store.h"

using gdisuite::kernel::FindResourceHandle;
using gdisuite::kernel::ResolveResource;

extern "C" {

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    return FindResourceHandle(module, type, name, 0);
}

HRSRC WINAPI FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
    return FindResourceHandle(module, type, name, language);
}

HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource) {
    auto found = ResolveResource(module, resource);
    if (!found) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    // Resource data is read-only and lives as long as the process: its handle is its address.
    return const_cast<std::uint8_t*>(found->entry->data.data());
}

LPVOID WINAPI LockResource(HGLOBAL data) {
    return data;
}

DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource) {
    auto found = ResolveResource(module, resource);
    if (!found) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return 0;
    }
    return static_cast<DWORD>(found->entry->data.size());
}

// Nothing to release: the data is part of the program image.
BOOL WINAPI FreeResource(HGLOBAL data) {
    return FALSE;
}

}  // extern "C"
