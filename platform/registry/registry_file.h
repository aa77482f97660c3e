// The registry file shared by every process of the user.
//
// Reads take a shared lock and re-read the file when it changed. Every write
// is a read-modify-write of the whole file under an exclusive lock (flock on a
// lock file beside it), written to a temporary file in the same folder and
// renamed into place: concurrent processes never lose each other's keys and a
// crash never leaves a torn file. A file that cannot be parsed is kept aside
// as "<name>.bad-<unix time>" before a fresh one is written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

#include "registry/registry_data.h"

namespace gdisuite::registry {

class RegistryFile {
public:
    // The current contents (re-read when the file changed since the last look).
    const RegistryData& read();

    // Applies `change` to the freshest contents and writes them back when it
    // returns true. False when the file could not be written.
    bool modify(const std::function<bool(RegistryData&)>& change);

private:
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long mtime_ns = 0;
        bool operator==(const Stamp&) const = default;
    };

    static Stamp stamp_of(const std::string& path);
    void load(const std::string& path);
    bool write(const std::string& path, const RegistryData& data);

    std::string path_;
    std::optional<Stamp> stamp_;
    RegistryData data_;
    bool corrupt_ = false;  // the file on disk could not be parsed
    bool warned_ = false;
};

// The one store of the process, at RegistryFilePath().
RegistryFile& Store();

}  // namespace gdisuite::registry
