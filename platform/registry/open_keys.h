// Key handles: the predefined roots and the keys that callers opened.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace gdisuite::registry {

// The full path of the key behind a handle ("HKEY_CURRENT_USER\Software"), or
// nothing for a handle that is not open.
std::optional<std::string> KeyPath(HKEY key);

HKEY OpenKeyHandle(std::string path);
bool CloseKeyHandle(HKEY key);
bool IsPredefinedKey(HKEY key);

// base + "\" + sub, or nothing when sub is not a valid relative path
// (it may not start with "\" nor hold an empty component).
std::optional<std::string> JoinKeyPath(const std::string& base, LPCSTR sub);

}  // namespace gdisuite::registry
