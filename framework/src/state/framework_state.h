// What the framework remembers for its one user-interface thread.
#pragma once

#include <afxwin.h>

#include <set>

namespace gdisuite::framework {

struct FrameworkState {
    CWinApp* app = nullptr;
    CWnd* wndInit = nullptr;  // the CWnd whose window is being created now
    MSG lastSentMsg{};        // the message being processed, for CWnd::Default
    // Windows whose last paint failed and was reported: the next failures
    // stay silent until a paint succeeds, so a box shown over the window does
    // not bring the same failure back each time it uncovers it.
    std::set<HWND> failedPaints;
};

FrameworkState& State();

}  // namespace gdisuite::framework
