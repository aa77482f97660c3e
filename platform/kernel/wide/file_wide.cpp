// W forms of the file and folder calls: names in UTF-8 on the file system.
#include <windows.h>

#include <cstring>
#include <string>

#include "kernel/wide/wide_args.h"

using gdisuite::kernel::AnsiArg;
using gdisuite::kernel::AnsiResult;
using gdisuite::kernel::CopyPathToWide;

namespace {

void ToWide(const WIN32_FIND_DATAA& in, WIN32_FIND_DATAW& out) {
    // Clearing first leaves fields that are not copied at zero instead of the caller's old bytes.
    std::memset(&out, 0, sizeof(out));
    out.dwFileAttributes = in.dwFileAttributes;
    out.ftCreationTime = in.ftCreationTime;
    out.ftLastAccessTime = in.ftLastAccessTime;
    out.ftLastWriteTime = in.ftLastWriteTime;
    out.nFileSizeHigh = in.nFileSizeHigh;
    out.nFileSizeLow = in.nFileSizeLow;
    gdisuite::kernel::CopyToWide(in.cFileName, out.cFileName, MAX_PATH);
    // 14 is the length of the cAlternateFileName array; CopyToWide cuts longer names and keeps the
    // terminator.
    gdisuite::kernel::CopyToWide(in.cAlternateFileName, out.cAlternateFileName, 14);
}

}  // namespace

HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD creation,
                          DWORD flags, HANDLE templ) {
    // The AnsiArg temporary lives until the end of the full expression, so its text outlasts the
    // call; the same holds for the other calls here that pass one inline.
    return CreateFileA(AnsiArg(name), access, share, security, creation, flags, templ);
}

BOOL WINAPI DeleteFileW(LPCWSTR name) {
    return DeleteFileA(AnsiArg(name));
}

BOOL WINAPI MoveFileW(LPCWSTR from, LPCWSTR to) {
    return MoveFileA(AnsiArg(from), AnsiArg(to));
}

DWORD WINAPI GetFileAttributesW(LPCWSTR name) {
    return GetFileAttributesA(AnsiArg(name));
}

DWORD WINAPI GetFullPathNameW(LPCWSTR name, DWORD size, LPWSTR buffer, LPWSTR* filePart) {
    const AnsiArg ansiName(name);
    std::string full;
    // The A call gets no filePart, as its pointer would lead into a temporary narrow buffer; the
    // part is located in the wide text below.
    if (!AnsiResult([&](DWORD n, LPSTR out) { return GetFullPathNameA(ansiName, n, out, nullptr); }, full)) return 0;
    const DWORD result = CopyPathToWide(full, size, buffer);
    if (filePart) {
        *filePart = nullptr;
        // Only when the path was written: a result of size or more is the size needed. A path
        // ending in '/' names no file. In "/tmp/a.txt" the last '/' is at index 4, so the part
        // starts at 5.
        if (buffer && result < size && result > 0 && buffer[result - 1] != L'/') {
            LPWSTR slash = buffer;
            for (LPWSTR p = buffer; *p; ++p) {
                if (*p == L'/') slash = p;
            }
            *filePart = slash + 1;
        }
    }
    return result;
}

DWORD WINAPI GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
    std::string directory;
    // The whole directory is fetched first because the A call measures bytes and the caller's size
    // measures WCHARs.
    if (!AnsiResult([](DWORD n, LPSTR out) { return GetCurrentDirectoryA(n, out); }, directory)) return 0;
    return CopyPathToWide(directory, size, buffer);
}

BOOL WINAPI SetCurrentDirectoryW(LPCWSTR path) {
    return SetCurrentDirectoryA(AnsiArg(path));
}

DWORD WINAPI GetTempPathW(DWORD size, LPWSTR buffer) {
    std::string path;
    if (!AnsiResult([](DWORD n, LPSTR out) { return GetTempPathA(n, out); }, path)) return 0;
    return CopyPathToWide(path, size, buffer);
}

HANDLE WINAPI FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
    if (data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    WIN32_FIND_DATAA ansi{};
    HANDLE find = FindFirstFileA(AnsiArg(pattern), &ansi);
    // After a failed search the caller's structure is left as it was.
    if (find != INVALID_HANDLE_VALUE) ToWide(ansi, *data);
    return find;
}

BOOL WINAPI FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data) {
    if (data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WIN32_FIND_DATAA ansi{};
    if (!FindNextFileA(find, &ansi)) return FALSE;
    ToWide(ansi, *data);
    return TRUE;
}
