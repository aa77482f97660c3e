/*
 * Reads the executable's path from its /proc link once and keeps it; after a failed read it stays
 * empty.
 */
#include "kernel/process/module_path.h"

#include <filesystem>
#include <system_error>

namespace gdisuite::kernel {

const std::string& ModulePath() {
    static const std::string path = [] {
        std::error_code error;
        auto target = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string() : target.string();
    }();
    return path;
}

}  // namespace gdisuite::kernel
