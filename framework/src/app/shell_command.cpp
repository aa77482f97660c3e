// ProcessShellCommand: what the parsed command line asks the application to do.
#include <afxwin.h>

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            // Through the command route, so a program's own ID_FILE_NEW handler is the one used.
            if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
            return m_pMainWnd != nullptr;

        case CCommandLineInfo::FileOpen:
            return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;

        case CCommandLineInfo::FilePrintTo:
        case CCommandLineInfo::FilePrint: {
            if (rCmdInfo.m_strFileName.IsEmpty()) {
                AfxMessageBox(AFX_IDP_PRINT_NEEDS_FILE);
                return FALSE;
            }
            // The document in a hidden frame; no view prints, so the frame only goes away again.
            m_nCmdShow = SW_HIDE;
            m_pCmdInfo = &rCmdInfo;
            if (OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr && m_pMainWnd != nullptr) {
                m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
            }
            m_pCmdInfo = nullptr;
            return FALSE;
        }

        case CCommandLineInfo::FileDDE:
            // The shell would send its command by DDE; there is no main window to show.
            return TRUE;

        case CCommandLineInfo::AppUnregister: {
            BOOL unregistered = Unregister();
            if (!rCmdInfo.m_bRunEmbedded) AfxMessageBox(unregistered ? AFX_IDP_UNREG_DONE : AFX_IDP_UNREG_FAILURE);
            m_bUnregistered = TRUE;  // the settings are not written back at exit
            return FALSE;
        }

        case CCommandLineInfo::FileNothing:
        default:
            return TRUE;
    }
}
