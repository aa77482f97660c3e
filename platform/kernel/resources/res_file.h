// The .res file format: a sequence of resource headers, each followed by its data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gdisuite::kernel {

// A resource type or name: an ordinal, or a string (as stored, UTF-16).
struct ResourceId {
    std::uint16_t ordinal = 0;
    std::u16string name;  // empty for an ordinal

    bool is_ordinal() const { return name.empty(); }
};

struct ResourceEntry {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    std::uint16_t memory_flags = 0;
    std::span<const std::uint8_t> data;  // points into the .res image
};

// Parses a whole .res image; the empty leading entry is dropped. Nothing when
// the bytes are not a well-formed .res file.
std::optional<std::vector<ResourceEntry>> ParseResFile(std::span<const std::uint8_t> res);

}  // namespace gdisuite::kernel
