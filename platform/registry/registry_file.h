// The registry file shared by every process of the user.
//
// Reads take a shared lock and re-read the file when it changed. Every write
// is a read-modify-write of the whole file under an exclusive lock (flock on a
// lock file beside it), written to a temporary file in the same folder and
// renamed into place: concurrent processes never lose each other's keys and a
// crash never leaves a torn file. A file that cannot be parsed is kept aside
// as "<name>.bad-<unix time>" before a fresh one is written.
//
// The file is the end of any symbolic links the path names. A path that is
// not a regular file, a file that cannot be read or is larger than
// kMaxStoreSize is neither read nor replaced: the process runs without saved
// settings. A file without write permission is read and kept as it is.
// Standard error says each of these once.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

#include "registry/registry_data.h"

namespace gdisuite::registry {

class RegistryFile {
public:
    // The current contents (re-read when the file changed since the last look).
    const RegistryData& read();

    // Applies `change` to the freshest contents and writes them back when it
    // returns true (`change` returns false only when it changed nothing).
    // False when the file could not be written.
    bool modify(const std::function<bool(RegistryData&)>& change);

    // Runs `changes` under one exclusive lock: every modify() inside it works
    // on the contents read once at the start, and the file is written once at
    // the end when anything changed. False when that write failed.
    bool modify_as_one(const std::function<void()>& changes);

private:
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long mtime_ns = 0;
        bool operator==(const Stamp&) const = default;
    };
    enum class Access { read_write, read_only, none };

    static Stamp stamp_from(const struct stat& info);
    static Stamp stamp_of(const std::string& file);
    void load();
    bool may_change();
    bool commit();
    void warn(const std::string& message);

    std::string path_;  // as configured
    std::string file_;  // where it really lies
    std::optional<Stamp> stamp_;
    RegistryData data_;
    Access access_ = Access::read_write;
    bool corrupt_ = false;  // the file on disk could not be parsed
    std::set<std::string> warned_;

    struct Batch {
        bool dirty = false;
    };
    std::optional<Batch> batch_;
};

// The one store of the process, at RegistryFilePath().
RegistryFile& Store();

}  // namespace gdisuite::registry
