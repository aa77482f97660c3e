// File name patterns with "*" and "?", matched as the platform's file search does.
#pragma once

#include <string_view>

namespace gdisuite::kernel {

// Case-insensitive; "*.*" matches every name, dotted or not.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace gdisuite::kernel
