/*
 * Keeps the registered modules and their parsed entries in one list, and hands out HRSRC values
 * that are packed positions in that list, not pointers. Registration appends an image's entries to
 * its module's slot, a search encodes the position of the first match, and ResolveResource checks
 * and decodes that position again. Modules and entries may therefore be appended but not reordered
 * or removed, or handles already given out would name other resources.
 */
#include "kernel/resources/resource_store.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/handle_table.h"
#include "kernel/resource_module.h"

namespace gdisuite::kernel {
namespace {

struct Module {
    HMODULE handle = nullptr;
    std::vector<ResourceEntry> entries;
};

// Modules in registration order; the index is part of every HRSRC.
std::vector<Module>& modules() {
    // Built on the first call, so registrations from static initialisers in other source files
    // work in whatever order those run.
    static std::vector<Module> instance;
    return instance;
}

// HRSRC layout: the kind tag in the top byte (top nibble with 32-bit pointers),
// the module's index, then the entry's index + 1.
constexpr bool kWide = sizeof(std::uintptr_t) >= 8;
// With 64-bit pointers the tag takes bits 56 to 63, the module 32 to 55 and the entry 0 to 31.
// With 32-bit pointers these are bits 28 to 31, 20 to 27 and 0 to 19.
constexpr unsigned kTagShift = kWide ? 56 : 28;
constexpr unsigned kModuleShift = kWide ? 32 : 20;
constexpr std::uint64_t kTagMask = kWide ? 0xFF : 0xF;
constexpr std::uint64_t kModuleMask = kWide ? 0xFFFFFF : 0xFF;
constexpr std::uint64_t kEntryMask = (std::uint64_t{1} << kModuleShift) - 1;
constexpr std::uint64_t kResourceTag = static_cast<std::uint64_t>(HandleKind::Resource) << kTagShift;

// Entry 4 of module 1 becomes the tag plus 0x100000005 with 64-bit pointers. The added 1 leaves 0
// in the entry field to mean no entry. Nothing is masked here, so both indexes must fit their
// fields.
HRSRC encode(std::size_t module_index, std::size_t entry_index) {
    std::uint64_t bits = kResourceTag | (std::uint64_t{module_index} << kModuleShift) | (entry_index + 1);
    return reinterpret_cast<HRSRC>(static_cast<std::uintptr_t>(bits));
}

char16_t upper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

// How a caller names a type or a resource: an ordinal, "#123", or a name.
bool matches(const ResourceId& id, LPCSTR wanted) {
    // This test must come first: an ordinal is a small number in place of a pointer, and reading
    // wanted[0] through it would crash.
    if (IS_INTRESOURCE(wanted)) {
        return id.is_ordinal() && id.ordinal == static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(wanted));
    }
    if (wanted[0] == '#') {
        char* end = nullptr;
        unsigned long value = std::strtoul(wanted + 1, &end, 10);
        // The number must reach the end of the string: "#12" matches ordinal 12, while "#12x"
        // matches nothing.
        return *end == '\0' && id.is_ordinal() && value == id.ordinal;
    }
    if (id.is_ordinal()) return false;
    std::size_t i = 0;
    for (; wanted[i] != '\0'; ++i) {
        if (i >= id.name.size()) return false;
        if (upper(id.name[i]) != upper(static_cast<unsigned char>(wanted[i]))) return false;
    }
    // The stored name must end here too, so "MENU" does not match "MENU2".
    return i == id.name.size();
}

// The first match in stored order wins, which for language 0 means whichever language comes first.
// type_seen is set but not cleared, so it gathers over all modules searched and later picks the
// error code.
HRSRC find_in(std::size_t module_index, LPCSTR type, LPCSTR name, WORD language, bool& type_seen) {
    const auto& entries = modules()[module_index].entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ResourceEntry& entry = entries[i];
        if (!matches(entry.type, type)) continue;
        type_seen = true;
        if (matches(entry.name, name) && (language == 0 || entry.language == language)) return encode(module_index, i);
    }
    return nullptr;
}

// Finds the module's slot or appends an empty one; existing slots keep their index, which issued
// handles contain.
std::size_t module_slot(HMODULE handle) {
    auto& list = modules();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].handle == handle) return i;
    }
    list.push_back(Module{handle, {}});
    return list.size() - 1;
}

}  // namespace

HMODULE ProgramModule() {
    // The classic image base: a module handle that is no pointer of ours.
    return reinterpret_cast<HMODULE>(std::uintptr_t{0x00400000});
}

HMODULE FrameworkResourceModule() {
    return reinterpret_cast<HMODULE>(std::uintptr_t{0x10000000});
}

void RegisterResourceModule(HMODULE module, std::span<const std::uint8_t> res) {
    auto entries = ParseResFile(res);
    // The image is parsed in full before the list is touched, so a damaged one adds neither
    // entries nor a slot for its module.
    if (!entries) {
        std::fprintf(stderr, "gdisuite: an embedded resource image is damaged and was ignored\n");
        return;
    }
    auto& target = modules()[module_slot(module)].entries;
    // Appending keeps the indexes in earlier handles valid but may move the entries in memory, so
    // images have to be registered before anyone keeps a pointer to an entry.
    target.insert(target.end(), entries->begin(), entries->end());
}

HRSRC FindResourceHandle(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
    if (type == nullptr || name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto& list = modules();
    bool type_seen = false;
    bool module_seen = false;
    auto search = [&](auto&& wanted_module) -> HRSRC {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!wanted_module(list[i].handle)) continue;
            module_seen = true;
            if (HRSRC found = find_in(i, type, name, language, type_seen)) return found;
        }
        return nullptr;
    };
    HRSRC found = nullptr;
    if (module != nullptr) {
        found = search([&](HMODULE m) { return m == module; });
        // These two handles count as valid even when no image was registered for them, so the
        // caller gets a missing type rather than an invalid handle.
        module_seen = module_seen || module == ProgramModule() || module == FrameworkResourceModule();
    } else {
        found = search([](HMODULE m) { return m == ProgramModule(); });
        if (!found) found = search([](HMODULE m) { return m != ProgramModule(); });
        module_seen = true;
    }
    if (found) return found;
    // The error names the first step that failed: module, then type, then name. A name that exists
    // only in another language also reports the name as not found.
    SetLastError(!module_seen ? ERROR_INVALID_HANDLE
                 : type_seen  ? ERROR_RESOURCE_NAME_NOT_FOUND
                              : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

std::optional<FoundResource> ResolveResource(HMODULE module, HRSRC resource) {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(resource));
    // Rejects handles whose tag is of another kind before their bits are taken for indexes.
    if ((bits & (kTagMask << kTagShift)) != kResourceTag) return std::nullopt;
    std::size_t module_index = (bits >> kModuleShift) & kModuleMask;
    std::size_t entry_index = (bits & kEntryMask);
    auto& list = modules();
    // The entry field counts from 1, so a value equal to the size is still the last entry.
    if (module_index >= list.size() || entry_index == 0 || entry_index > list[module_index].entries.size()) {
        return std::nullopt;
    }
    // A null module stands for any; otherwise the HRSRC must come from it.
    if (module != nullptr && list[module_index].handle != module) return std::nullopt;
    return FoundResource{list[module_index].handle, &list[module_index].entries[entry_index - 1]};
}

}  // namespace gdisuite::kernel
