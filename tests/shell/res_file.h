// Reads a compiled resource file (.res) as the build makes it for each
// program, and the formats inside it that the shell's resources use: string
// tables, dialog templates, menus, accelerator tables and version blocks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shell_test {

using Bytes = std::vector<std::uint8_t>;

struct Resource {
    std::uint16_t type = 0;  // numeric types only; the shell uses no named ones
    std::uint16_t id = 0;
    std::uint16_t language = 0;
    Bytes data;
};

class ResFile {
public:
    // Throws std::runtime_error when the file cannot be read or is malformed.
    static ResFile Load(const std::filesystem::path& path);

    const Resource* find(std::uint16_t type, std::uint16_t id) const;
    const std::vector<Resource>& resources() const { return m_resources; }

    // Every string of every string table, by id.
    std::map<unsigned, std::string> strings() const;

private:
    std::vector<Resource> m_resources;
};

struct DialogItem {
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    int id = 0;
    unsigned classAtom = 0;  // 0x80 button, 0x82 static ...
    std::string text;
    unsigned textOrdinal = 0;  // an icon's resource id
};

struct Dialog {
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int pointSize = 0;
    std::string font;
    std::vector<DialogItem> items;
};
Dialog ParseDialog(const Bytes& data);

struct MenuEntry {
    std::string text;  // empty with id 0: a separator
    unsigned id = 0;
    unsigned flags = 0;
    std::vector<MenuEntry> items;  // a popup's items
};
std::vector<MenuEntry> ParseMenu(const Bytes& data);

struct Accelerator {
    unsigned flags = 0;  // FVIRTKEY 1, FSHIFT 4, FCONTROL 8, FALT 0x10
    unsigned key = 0;
    unsigned command = 0;
};
std::vector<Accelerator> ParseAccelerators(const Bytes& data);

struct VersionBlock {
    std::uint32_t fixed[13] = {};  // VS_FIXEDFILEINFO as 13 DWORDs
    std::string stringBlockName;
    std::vector<std::pair<std::string, std::string>> strings;  // in order
    std::vector<std::uint16_t> translation;
};
VersionBlock ParseVersion(const Bytes& data);

}  // namespace shell_test
