/*
 * Applies the running program's frame layout to the creation parameters before CFrameWnd receives
 * them, if the application is a CShellApp.
 */
#include "shell/main_frame.h"

#include "shell/shell_app.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
END_MESSAGE_MAP()

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (const CShellApp* app = CShellApp::Current()) shell::ApplyFrameLayout(app->FrameLayout(), cs);
    return CFrameWnd::PreCreateWindow(cs);
}
