/*
 * Translates errno values into the platform's error codes and stores them as the thread's last
 * error. Only ENOENT makes use of the path: the file system is asked again whether the parent
 * folder exists, so the answer reflects that later moment.
 */
#include "kernel/files/posix_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace gdisuite::kernel {
namespace {

bool parent_folder_exists(const char* path) {
    std::string text(path);
    auto slash = text.find_last_of('/');
    // A bare name lies in the current folder, which is taken to exist.
    if (slash == std::string::npos) return true;
    std::string parent = slash == 0 ? "/" : text.substr(0, slash);
    struct stat info {};
    return stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

DWORD ErrorFromErrno(int error, const char* path) {
    switch (error) {
        case 0:
            return ERROR_SUCCESS;
        case ENOENT:
            // For "/a/b/c.txt" a missing "/a/b" gives ERROR_PATH_NOT_FOUND; if only the file is
            // missing, or no path is given, it is ERROR_FILE_NOT_FOUND.
            return (path && !parent_folder_exists(path)) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return ERROR_ACCESS_DENIED;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case ENOTEMPTY:
            return ERROR_DIR_NOT_EMPTY;
        case ENOSPC:
            return ERROR_DISK_FULL;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case EBADF:
            return ERROR_INVALID_HANDLE;
        case EXDEV:
            return ERROR_NOT_SAME_DEVICE;
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EBUSY:
        case ETXTBSY:
            return ERROR_SHARING_VIOLATION;
        default:  // EIO among them
            return ERROR_GEN_FAILURE;
    }
}

void SetLastErrorFromErrno(const char* path) {
    // Call this before anything else can overwrite errno.
    SetLastError(ErrorFromErrno(errno, path));
}

}  // namespace gdisuite::kernel
