/*
 * Keeps an in-memory copy of the registry in step with its text file. Outside a batch, read() and
 * modify() first try for a lock and then call load(), which parses the file again only when its
 * path or stamp differs. load() also sets the access and corrupt flags that may_change() and
 * commit() go by. commit() writes the whole copy back and must run under the exclusive lock. A
 * batch loads once, lets nested calls work on the copy directly, and commits at the end if
 * something changed.
 */
#include "registry/registry_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "registry/regedit4_format.h"
#include "registry/store_location.h"
#include "registry/store_path.h"

namespace gdisuite::registry {
namespace {

// flock on "<file>.lock": held for the life of the object.
class FileLock {
public:
    // Blocks until the lock is granted, as callers pass no LOCK_NB. The lock sits on a separate
    // file because the store is replaced by rename: a lock on the old inode would not stop a
    // process that opens the new one. O_CLOEXEC keeps an executed program from inheriting the
    // descriptor and holding the lock on.
    FileLock(const std::string& file, int operation, bool create) {
        int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (create ? O_CREAT : 0);
        fd_ = open((file + ".lock").c_str(), flags, 0600);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        while (flock(fd_, operation) != 0) {
            if (errno != EINTR) {
                error_ = errno;
                close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0) close(fd_);  // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// write() may take only part of the text, so the loop drops what was written and goes on. On
// failure errno is left for replace_file() to report.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable. Failures are ignored, because the new file is already in place
// by then.
void sync_folder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes `text` to a temporary file beside `file` and renames it into place,
// keeping the permission bits of the file it replaces. 0 or the errno.
int replace_file(const std::string& file, std::string_view text) {
    // mkstemp fills in the X's within this string. The file must lie in the store's folder, since
    // rename() cannot cross file systems.
    std::string temporary = file + ".tmp-XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) return errno;
    struct stat old {};
    if (stat(file.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
    // The data must reach the disk before the rename, or a crash could leave the store's name on
    // an incomplete file. errno is taken here, before close() can overwrite it.
    int error = write_all(fd, text) && fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    sync_folder(FolderOf(file));
    return 0;
}

// "<path>.bad-<unix time>", with a counter when that name is taken.
std::string aside_name(const std::string& path) {
    std::string base = path + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    // If "store.bad-1000" is taken, "store.bad-1000-1" is tried next, so an earlier copy is not
    // overwritten.
    for (int n = 1; access(name.c_str(), F_OK) == 0; ++n) name = base + '-' + std::to_string(n);
    return name;
}

// Only a regular file, or none yet, can be the store.
bool may_hold_store(const StoreLocation& where) {
    return where.kind == StoreLocation::Kind::regular || where.kind == StoreLocation::Kind::missing;
}

constexpr const char* kWithoutSettings = "; running without saved settings";

}  // namespace

// The time is joined into nanoseconds: 2 s and 5 ns become 2000000005. Device and inode are
// included because a replaced file can match the old one in size and time.
RegistryFile::Stamp RegistryFile::stamp_from(const struct stat& info) {
    return {true, info.st_dev, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

RegistryFile::Stamp RegistryFile::stamp_of(const std::string& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 ? stamp_from(info) : Stamp{};
}

void RegistryFile::warn(const std::string& message) {
    // The whole message is the key, so the same trouble with another path or error text is still
    // printed.
    if (warned_.insert(message).second) std::fprintf(stderr, "gdisuite: %s\n", message.c_str());
}

void RegistryFile::load() {
    std::string path = RegistryFilePath();
    StoreLocation where = LocateStore(path);
    bool exists = where.kind == StoreLocation::Kind::regular || where.kind == StoreLocation::Kind::not_regular;
    Stamp stamp = exists ? stamp_from(where.info) : Stamp{};
    // An unset stamp, as on the first load or after a failed write, always forces a reload. Past
    // this line data_ is replaced, and pointers obtained from it earlier are no longer valid.
    if (path == path_ && where.file == file_ && stamp_ && *stamp_ == stamp) return;
    path_ = path;
    file_ = where.file;
    stamp_ = stamp;
    data_ = {};
    corrupt_ = false;
    // Access stays none unless a case below grants it, so each early return after a warning leaves
    // an empty store that refuses changes. A missing file is writable: the first commit creates
    // it.
    access_ = Access::none;
    switch (where.kind) {
        case StoreLocation::Kind::missing:
            access_ = Access::read_write;
            return;
        case StoreLocation::Kind::not_regular:
            warn("the registry path " + path + " is not a regular file" + kWithoutSettings);
            return;
        case StoreLocation::Kind::unreachable:
            warn("cannot reach the registry file " + path + ": " + std::strerror(where.error) + kWithoutSettings);
            return;
        case StoreLocation::Kind::regular:
            break;
    }
    if (static_cast<unsigned long long>(where.info.st_size) > kMaxStoreSize) {
        warn("the registry file " + path + " is larger than 64 MB" + kWithoutSettings);
        return;
    }
    StoreText read = MayRead(where) ? ReadStore(where) : StoreText{std::nullopt, EACCES};
    if (!read.text) {
        warn("cannot read the registry file " + path + ": " + std::strerror(read.error) + kWithoutSettings);
        return;
    }
    access_ = MayWrite(where) ? Access::read_write : Access::read_only;
    // An empty file is an empty store, not a corrupt one, so it is not set aside.
    if (read.text->empty()) return;
    if (auto parsed = ParseRegedit4(*read.text)) {
        data_ = std::move(*parsed);
    } else {
        corrupt_ = true;
    }
}

const RegistryData& RegistryFile::read() {
    // Returns the batch's copy with its unsaved changes; taking a shared lock here through a
    // second descriptor would wait on the batch's own exclusive lock.
    if (batch_) return data_;  // the lock is held already
    StoreLocation where = LocateStore(RegistryFilePath());
    // Without a lock file nobody writes yet; a rename never shows a torn file anyway.
    std::optional<FileLock> lock;
    if (where.kind == StoreLocation::Kind::regular) lock.emplace(where.file, LOCK_SH, false);
    load();
    return data_;
}

bool RegistryFile::may_change() {
    // Access none prints nothing here, since load() has already given the reason.
    if (access_ == Access::read_only) warn("the registry file " + path_ + " is read-only; settings are not saved");
    return access_ == Access::read_write;
}

bool RegistryFile::commit() {
    if (corrupt_) {
        std::string aside = aside_name(file_);
        if (rename(file_.c_str(), aside.c_str()) == 0) {
            warn("the registry file " + path_ + " could not be read; it was kept as " + aside +
                 " and a fresh one was started");
        }
    }
    if (int error = replace_file(file_, FormatRegedit4(data_)); error != 0) {
        warn("cannot write the registry file " + path_ + ": " + std::strerror(error) + "; settings are not saved");
        // data_ holds a change the file does not; without a stamp the next load() drops it.
        stamp_.reset();  // the next look reads what the file really holds
        return false;
    }
    corrupt_ = false;
    // Stamps our own write, so the next load() does not parse it again.
    stamp_ = stamp_of(file_);
    return true;
}

namespace {

// Takes the exclusive lock for a change; false (and why, when there is a reason
// beyond the path's kind) when the store cannot take one.
bool lock_for_change(const StoreLocation& where, std::optional<FileLock>& lock, int& error) {
    // `error` stays 0 for refusals made here, as load() and may_change() explain those; only a
    // failed lock sets it.
    if (!may_hold_store(where)) return false;
    // A file that will not be replaced gets no lock file beside it either.
    if (where.kind == StoreLocation::Kind::regular &&
        (!MayRead(where) || !MayWrite(where) || static_cast<unsigned long long>(where.info.st_size) > kMaxStoreSize)) {
        return false;
    }
    std::error_code ignored;
    // The error can be ignored: if the folder is still missing, opening the lock file fails and
    // supplies the errno.
    std::filesystem::create_directories(FolderOf(where.file), ignored);
    lock.emplace(where.file, LOCK_EX, true);
    if (lock->held()) return true;
    error = lock->error();
    lock.reset();
    return false;
}

}  // namespace

bool RegistryFile::modify(const std::function<bool(RegistryData&)>& change) {
    if (batch_) {
        if (!may_change()) return false;
        // True tells the caller that the change was accepted; the write comes with the end of the
        // batch, whose result reports it.
        if (change(data_)) batch_->dirty = true;
        return true;
    }
    int error = 0;
    std::optional<FileLock> lock;
    bool locked = lock_for_change(LocateStore(RegistryFilePath()), lock, error);
    // Must follow the locking, so that the change applies to contents no other writer can replace
    // meanwhile. It also runs without the lock, to bring access_ and path_ up to date for the
    // warnings below.
    load();
    if (!locked && error != 0) {
        warn("cannot write the registry file " + path_ + ": " + std::strerror(error) + "; settings are not saved");
        return false;
    }
    if (!may_change() || !locked) return false;
    // Nothing changed counts as success and leaves the file alone.
    if (!change(data_)) return true;
    return commit();
}

bool RegistryFile::modify_as_one(const std::function<void()>& changes) {
    // A nested call joins the outer batch, which does the only write.
    if (batch_) {
        changes();
        return true;
    }
    int error = 0;
    std::optional<FileLock> lock;
    if (!lock_for_change(LocateStore(RegistryFilePath()), lock, error)) {
        changes();  // each change fails on its own and says why once
        return false;
    }
    load();
    batch_ = Batch{};
    // Closes the batch even when `changes` throws; otherwise later reads would keep returning the
    // copy without looking at the file.
    struct EndBatch {
        std::optional<Batch>& batch;
        ~EndBatch() { batch.reset(); }
    } end{batch_};
    changes();
    // Copied out first, because the flag goes away with the batch.
    bool dirty = batch_->dirty;
    batch_.reset();
    return !dirty || commit();
}

RegistryFile& Store() {
    static RegistryFile store;
    return store;
}

}  // namespace gdisuite::registry
