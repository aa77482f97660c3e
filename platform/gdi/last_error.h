// Failing a call the platform's way: set the thread's last error, return the
// call's failure value.
#pragma once

#include <windows.h>

namespace gdisuite::gdi {

inline void FailWith(DWORD error) {
    SetLastError(error);
}

template <class T>
T FailWith(DWORD error, T result) {
    SetLastError(error);
    return result;
}

}  // namespace gdisuite::gdi
