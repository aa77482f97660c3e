// LoadStringA: string tables of sixteen counted UTF-16 strings per block.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "kernel/resources/byte_reader.h"
#include "kernel/resources/resource_store.h"
#include "kernel/strings/ansi_code_page.h"

extern "C" int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    using namespace gdisuite::kernel;
    if (buffer == nullptr || size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    buffer[0] = '\0';
    HRSRC block = FindResourceHandle(instance, RT_STRING, MAKEINTRESOURCEA((id >> 4) + 1), 0);
    auto found = ResolveResource(instance, block);
    if (!found) return 0;
    ByteReader reader(found->entry->data);
    for (UINT index = 0; index < (id & 15); ++index) reader.bytes(std::size_t{reader.u16()} * 2);
    std::u16string text(reader.u16(), u'\0');
    for (char16_t& c : text) c = reader.u16();
    if (!reader.ok() || text.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    std::string converted = Utf16ToAnsi(text);
    auto length = std::min<std::size_t>(converted.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, converted.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
