// Where the per-user registry file lives.
#pragma once

#include <string>

namespace gdisuite::registry {

// $GDISUITE_REGISTRY, else $XDG_CONFIG_HOME/gdisuite/registry.reg, else
// ~/.config/gdisuite/registry.reg. Read each time, so tests can redirect it.
std::string RegistryFilePath();

}  // namespace gdisuite::registry
