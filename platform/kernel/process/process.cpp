// Module handles, start-up information, process and thread ids.
#include <windows.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "kernel/process/module_path.h"
#include "kernel/resource_module.h"

namespace {

// A module name names the program when it is its path, its file name, or
// its file name with ".exe" (as code written for the platform asks for it).
bool names_program(std::string_view name) {
    const std::string& path = gdisuite::kernel::ModulePath();
    if (name.find('/') != std::string_view::npos) return name == path;
    std::string base = path.substr(path.find_last_of('/') + 1);
    std::string wanted(name);
    if (lstrcmpiA(wanted.c_str(), base.c_str()) == 0) return true;
    return lstrcmpiA(wanted.c_str(), (base + ".exe").c_str()) == 0;
}

}  // namespace

extern "C" {

HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
    if (name == nullptr || names_program(name)) return gdisuite::kernel::ProgramModule();
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR name, DWORD size) {
    if (module != nullptr && module != gdisuite::kernel::ProgramModule()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    const std::string& path = gdisuite::kernel::ModulePath();
    if (size == 0 || name == nullptr) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (path.size() >= size) {
        // Truncated and terminated, as the platform does it.
        std::memcpy(name, path.data(), size - 1);
        name[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(name, path.c_str(), path.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(path.size());
}

void WINAPI GetStartupInfoA(LPSTARTUPINFOA info) {
    if (info == nullptr) return;
    std::memset(info, 0, sizeof(*info));
    info->cb = sizeof(*info);
    info->wShowWindow = SW_SHOWDEFAULT;
}

DWORD WINAPI GetCurrentThreadId(void) {
#ifdef SYS_gettid
    return static_cast<DWORD>(syscall(SYS_gettid));
#else
    return static_cast<DWORD>(getpid());  // a single-threaded system (the browser build)
#endif
}

DWORD WINAPI GetCurrentProcessId(void) {
    return static_cast<DWORD>(getpid());
}

void WINAPI ExitProcess(UINT code) {
    std::exit(static_cast<int>(code));
}

}  // extern "C"
