// The process entry of every program: the platform's start-up, then the framework's.
#include <afxwin.h>

#include "user/startup.h"

int main(int argc, char** argv) {
    int early = gdisuite::user::StartPlatform(argc, argv);
    if (early != -1) return early;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoA(&startup);
    int nCmdShow = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
    int code = AfxWinMain(::GetModuleHandleA(nullptr), nullptr, ::GetCommandLineA(), nCmdShow);
    return gdisuite::user::FinishPlatform(code);
}
