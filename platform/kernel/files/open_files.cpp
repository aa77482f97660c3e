/*
 * Keeps the process-wide table of open files and answers sharing questions by searching it for a
 * conflicting entry. Entries are compared by device and inode, not by path, so two names of one
 * file are judged together.
 */
#include "kernel/files/open_files.h"

namespace gdisuite::kernel {
namespace {

bool reads(DWORD access) {
    return (access & GENERIC_READ) != 0;
}
bool writes(DWORD access) {
    return (access & GENERIC_WRITE) != 0;
}

// Both sides must share what the other one does.
bool compatible(const OpenFile& open, DWORD access, DWORD share) {
    // If the existing open shares only reading, a new GENERIC_WRITE request fails at the second
    // test, whatever it shares itself.
    if (reads(access) && !(open.share & FILE_SHARE_READ)) return false;
    if (writes(access) && !(open.share & FILE_SHARE_WRITE)) return false;
    if (reads(open.access) && !(share & FILE_SHARE_READ)) return false;
    if (writes(open.access) && !(share & FILE_SHARE_WRITE)) return false;
    return true;
}

}  // namespace

HandleTable<OpenFile>& OpenFiles() {
    static HandleTable<OpenFile> table{HandleKind::File};
    return table;
}

bool SharingAllows(const FileIdentity& identity, DWORD access, DWORD share) {
    // A null result means no conflict, so a file without opens is allowed.
    return OpenFiles().find_if([&](const OpenFile& open) {
        return open.identity == identity && !compatible(open, access, share);
    }) == nullptr;
}

bool DeletionAllowed(const FileIdentity& identity) {
    return OpenFiles().find_if([&](const OpenFile& open) {
        return open.identity == identity && !(open.share & FILE_SHARE_DELETE);
    }) == nullptr;
}

}  // namespace gdisuite::kernel
