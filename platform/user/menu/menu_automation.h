// Script access to a frame's menus: a text dump of the bar with the states
// the update handlers give, and choosing an item as a mouse user would.
#pragma once

#include <windows.h>

#include <string>

namespace gdisuite::user {

// Every popup of the bar, each after WM_INITMENUPOPUP, one line per item.
std::string DumpMenuBar(HWND frame);

// Opens popup, chooses item (texts match with or without '&' and the
// "\t..." accelerator part), closes it and posts WM_COMMAND. False with a
// message in error when the popup or item is missing, grayed or disabled.
bool ChooseMenuItem(HWND frame, const std::string& popup, const std::string& item, std::string& error);

}  // namespace gdisuite::user
