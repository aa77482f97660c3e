// The process's open files and the sharing rules between their opens.
#pragma once

#include <windows.h>
#include <sys/types.h>

#include <string>

#include "kernel/handle_table.h"

namespace gdisuite::kernel {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct OpenFile {
    int fd = -1;
    FileIdentity identity;
    DWORD access = 0;  // GENERIC_READ / GENERIC_WRITE
    DWORD share = 0;   // FILE_SHARE_*
    std::string path;
};

// Whether a new open with `access` and `share` agrees with every open of the file.
bool SharingAllows(const FileIdentity& identity, DWORD access, DWORD share);

// Whether the file may be deleted or renamed: every open shares deletion.
bool DeletionAllowed(const FileIdentity& identity);

HandleTable<OpenFile>& OpenFiles();

}  // namespace gdisuite::kernel
