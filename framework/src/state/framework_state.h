// What the framework remembers for its one user-interface thread.
#pragma once

#include <afxwin.h>

namespace gdisuite::framework {

struct FrameworkState {
    CWinApp* app = nullptr;
    CWnd* wndInit = nullptr;  // the CWnd whose window is being created now
    MSG lastSentMsg{};        // the message being processed, for CWnd::Default
};

FrameworkState& State();

}  // namespace gdisuite::framework
