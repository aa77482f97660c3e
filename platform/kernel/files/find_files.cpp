// FindFirstFileA, FindNextFileA and FindClose over a folder listing.
#include <windows.h>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/files/posix_error.h"
#include "kernel/files/wildcard.h"
#include "kernel/handle_table.h"

namespace gdisuite::kernel {
namespace {

// The listing is gathered in full when the search opens, so files created or removed later do not
// change what FindNextFileA reports.
struct Search {
    std::vector<WIN32_FIND_DATAA> matches;
    std::size_t next = 0;
};

HandleTable<Search>& searches() {
    static HandleTable<Search> table{HandleKind::Find};
    return table;
}

// Seconds and nanoseconds since 1970 as 100 ns intervals since 1601.
FILETIME file_time(const timespec& time) {
    constexpr std::uint64_t kEpochDifference = 11644473600ULL;
    // Adding the offset before scaling keeps times before 1970 right: a tv_sec of -1 wraps when
    // made unsigned, and the sum comes to 11644473599.
    std::uint64_t ticks = (static_cast<std::uint64_t>(time.tv_sec) + kEpochDifference) * 10000000ULL +
                          static_cast<std::uint64_t>(time.tv_nsec) / 100;
    return {static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

WIN32_FIND_DATAA describe(const std::string& folder, const char* name) {
    WIN32_FIND_DATAA data{};
    std::string path = folder + '/' + name;
    struct stat info {};
    // When stat fails, as for a dangling symbolic link, the zeroed `info` gives size 0 and 1970
    // times, and the entry is still listed.
    stat(path.c_str(), &info);
    data.dwFileAttributes = GetFileAttributesA(path.c_str());
    if (data.dwFileAttributes == INVALID_FILE_ATTRIBUTES) data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    data.ftCreationTime = file_time(info.st_ctim);
    data.ftLastAccessTime = file_time(info.st_atim);
    data.ftLastWriteTime = file_time(info.st_mtim);
    // Folders report size 0. A file of 5 GiB (0x140000000) gives a high half of 1 and a low half
    // of 0x40000000.
    auto size = S_ISDIR(info.st_mode) ? 0 : static_cast<std::uint64_t>(info.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFF);
    lstrcpynA(data.cFileName, name, MAX_PATH);
    return data;
}

std::vector<WIN32_FIND_DATAA> list_matches(const std::string& folder, const std::string& pattern, bool& folder_ok) {
    std::vector<WIN32_FIND_DATAA> matches;
    DIR* dir = opendir(folder.c_str());
    // Kept apart from the result, because an empty list may also mean that the folder opened but
    // nothing matched. The caller translates the errno that opendir left.
    folder_ok = dir != nullptr;
    if (!dir) return matches;
    while (dirent* entry = readdir(dir)) {
        // cFileName has room for MAX_PATH characters with the terminator, so a longer name is left
        // out rather than reported cut short.
        if (WildcardMatch(pattern, entry->d_name) && std::strlen(entry->d_name) < MAX_PATH) {
            matches.push_back(describe(folder, entry->d_name));
        }
    }
    closedir(dir);
    // A stable order: "." and ".." first, then by name.
    std::sort(matches.begin(), matches.end(), [](const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
        // Plain byte order, so "B" comes before "a".
        return std::strcmp(a.cFileName, b.cFileName) < 0;
    });
    return matches;
}

}  // namespace
}  // namespace gdisuite::kernel

using namespace gdisuite::kernel;

extern "C" {

HANDLE WINAPI FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    if (pattern == nullptr || data == nullptr || *pattern == '\0') {
        SetLastError(pattern && *pattern == '\0' ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string text(pattern);
    auto slash = text.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
    std::string name_pattern = slash == std::string::npos ? text : text.substr(slash + 1);
    bool folder_ok = false;
    // `next` starts at 1 because this call itself hands out entry 0.
    Search search{list_matches(folder, name_pattern, folder_ok), 1};
    if (!folder_ok) {
        SetLastErrorFromErrno(folder.c_str());
        if (GetLastError() == ERROR_FILE_NOT_FOUND) SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    if (search.matches.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = search.matches.front();
    return searches().insert(std::move(search));
}

BOOL WINAPI FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data) {
    Search* search = searches().find(find);
    if (!search || data == nullptr) {
        SetLastError(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Running out leaves the handle open, so further calls fail the same way until FindClose.
    if (search->next >= search->matches.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = search->matches[search->next++];
    return TRUE;
}

BOOL WINAPI FindClose(HANDLE find) {
    // Erasing changes the slot's generation, so closing the same handle twice fails the second
    // time.
    if (!searches().erase(find)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

}  // extern "C"
