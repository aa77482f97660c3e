// Where the registry file really lies, and reading it without surprises.
//
// A symbolic link is followed to its end, so the file is replaced in the
// target's folder and the link stays. Anything that is not a regular file
// (a folder, a FIFO, a device) is never opened, and a regular file is opened
// without blocking and read only up to a bound.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>

namespace gdisuite::registry {

// A registry file larger than this is not read: the store is a small text file.
inline constexpr std::size_t kMaxStoreSize = std::size_t{64} * 1024 * 1024;

struct StoreLocation {
    enum class Kind { missing, regular, not_regular, unreachable };
    Kind kind = Kind::missing;
    std::string file;     // the end of any chain of links (the path itself when it is none)
    struct stat info {};  // of `file`, when it exists
    int error = 0;        // errno, when unreachable (a loop of links, a folder that denies access)
};

StoreLocation LocateStore(const std::string& path);

std::string FolderOf(const std::string& path);

// The file's permission bits are honoured even for the superuser, so that a
// user who takes write permission away keeps the file as it is.
bool MayRead(const StoreLocation& where);
bool MayWrite(const StoreLocation& where);

struct StoreText {
    std::optional<std::string> text;  // nothing on failure
    int error = 0;                    // errno of the failure; EFBIG above kMaxStoreSize
};

// The whole file, when it is still the regular file `where` saw and not larger
// than kMaxStoreSize.
StoreText ReadStore(const StoreLocation& where);

}  // namespace gdisuite::registry
