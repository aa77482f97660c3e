// LoadStringA and the string tables behind LoadStringW.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "kernel/resources/byte_reader.h"
#include "kernel/resources/resource_store.h"
#include "kernel/resources/string_resource.h"
#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::kernel {
namespace {

struct FoundString {
    const ResourceEntry* block = nullptr;
    std::u16string text;
};

// The upper bits of the id choose the block and the low four bits the string in it: id 35 lies in
// block 3 at index 3, behind three strings that must be skipped.
std::optional<FoundString> FindString(HINSTANCE instance, UINT id) {
    HRSRC block = FindResourceHandle(instance, RT_STRING, MAKEINTRESOURCEA((id >> 4) + 1), 0);
    // A failed search gives a null handle, which resolves to nothing, so the error set by
    // FindResourceHandle stays in place for the caller.
    auto found = ResolveResource(instance, block);
    if (!found) return std::nullopt;
    ByteReader reader(found->entry->data);
    // Each string is a 16-bit count of UTF-16 units followed by the units, with no terminator,
    // hence count * 2 bytes to skip.
    for (UINT index = 0; index < (id & 15); ++index) reader.bytes(std::size_t{reader.u16()} * 2);
    std::u16string text(reader.u16(), u'\0');
    for (char16_t& c : text) c = reader.u16();
    // A count that runs past the block is caught here, after the loop has filled the text with
    // zeros. An unused slot has count 0 and is reported as missing.
    if (!reader.ok() || text.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return std::nullopt;
    }
    return FoundString{found->entry, std::move(text)};
}

}  // namespace

std::optional<std::u16string> StringResource(HINSTANCE instance, UINT id) {
    auto found = FindString(instance, id);
    if (!found) return std::nullopt;
    return std::move(found->text);
}

const std::wstring* KeptWideString(HINSTANCE instance, UINT id) {
    // Keyed by the block's entry, which lives as long as its module.
    static std::map<std::pair<const ResourceEntry*, UINT>, std::unique_ptr<std::wstring>> kept;
    auto found = FindString(instance, id);
    if (!found) return nullptr;
    // The block already stands for the upper bits of the id, so the low four bits complete the
    // key. A later call finds the slot filled and returns the same pointer.
    auto& slot = kept[{found->block, id & 15}];
    if (!slot) slot = std::make_unique<std::wstring>(AnsiToWide(Utf16ToAnsi(found->text)));
    return slot.get();
}

}  // namespace gdisuite::kernel

extern "C" int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    using namespace gdisuite::kernel;
    if (buffer == nullptr || size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    buffer[0] = '\0';
    auto text = StringResource(instance, id);
    if (!text) return 0;
    const std::string converted = Utf16ToAnsi(*text);
    // `size` includes the terminator: with size 2, one byte remains for text. If the text starts
    // with the bytes C3 A9, the cut would fall before A9, so the loop below backs up to length 0.
    auto length = std::min<std::size_t>(converted.size(), static_cast<std::size_t>(size) - 1);
    // A buffer too small is cut between characters, never inside one.
    while (length > 0 && length < converted.size() && (static_cast<unsigned char>(converted[length]) & 0xC0) == 0x80) {
        --length;
    }
    std::memcpy(buffer, converted.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
