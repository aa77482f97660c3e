#include "shell/shell_app.h"

#include "shell/about_dialog.h"
#include "shell/main_frame.h"

namespace {

constexpr UINT kTemplateResource = 128;
constexpr UINT kRecentFileCount = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CShellApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, &CShellApp::OnAppAbout)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
END_MESSAGE_MAP()

// A null name: the framework takes the application name from string 57344.
CShellApp::CShellApp(const shell::ShellProgram& program) : CWinApp(nullptr), m_program(program) {}

CShellApp* CShellApp::Current() {
    return dynamic_cast<CShellApp*>(AfxGetApp());
}

BOOL CShellApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    SetRegistryKey(_T("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(kRecentFileCount);

    AddDocTemplate(new CSingleDocTemplate(kTemplateResource, m_program.documentClass, RUNTIME_CLASS(CMainFrame),
                                          m_program.viewClass));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;
    // A shell command can succeed without a window (a DDE request): nothing to run then.
    if (m_pMainWnd == nullptr) return FALSE;

    m_pMainWnd->ShowWindow(SW_SHOW);
    ::UpdateWindow(m_pMainWnd->m_hWnd);
    return TRUE;
}

void CShellApp::OnAppAbout() {
    CAboutDialog aboutDlg;
    aboutDlg.DoModal();
}
