// The version resource (RT_VERSION) read into plain values.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace gdisuite::kernel {

struct VersionNumber {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t build = 0;
    std::uint16_t revision = 0;

    std::string to_string() const;  // "1.0.0.1"
    bool operator==(const VersionNumber&) const = default;
};

struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t code_page = 0;
    bool operator==(const VersionTranslation&) const = default;
};

struct VersionInfo {
    VersionNumber file_version;
    VersionNumber product_version;
    std::uint32_t file_flags_mask = 0;
    std::uint32_t file_flags = 0;
    std::uint32_t file_os = 0;
    std::uint32_t file_type = 0;
    std::uint32_t file_subtype = 0;
    std::string string_block;                                  // the StringTable's key, such as "040904B0"
    std::vector<std::pair<std::string, std::string>> strings;  // in order, UTF-8, no terminators
    std::vector<VersionTranslation> translations;

    // The value of a string key, or nothing.
    std::optional<std::string> string(const std::string& key) const;
};

// Parses the bytes of a VS_VERSIONINFO block; nothing when they are malformed.
std::optional<VersionInfo> ParseVersionInfo(std::span<const std::uint8_t> data);

// Version resource 1 of `module` (null: the program's, then the others).
std::optional<VersionInfo> LoadVersionInfo(HMODULE module);

}  // namespace gdisuite::kernel
