// Dialog templates (DLGTEMPLATE and DLGTEMPLATEEX) read into plain values.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace gdisuite::user {

// A menu, class or title field: absent, an ordinal (0xFFFF + WORD) or a string.
using NameOrOrdinal = std::variant<std::monostate, WORD, std::string>;

struct DialogFont {
    int pointSize = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    int charset = DEFAULT_CHARSET;
    std::string face;
};

struct DialogItemTemplate {
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    int id = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal title;
    std::vector<std::byte> creationData;
};

struct DialogTemplate {
    bool extended = false;
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::string title;
    std::optional<DialogFont> font;
    std::vector<DialogItemTemplate> items;
};

// Reads a template; nothing when the bytes end early or a field is malformed.
std::optional<DialogTemplate> ParseDialogTemplate(std::span<const std::byte> bytes);

// The class name that a predefined class atom of an item stands for (0x0080 Button ...), or nullptr.
const char* PredefinedClassName(WORD atom);

}  // namespace gdisuite::user
