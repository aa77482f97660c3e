/*
 * Picks the registry file's path from the environment, without checking that it exists; a variable
 * set to an empty string counts as unset.
 */
#include "registry/store_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace gdisuite::registry {
namespace {

std::string home_directory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Reached when HOME is no help; getpwuid returns null for a user without an entry.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/tmp";
}

}  // namespace

std::string RegistryFilePath() {
    if (const char* path = std::getenv("GDISUITE_REGISTRY"); path && *path) return path;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return std::string(config) + "/gdisuite/registry.reg";
    }
    return home_directory() + "/.config/gdisuite/registry.reg";
}

}  // namespace gdisuite::registry
