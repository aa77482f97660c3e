// CF_TEXT on the USER clipboard, for the controls' copy and paste.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace gdisuite::user {

bool PutClipboardText(HWND owner, std::string_view text);
std::optional<std::string> ClipboardText(HWND owner);

}  // namespace gdisuite::user
