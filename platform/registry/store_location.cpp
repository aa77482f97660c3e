/*
 * Finds the file behind a path and reads it with a size bound. LocateStore walks a chain of
 * symbolic links and returns a StoreLocation, which MayRead, MayWrite and ReadStore then take, so
 * it has to run first. That result is a snapshot: ReadStore opens the path anew and checks type
 * and size again on the open descriptor. Failures come back as errno values in the results, not as
 * exceptions.
 */
#include "registry/store_location.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>

namespace gdisuite::registry {
namespace {

// As many links as the kernel itself follows before it says ELOOP.
constexpr int kMaxLinks = 40;

// A relative target counts from the link's own folder, not the working directory: "/a/b/reg"
// pointing to "../c" gives "/a/b/../c".
std::optional<std::string> link_target(const std::string& link) {
    std::string target(PATH_MAX, '\0');
    ssize_t n = readlink(link.c_str(), target.data(), target.size());
    // readlink cuts a long target without an error, so a completely filled buffer is taken as too
    // long.
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(n));
    if (target.empty() || target.front() == '/') return target;
    std::string folder = FolderOf(link);
    return folder == "/" ? "/" + target : folder + '/' + target;
}

// Closes its descriptor on whichever return leaves ReadStore; a copy would close the same number
// twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    // "a/b" gives "a", "/a" gives "/", and a bare "a" gives ".".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

StoreLocation LocateStore(const std::string& path) {
    StoreLocation where;
    where.file = path;
    // A chain of 40 links still resolves, because the round with links == 40 looks at its end; a
    // 41st link ends in ELOOP.
    for (int links = 0; links <= kMaxLinks; ++links) {
        // lstat describes the link itself, where stat would follow it unseen. A dangling link ends
        // as missing, with `file` naming the absent target.
        if (lstat(where.file.c_str(), &where.info) != 0) {
            where.kind = errno == ENOENT ? StoreLocation::Kind::missing : StoreLocation::Kind::unreachable;
            where.error = errno;
            return where;
        }
        if (!S_ISLNK(where.info.st_mode)) {
            where.kind = S_ISREG(where.info.st_mode) ? StoreLocation::Kind::regular : StoreLocation::Kind::not_regular;
            return where;
        }
        auto target = link_target(where.file);
        if (!target) {
            where.kind = StoreLocation::Kind::unreachable;
            where.error = errno ? errno : ENAMETOOLONG;
            return where;
        }
        where.file = *target;
    }
    where.kind = StoreLocation::Kind::unreachable;
    where.error = ELOOP;
    return where;
}

bool MayRead(const StoreLocation& where) {
    return access(where.file.c_str(), R_OK) == 0 && (where.info.st_mode & S_IRUSR);
}

bool MayWrite(const StoreLocation& where) {
    // A folder that does not exist yet is no obstacle; other failures are.
    if (access(FolderOf(where.file).c_str(), W_OK | X_OK) != 0 && errno != ENOENT) return false;
    if (where.kind == StoreLocation::Kind::missing) return true;
    return access(where.file.c_str(), W_OK) == 0 && (where.info.st_mode & S_IWUSR);
}

StoreText ReadStore(const StoreLocation& where) {
    // O_NONBLOCK: should a FIFO take the file's place after the look, opening it does not wait for a writer.
    Descriptor fd(open(where.file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) return {std::nullopt, errno};
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) return {std::nullopt, errno};
    if (!S_ISREG(info.st_mode)) return {std::nullopt, EINVAL};
    if (static_cast<unsigned long long>(info.st_size) > kMaxStoreSize) return {std::nullopt, EFBIG};
    std::string text;
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // One byte more than the size, to see a file that grew since: it is read to the bound, no further.
    for (;;) {
        // A file of 100 bytes fills the buffer in one go, so it grows to 65636 and the next read
        // returns 0, which proves the end.
        if (done == text.size()) {
            if (text.size() >= kMaxStoreSize + 1) return {std::nullopt, EFBIG};
            text.resize(std::min(kMaxStoreSize + 1, text.size() + 65536));
        }
        ssize_t n = ::read(fd.get(), text.data() + done, text.size() - done);
        if (n < 0) {
            // A signal came before any data; `done` is unchanged, so the read is simply repeated.
            if (errno == EINTR) continue;
            return {std::nullopt, errno};
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > kMaxStoreSize) return {std::nullopt, EFBIG};
    text.resize(done);
    return {std::move(text), 0};
}

}  // namespace gdisuite::registry
