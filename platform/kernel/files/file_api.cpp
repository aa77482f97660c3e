// CreateFileA and the calls on an open file handle.
#include <windows.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "kernel/files/open_files.h"
#include "kernel/files/posix_error.h"

namespace gdisuite::kernel {
namespace {

// Serves Win32 file calls from POSIX descriptors. An open first passes argument and sharing
// checks, then takes a descriptor and a lock on it, and last enters both into the table that
// OpenFiles() returns. Later calls turn the handle back into that record through find_file, which
// sets the error for an unknown handle, so callers just return their failure value. Reads, writes
// and size changes also test the access stored at opening. The record owns the descriptor until
// CloseHandle closes it and drops the entry.
OpenFile* find_file(HANDLE handle) {
    OpenFile* file = OpenFiles().find(handle);
    if (!file) SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

// A file open for writing, or null with the reason set.
OpenFile* find_writable(HANDLE handle) {
    OpenFile* file = find_file(handle);
    // A null file passes through untouched, keeping the invalid-handle error that find_file has
    // set.
    if (file && !(file->access & GENERIC_WRITE)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return file;
}

// A POSIX result as a BOOL, with the error set on failure.
BOOL succeeded(int result) {
    // Fits calls that return 0 on success, such as fsync and ftruncate. It must run straight after
    // the call, while errno still belongs to it.
    if (result == 0) return TRUE;
    SetLastErrorFromErrno();
    return FALSE;
}

int open_flags(DWORD access, DWORD creation) {
    int flags = O_CLOEXEC;
    bool read = access & GENERIC_READ;
    bool write = access & GENERIC_WRITE;
    // Access with neither bit set still opens read-only; the stored access then makes
    // file_transfer refuse reads on that handle.
    flags |= (read && write) ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    switch (creation) {
        case CREATE_NEW:
            // O_EXCL makes open itself fail if another process creates the file after the stat in
            // create_file.
            flags |= O_CREAT | O_EXCL;
            break;
        case CREATE_ALWAYS:
            flags |= O_CREAT | O_TRUNC;
            break;
        case OPEN_ALWAYS:
            flags |= O_CREAT;
            break;
        case TRUNCATE_EXISTING:
            flags |= O_TRUNC;
            break;
        // OPEN_EXISTING lands here and needs no extra flag; create_file has already refused values
        // outside the known range.
        default:
            break;
    }
    return flags;
}

HANDLE create_file(LPCSTR name, DWORD access, DWORD share, DWORD creation) {
    if (name == nullptr || *name == '\0' || creation < CREATE_NEW || creation > TRUNCATE_EXISTING ||
        (creation == TRUNCATE_EXISTING && !(access & GENERIC_WRITE))) {
        // An empty name gives the path error even if the creation value is also bad; a null name
        // counts as a bad parameter.
        SetLastError(name && *name == '\0' ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    struct stat before {};
    // Any stat failure counts as "not there"; if the cause is something else, such as a forbidden
    // directory, the open below meets it and reports it.
    bool existed = stat(name, &before) == 0;
    if (existed) {
        // POSIX would open a directory for reading, so it has to be refused here.
        if (S_ISDIR(before.st_mode)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
        if (creation == CREATE_NEW) {
            SetLastError(ERROR_FILE_EXISTS);
            return INVALID_HANDLE_VALUE;
        }
        // Checked before opening, so a refused open never truncates the file.
        if (!SharingAllows({before.st_dev, before.st_ino}, access, share)) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return INVALID_HANDLE_VALUE;
        }
    }
    // Opening never waits: a FIFO without a writer (or a device) would block here.
    int fd = open(name, open_flags(access, creation) | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        SetLastErrorFromErrno(name);
        return INVALID_HANDLE_VALUE;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // reads and writes block as the calls promise
    // Other processes of ours see the sharing too: an open that shares nothing
    // holds the file exclusively, every other open holds it shared.
    if (flock(fd, (share == 0 ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        close(fd);
        SetLastError(ERROR_SHARING_VIOLATION);
        return INVALID_HANDLE_VALUE;
    }
    if ((creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING) && ftruncate(fd, 0) != 0) {
        // The error is recorded before close, which may overwrite errno.
        SetLastErrorFromErrno(name);
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    // Taken from the descriptor, because a new file had no identity before the open and the name
    // may since point elsewhere.
    struct stat after {};
    fstat(fd, &after);
    HANDLE handle = OpenFiles().insert(OpenFile{fd, {after.st_dev, after.st_ino}, access, share, name});
    // Success also sets the last error: OPEN_ALWAYS on a present file returns a valid handle with
    // ERROR_ALREADY_EXISTS.
    bool reports_existing = existed && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS);
    SetLastError(reports_existing ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

// Transfers the whole count unless the end of the file or an error stops it.
template <typename Io, typename Buffer>
bool transfer(int fd, Buffer buffer, DWORD count, DWORD& done, Io io) {
    done = 0;
    while (done < count) {
        // With count 10 and a first result of 4, the next round asks for 6 bytes at buffer + 4.
        ssize_t n = io(fd, buffer + done, count - done);
        if (n < 0) {
            // A signal interrupted the call before it moved data, so it is simply repeated.
            if (errno == EINTR) continue;
            return false;
        }
        // End of file is a success with a short count: done tells the caller how much arrived.
        if (n == 0) break;
        done += static_cast<DWORD>(n);
    }
    return true;
}

// ReadFile and WriteFile: checks the handle and its access, then transfers.
template <typename Buffer, typename Io>
BOOL file_transfer(HANDLE handle, Buffer buffer, DWORD count, LPDWORD done_out, DWORD needed, Io io) {
    // Cleared first, so the early failures below leave a count of 0.
    if (done_out) *done_out = 0;
    OpenFile* file = find_file(handle);
    if (!file) return FALSE;
    if (!(file->access & needed) || (buffer == nullptr && count != 0)) {
        SetLastError(buffer ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD done = 0;
    bool ok = transfer(file->fd, buffer, count, done, io);
    // Stored on failure too, since some bytes may have moved before the error.
    if (done_out) *done_out = done;
    if (!ok) SetLastErrorFromErrno();
    return ok;
}

}  // namespace
}  // namespace gdisuite::kernel

using namespace gdisuite::kernel;

extern "C" {

HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD creation,
                          DWORD flags, HANDLE templ) {
    return create_file(name, access, share, creation);
}

BOOL WINAPI ReadFile(HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD read, LPVOID overlapped) {
    // The parameter read hides the POSIX function, hence the leading colons. The cast to char*
    // lets transfer advance the buffer by bytes.
    return file_transfer(handle, static_cast<char*>(buffer), toRead, read, GENERIC_READ, ::read);
}

BOOL WINAPI WriteFile(HANDLE handle, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPVOID overlapped) {
    return file_transfer(handle, static_cast<const char*>(buffer), toWrite, written, GENERIC_WRITE, ::write);
}

DWORD WINAPI SetFilePointer(HANDLE handle, LONG distance, LPLONG distanceHigh, DWORD method) {
    OpenFile* file = find_file(handle);
    if (!file) return INVALID_SET_FILE_POINTER;
    // The low half is joined as unsigned, or its sign would spill into the high half: high -1 and
    // low -16 give -16, high 1 and low 0 give 4294967296. Without a high half, distance keeps its
    // own sign.
    std::int64_t offset =
        distanceHigh
            ? static_cast<std::int64_t>((std::uint64_t(std::uint32_t(*distanceHigh)) << 32) | std::uint32_t(distance))
            : distance;
    int whence = method == FILE_BEGIN     ? SEEK_SET
                 : method == FILE_CURRENT ? SEEK_CUR
                 : method == FILE_END     ? SEEK_END
                                          : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // Working out the base separately lets a target before the start of the file get its own error
    // code.
    off_t base = whence == SEEK_SET ? 0 : lseek(file->fd, 0, whence);
    if (base + offset < 0) {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return INVALID_SET_FILE_POINTER;
    }
    off_t position = lseek(file->fd, base + offset, SEEK_SET);
    if (position < 0) {
        SetLastErrorFromErrno();
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh) {
        *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(position) >> 32);
    } else if (position > 0xFFFFFFFE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // With a high half, a low half of 0xFFFFFFFF is a valid result equal to
    // INVALID_SET_FILE_POINTER; the cleared error tells them apart.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(position & 0xFFFFFFFF);
}

DWORD WINAPI GetFileSize(HANDLE handle, LPDWORD high) {
    OpenFile* file = find_file(handle);
    if (!file) return INVALID_FILE_SIZE;
    struct stat info {};
    if (fstat(file->fd, &info) != 0) {
        SetLastErrorFromErrno();
        return INVALID_FILE_SIZE;
    }
    // A size of 5368709120 splits into high 1 and a returned low half of 1073741824.
    auto size = static_cast<std::uint64_t>(info.st_size);
    if (high) *high = static_cast<DWORD>(size >> 32);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(size & 0xFFFFFFFF);
}

DWORD WINAPI GetFileType(HANDLE handle) {
    OpenFile* file = find_file(handle);
    struct stat info {};
    if (!file || fstat(file->fd, &info) != 0) {
        // For an unknown handle find_file has already set the error, and errno would be unrelated.
        if (file) SetLastErrorFromErrno();
        return FILE_TYPE_UNKNOWN;
    }
    // FILE_TYPE_UNKNOWN can also be a true answer, for a block device for instance; ERROR_SUCCESS
    // marks it as such.
    SetLastError(ERROR_SUCCESS);
    if (S_ISREG(info.st_mode)) return FILE_TYPE_DISK;
    if (S_ISCHR(info.st_mode)) return FILE_TYPE_CHAR;
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return FILE_TYPE_PIPE;
    return FILE_TYPE_UNKNOWN;
}

BOOL WINAPI FlushFileBuffers(HANDLE handle) {
    OpenFile* file = find_writable(handle);
    return file && succeeded(fsync(file->fd));
}

BOOL WINAPI SetEndOfFile(HANDLE handle) {
    OpenFile* file = find_writable(handle);
    if (!file) return FALSE;
    off_t position = lseek(file->fd, 0, SEEK_CUR);
    // A failed lseek is passed on as -1, so its errno is reported and the file keeps its length.
    // Otherwise the file is cut, or extended, to the current position.
    return succeeded(position < 0 ? -1 : ftruncate(file->fd, position));
}

BOOL WINAPI CloseHandle(HANDLE handle) {
    OpenFile* file = find_file(handle);
    if (!file) return FALSE;
    // The descriptor is read from the record, so this comes before the erase.
    close(file->fd);
    OpenFiles().erase(handle);
    return TRUE;
}

}  // extern "C"
