// The registry's contents as values: keys by full path, each with its values.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gdisuite::registry {

struct Value {
    std::string name;  // empty: the key's default value
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    bool operator==(const Value&) const = default;
};

struct Key {
    std::string path;           // as first created: "HKEY_CURRENT_USER\Software\Name"
    std::vector<Value> values;  // in the order they were first set
    bool operator==(const Key&) const = default;
};

// Key paths compare without regard to case; every key's parents exist too.
class RegistryData {
public:
    static std::string Fold(std::string_view path);

    const Key* find(std::string_view path) const;
    Key* find(std::string_view path);
    // Creates the key and its missing parents; true when the key itself is new.
    bool create(std::string_view path);
    bool has_subkeys(std::string_view path) const;
    // The names (last component) of the direct subkeys, sorted without regard to case.
    std::vector<std::string> subkeys(std::string_view path) const;
    bool erase(std::string_view path);

    const std::map<std::string, Key>& keys() const { return keys_; }
    bool operator==(const RegistryData&) const = default;

private:
    std::map<std::string, Key> keys_;  // by folded path, so parents come before children
};

const Value* FindValue(const Key& key, std::string_view name);
// Sets or replaces a value; a new one goes last.
void SetValue(Key& key, Value value);
bool EraseValue(Key& key, std::string_view name);

}  // namespace gdisuite::registry
