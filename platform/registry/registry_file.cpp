#include "registry/registry_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "registry/regedit4_format.h"
#include "registry/store_path.h"

namespace gdisuite::registry {
namespace {

// flock on "<file>.lock": held for the life of the object.
class FileLock {
public:
    FileLock(const std::string& path, int operation) {
        fd_ = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        while (flock(fd_, operation) != 0) {
            if (errno != EINTR) {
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

private:
    int fd_ = -1;
};

std::optional<std::string> read_whole(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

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

void sync_folder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::string folder_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// "<path>.bad-<unix time>", with a counter when that name is taken.
std::string aside_name(const std::string& path) {
    std::string base = path + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    for (int n = 1; access(name.c_str(), F_OK) == 0; ++n) name = base + '-' + std::to_string(n);
    return name;
}

}  // namespace

RegistryFile::Stamp RegistryFile::stamp_of(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return {};
    return {true, info.st_dev, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

void RegistryFile::load(const std::string& path) {
    Stamp stamp = stamp_of(path);
    if (path == path_ && stamp_ && *stamp_ == stamp) return;
    path_ = path;
    stamp_ = stamp;
    data_ = {};
    corrupt_ = false;
    if (!stamp.exists) return;
    auto text = read_whole(path);
    if (!text || text->empty()) return;
    if (auto parsed = ParseRegedit4(*text)) {
        data_ = std::move(*parsed);
    } else {
        corrupt_ = true;
    }
}

const RegistryData& RegistryFile::read() {
    std::string path = RegistryFilePath();
    FileLock lock(path, LOCK_SH);  // without a folder there is no file either: read unlocked
    load(path);
    return data_;
}

bool RegistryFile::write(const std::string& path, const RegistryData& data) {
    std::string folder = folder_of(path);
    std::string temporary = path + ".tmp-XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = write_all(fd, FormatRegedit4(data)) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    sync_folder(folder);
    return true;
}

bool RegistryFile::modify(const std::function<bool(RegistryData&)>& change) {
    std::string path = RegistryFilePath();
    std::error_code error;
    std::filesystem::create_directories(folder_of(path), error);
    FileLock lock(path, LOCK_EX);
    if (!lock.held()) return false;
    load(path);
    RegistryData changed = data_;
    if (!change(changed)) return true;
    if (corrupt_) {
        std::string aside = aside_name(path);
        if (rename(path.c_str(), aside.c_str()) == 0 && !warned_) {
            std::fprintf(
                stderr,
                "gdisuite: the registry file %s could not be read; it was kept as %s and a fresh one was started\n",
                path.c_str(), aside.c_str());
            warned_ = true;
        }
    }
    if (!write(path, changed)) return false;
    data_ = std::move(changed);
    corrupt_ = false;
    stamp_ = stamp_of(path);
    return true;
}

RegistryFile& Store() {
    static RegistryFile store;
    return store;
}

}  // namespace gdisuite::registry
