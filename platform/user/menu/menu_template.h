// Menu resources (RT_MENU) read into a tree of items: the normal format
// (version 0, flags with MF_POPUP and MF_END) and the extended one (version 1).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gdisuite::user {

struct MenuTemplateItem {
    UINT type = MFT_STRING;
    UINT state = 0;
    UINT id = 0;
    std::string text;  // in the A calls' code page (UTF-8)
    bool popup = false;
    std::vector<MenuTemplateItem> children;
};

// The top-level items of the menu, or nothing when the data is malformed.
std::optional<std::vector<MenuTemplateItem>> ParseMenuTemplate(std::span<const std::uint8_t> bytes);

// Builds the menu (CreateMenu) with popups (CreatePopupMenu) for a parsed tree.
HMENU BuildMenu(const std::vector<MenuTemplateItem>& items, bool isPopup);

}  // namespace gdisuite::user
