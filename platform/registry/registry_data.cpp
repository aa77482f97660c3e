/*
 * Holds registry keys in one flat sorted map and derives the tree from the paths. The folded path
 * is the map key, while each entry keeps its original spelling, so lookups ignore case and names
 * still read back as written. Subkeys are found as the run of entries that share a prefix ending
 * in a backslash. The value functions work on a single key's list and compare names by the same
 * folding.
 */
#include "registry/registry_data.h"

#include <algorithm>

namespace gdisuite::registry {
namespace {

// Folds A to Z only, whatever the locale, and never changes the length; subkeys() depends on that.
char fold_char(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold_char(x) == fold_char(y); });
}

}  // namespace

std::string RegistryData::Fold(std::string_view path) {
    std::string folded(path);
    std::transform(folded.begin(), folded.end(), folded.begin(), fold_char);
    return folded;
}

const Key* RegistryData::find(std::string_view path) const {
    auto found = keys_.find(Fold(path));
    return found == keys_.end() ? nullptr : &found->second;
}

Key* RegistryData::find(std::string_view path) {
    auto found = keys_.find(Fold(path));
    return found == keys_.end() ? nullptr : &found->second;
}

bool RegistryData::create(std::string_view path) {
    bool created = false;
    // Walks the path one prefix at a time. "HKEY_CURRENT_USER\Software" first gives end = 17 and
    // the root, then npos and the whole path. `created` is overwritten on each pass, so the last
    // one, the key itself, decides the result. Entries that exist keep their spelling and values.
    for (std::size_t end = path.find('\\');; end = path.find('\\', end + 1)) {
        std::string_view prefix = path.substr(0, end);
        auto [it, inserted] = keys_.try_emplace(Fold(prefix), Key{std::string(prefix), {}});
        created = inserted;
        if (end == std::string_view::npos) break;
    }
    return created;
}

bool RegistryData::has_subkeys(std::string_view path) const {
    // The trailing backslash keeps siblings apart: "root\apple" does not start with "root\app\",
    // so it is no subkey of "root\app".
    std::string prefix = Fold(path) + '\\';
    auto next = keys_.lower_bound(prefix);
    return next != keys_.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> RegistryData::subkeys(std::string_view path) const {
    std::string prefix = Fold(path) + '\\';
    std::vector<std::string> names;
    for (auto it = keys_.lower_bound(prefix); it != keys_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
         ++it) {
        // A further backslash marks a deeper descendant, which is skipped. The folded prefix can
        // cut the original path because both have the same length.
        if (it->first.find('\\', prefix.size()) == std::string::npos)
            names.push_back(it->second.path.substr(prefix.size()));
    }
    return names;  // the map's order is the folded order
}

bool RegistryData::erase(std::string_view path) {
    return keys_.erase(Fold(path)) != 0;
}

const Value* FindValue(const Key& key, std::string_view name) {
    for (const Value& value : key.values) {
        if (same_name(value.name, name)) return &value;
    }
    return nullptr;
}

void SetValue(Key& key, Value value) {
    for (Value& existing : key.values) {
        if (same_name(existing.name, value.name)) {
            // The existing entry keeps its place and the spelling of its name, so enumeration
            // order stays stable when a value is replaced.
            existing.type = value.type;
            existing.data = std::move(value.data);
            return;
        }
    }
    key.values.push_back(std::move(value));
}

bool EraseValue(Key& key, std::string_view name) {
    auto before = key.values.size();
    std::erase_if(key.values, [&](const Value& value) { return same_name(value.name, name); });
    return key.values.size() != before;
}

}  // namespace gdisuite::registry
