/*
 * Keeps the paths behind registry handles and works out the paths of subkeys. Opened keys live in
 * one table shared by the functions here, from OpenKeyHandle until CloseKeyHandle; the predefined
 * roots are constants listed apart from it. KeyPath therefore looks among the roots first and then
 * in the table. JoinKeyPath only builds text and opens nothing.
 */
#include "registry/open_keys.h"

#include <winreg.h>

#include <array>
#include <utility>

#include "kernel/handle_table.h"

namespace gdisuite::registry {
namespace {

struct OpenKey {
    std::string path;
};

kernel::HandleTable<OpenKey>& open_keys() {
    static kernel::HandleTable<OpenKey> table{kernel::HandleKind::RegistryKey};
    return table;
}

const std::array<std::pair<HKEY, const char*>, 4> kRoots = {{
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
    {HKEY_USERS, "HKEY_USERS"},
}};

}  // namespace

bool IsPredefinedKey(HKEY key) {
    for (const auto& [root, name] : kRoots) {
        if (root == key) return true;
    }
    return false;
}

std::optional<std::string> KeyPath(HKEY key) {
    for (const auto& [root, name] : kRoots) {
        if (root == key) return std::string(name);
    }
    // The path is returned by copy, so it outlasts the handle.
    if (OpenKey* open = open_keys().find(key)) return open->path;
    return std::nullopt;
}

HKEY OpenKeyHandle(std::string path) {
    return static_cast<HKEY>(open_keys().insert(OpenKey{std::move(path)}));
}

bool CloseKeyHandle(HKEY key) {
    return open_keys().erase(key);
}

std::optional<std::string> JoinKeyPath(const std::string& base, LPCSTR sub) {
    if (sub == nullptr || *sub == '\0') return base;
    std::string relative(sub);
    while (!relative.empty() && relative.back() == '\\') relative.pop_back();  // a trailing separator is allowed
    // A sub made of separators alone ends up empty and is refused, whereas an empty sub above
    // means base itself. One separator at the end of "Software" passes, two between "A" and "B" do
    // not.
    if (relative.empty() || relative.front() == '\\' || relative.find("\\\\") != std::string::npos) return std::nullopt;
    return base + '\\' + relative;
}

}  // namespace gdisuite::registry
