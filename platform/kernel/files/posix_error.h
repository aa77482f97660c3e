// The platform's error code for a failed POSIX call.
#pragma once

#include <windows.h>

namespace gdisuite::kernel {

// Maps errno to an ERROR_ code. `path`, when given, tells a missing file
// (ERROR_FILE_NOT_FOUND) from a missing folder on the way (ERROR_PATH_NOT_FOUND).
DWORD ErrorFromErrno(int error, const char* path = nullptr);

// SetLastError(ErrorFromErrno(errno, path)).
void SetLastErrorFromErrno(const char* path = nullptr);

}  // namespace gdisuite::kernel
