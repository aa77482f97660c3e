// Paths, folders and whole-file operations: DeleteFile, MoveFile, attributes,
// full path names, the current and the temporary folder.
#include <windows.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kernel/files/open_files.h"
#include "kernel/files/posix_error.h"

namespace gdisuite::kernel {
namespace {

// Copies `text` when it fits; returns its length, or the size needed (with
// the terminator) when it does not, as the platform's path calls do.
DWORD copy_out(const std::string& text, DWORD size, LPSTR buffer) {
    // The `>=` keeps room for the terminator: "/tmp/" with size 5 returns 6 and writes nothing,
    // while size 6 copies it and returns 5.
    if (buffer == nullptr || text.size() >= size) return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

std::string current_directory() {
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE only means the buffer is too small, so it is doubled and tried again. Other
        // failures give an empty string, which GetCurrentDirectoryA takes as the error sign.
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// "/a/./b/../c//d" -> "/a/c/d"; a trailing slash is kept.
std::string normalize(const std::string& absolute) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= absolute.size()) {
        std::size_t end = absolute.find('/', start);
        if (end == std::string::npos) end = absolute.size();
        std::string part = absolute.substr(start, end - start);
        if (part == "..") {
            // At the root there is nothing to drop, so "/../a" becomes "/a".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) result += '/' + part;
    // Returning here keeps "/" from gaining a second slash and keeps an empty input away from
    // back().
    if (result.empty()) return "/";
    if (absolute.back() == '/') result += '/';
    return result;
}

// stat follows symbolic links, so a link has the identity of its target. On failure errno is left
// for the caller.
bool identity_of(LPCSTR name, FileIdentity& identity) {
    struct stat info {};
    if (stat(name, &info) != 0) return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}

// Stands in for rename when the target is on another file system, and handles regular files only.
// The source is removed only once the copy has succeeded, so a failed copy does not cost the
// original.
bool move_across_devices(LPCSTR from, LPCSTR to) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error)) {
        SetLastError(ERROR_NOT_SAME_DEVICE);
        return false;
    }
    std::filesystem::copy_file(from, to, error);
    if (!error) std::filesystem::remove(from, error);
    if (error) {
        SetLastError(ErrorFromErrno(error.value(), to));
        return false;
    }
    return true;
}

}  // namespace
}  // namespace gdisuite::kernel

using namespace gdisuite::kernel;

extern "C" {

BOOL WINAPI DeleteFileA(LPCSTR name) {
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct stat info {};
    // A failed stat is not reported here; unlink below decides, so a dangling link can still be
    // deleted.
    if (stat(name, &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // The check goes by identity, so an open made through another hard link to the file also
        // blocks the deletion.
        if (!DeletionAllowed({info.st_dev, info.st_ino})) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return FALSE;
        }
    }
    if (unlink(name) != 0) {
        SetLastErrorFromErrno(name);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI MoveFileA(LPCSTR from, LPCSTR to) {
    if (from == nullptr || to == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    FileIdentity identity;
    if (!identity_of(from, identity)) {
        SetLastErrorFromErrno(from);
        return FALSE;
    }
    struct stat target {};
    // rename would silently replace an existing file, so the target is checked first. lstat makes
    // a dangling link count as existing too.
    if (lstat(to, &target) == 0) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    if (!DeletionAllowed(identity)) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    if (rename(from, to) == 0) return TRUE;
    // errno must be read straight after rename, before another call can change it.
    if (errno == EXDEV) return move_across_devices(from, to);
    // The source was found above, so a missing name is looked for on the target's side.
    SetLastErrorFromErrno(to);
    return FALSE;
}

DWORD WINAPI GetFileAttributesA(LPCSTR name) {
    struct stat info {};
    if (name == nullptr || stat(name, &info) != 0) {
        if (name == nullptr)
            SetLastError(ERROR_INVALID_PARAMETER);
        else
            SetLastErrorFromErrno(name);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISDIR(info.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    // access asks whether this process may write, which covers more than the mode bits, such as a
    // read-only file system.
    if (access(name, W_OK) != 0) attributes |= FILE_ATTRIBUTE_READONLY;
    const char* base = std::strrchr(name, '/');
    base = base ? base + 1 : name;
    if (base[0] == '.' && std::strcmp(base, ".") != 0 && std::strcmp(base, "..") != 0) {
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    }
    // FILE_ATTRIBUTE_NORMAL is used only when no other attribute is set.
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

DWORD WINAPI GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart) {
    if (name == nullptr || *name == '\0') {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    std::string absolute = name[0] == '/' ? std::string(name) : current_directory() + '/' + name;
    std::string full = normalize(absolute);
    DWORD result = copy_out(full, size, buffer);
    if (filePart) {
        *filePart = nullptr;
        // copy_out returns the bare length only when it filled the buffer; otherwise the pointer
        // stays null. For "/a/c" the last slash is at 2, so the file part is buffer + 3. A path
        // ending in a slash has none.
        if (result == full.size() && full.back() != '/') *filePart = buffer + full.find_last_of('/') + 1;
    }
    return result;
}

DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    std::string directory = current_directory();
    if (directory.empty()) {
        SetLastErrorFromErrno();
        return 0;
    }
    return copy_out(directory, size, buffer);
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR path) {
    // The working folder belongs to the whole process, so this changes how relative names resolve
    // in every thread.
    if (path == nullptr || chdir(path) != 0) {
        if (path == nullptr)
            SetLastError(ERROR_INVALID_PARAMETER);
        else
            SetLastErrorFromErrno(path);
        return FALSE;
    }
    return TRUE;
}

DWORD WINAPI GetTempPathA(DWORD size, LPSTR buffer) {
    const char* tmpdir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. The folder is not checked for existence.
    std::string path = (tmpdir && *tmpdir) ? tmpdir : "/tmp";
    if (path.back() != '/') path += '/';
    return copy_out(path, size, buffer);
}

}  // extern "C"
