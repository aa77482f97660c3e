// CWinApp: the one application object, its message loop and its commands.
#include <afxwin.h>
#include <afxdlgs.h>

#include "state/framework_state.h"

using gdisuite::framework::State;

// Runs the program's main thread: it fetches messages, offers them to the windows for translation,
// dispatches them and does idle work when the queue is empty. The constructor enters the object in
// the shared framework state, through which the global functions find it, so it must exist before
// they are of use. Commands for opening files end in OpenDocumentFile, which lets the document
// templates bid for the file and hands it to the best one. When the loop ends, ExitInstance saves
// the settings and supplies the exit code.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName) {
    if (lpszAppName != nullptr) {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName;
    }
    State().app = this;
}

CWinApp::~CWinApp() {
    // The templates go while the framework state still points here, so code run by their
    // destruction can still reach the application through AfxGetApp.
    m_templates.clear();
    if (State().app == this) State().app = nullptr;
}

CWinApp* AFXAPI AfxGetApp() {
    return State().app;
}

CWnd* AFXAPI AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->GetMainWnd() : nullptr;
}

LPCSTR AFXAPI AfxGetAppName() {
    CWinApp* app = AfxGetApp();
    return app && app->m_pszAppName ? app->m_pszAppName : "";
}

BOOL CWinApp::InitApplication() {
    return TRUE;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    // After Unregister, saving would create the deleted registry keys again.
    if (!m_bUnregistered) SaveStdProfileSettings();
    return m_nExitCode;
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg) {
    // Mouse moves and the paint and timer messages come by themselves; they do not start new idle work.
    return pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_PAINT && pMsg->message != WM_TIMER;
}

// Run passes a rising count: round 0 asks for another round, and round 1 clears the temporary
// objects and ends the idle work until a message counts as activity again.
BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount <= 0) return TRUE;  // one more round: the temporary objects go next
    AfxDeleteTempMaps();
    return FALSE;
}

BOOL CWinApp::PumpMessage() {
    // GetMessage returns 0 for WM_QUIT, whose wParam carries the exit code.
    if (!::GetMessageA(&m_msgCur, nullptr, 0, 0)) {
        m_nExitCode = static_cast<int>(m_msgCur.wParam);
        return FALSE;
    }
    // A message that was translated, an accelerator for instance, is used up and must not be
    // dispatched as well.
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

int CWinApp::Run() {
    // Without a main window (a DDE start) nothing would ever end the loop.
    if (m_pMainWnd == nullptr) return ExitInstance();
    bool idle = true;
    LONG idleCount = 0;
    for (;;) {
        MSG peek;
        // Peeking without removing leaves the message for PumpMessage. Idle rounds go on until a
        // message arrives or OnIdle has no more to do; after that GetMessage blocks and costs no
        // processor time.
        while (idle && !::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) idle = false;
        }
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    // From the target window up through its parents, then the main window's accelerators.
    HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
        if (wnd != nullptr && wnd->PreTranslateMessage(pMsg)) return TRUE;
        // The main window has just had its turn in this walk, so it is not asked a second time
        // below.
        if (hWnd == main) return FALSE;
    }
    // This serves windows whose parent chain ends before the main window although it owns them, so
    // its accelerators work there too.
    if (m_pMainWnd != nullptr && pMsg->hwnd != nullptr && ::GetAncestor(pMsg->hwnd, GA_ROOTOWNER) == main) {
        return m_pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg) {
    if (pMsg->message == WM_CREATE) return -1;                           // the window is not made
    if (pMsg->message == WM_PAINT) ::ValidateRect(pMsg->hwnd, nullptr);  // no paint loop follows
    if (e->IsKindOf(RUNTIME_CLASS(CUserException))) return 0;            // reported already
    UINT nIDP = AFX_IDP_INTERNAL_FAILURE;
    // A zero lParam means that the command came from a menu or an accelerator and not from a
    // control.
    if (pMsg->message == WM_COMMAND && pMsg->lParam == 0) nIDP = AFX_IDP_COMMAND_FAILURE;
    e->ReportError(e->IsKindOf(RUNTIME_CLASS(CMemoryException)) ? MB_ICONEXCLAMATION : MB_ICONSTOP, nIDP);
    return 0;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate == nullptr) return;
    pTemplate->LoadTemplate();
    // The list takes ownership, so the caller must allocate the template with new and not delete
    // it.
    m_templates.emplace_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
    // A position is the index plus one, which leaves null free to mean the end.
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const {
    auto index = static_cast<size_t>(reinterpret_cast<UINT_PTR>(pos));
    if (pos == nullptr || index == 0 || index > m_templates.size()) {
        pos = nullptr;
        return nullptr;
    }
    // With two templates, position 1 returns the first and moves on to 2; position 2 returns the
    // second and becomes null, which ends the caller's loop.
    pos = index < m_templates.size() ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 1)) : nullptr;
    return m_templates[index - 1].get();
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName) {
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestConfidence = CDocTemplate::noAttempt;
    CDocument* openDocument = nullptr;
    for (auto& docTemplate : m_templates) {
        CDocument* match = nullptr;
        auto confidence = docTemplate->MatchDocType(lpszFileName, match);
        // The comparison is strict, so between equal bids the template added first wins.
        if (confidence > bestConfidence) {
            bestConfidence = confidence;
            best = docTemplate.get();
            if (confidence == CDocTemplate::yesAlreadyOpen) openDocument = match;
        }
    }
    if (openDocument != nullptr) {
        // The file is open already: its frame comes to the front.
        POSITION pos = openDocument->GetFirstViewPosition();
        if (CView* view = openDocument->GetNextView(pos)) {
            if (CFrameWnd* frame = view->GetParentFrame()) frame->ActivateFrame();
        }
        return openDocument;
    }
    if (best == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return best->OpenDocumentFile(AfxFullPath(lpszFileName));
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName) {
    if (m_pRecentFileList != nullptr) m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::SaveAllModified() {
    for (auto& docTemplate : m_templates) {
        // The first refusal stops the round, and later templates are not asked.
        if (!docTemplate->SaveAllModified()) return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (auto& docTemplate : m_templates) docTemplate->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew() {
    if (m_templates.empty()) return;
    // One template: no choice to offer.
    m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    CString title;
    title.LoadString(AFX_IDS_OPENFILE);
    // The box gets just a pointer to the text, so the string must live until DoModal returns.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) return;
    OpenDocumentFile(dialog.GetPathName());
}

void CWinApp::OnAppExit() {
    // WM_CLOSE takes the same way as closing the window by hand, so whatever the window does on
    // closing happens here too.
    if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList == nullptr) {
        pCmdUI->Enable(FALSE);
    } else {
        m_pRecentFileList->UpdateMenu(pCmdUI);
    }
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (m_pRecentFileList == nullptr) return FALSE;
    int index = static_cast<int>(nID) - ID_FILE_MRU_FILE1;
    if (index < 0 || index >= m_pRecentFileList->GetSize()) return FALSE;
    // A copy is needed: opening the file may reorder the list through AddToRecentFileList while
    // the path is still in use.
    CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty()) return FALSE;
    // A file that cannot be opened any more leaves the list.
    if (OpenDocumentFile(path) == nullptr) m_pRecentFileList->Remove(index);
    return TRUE;
}

HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const {
    // The lookup asks for the group resource, because an icon's name belongs to the group and not
    // to its single images.
    return ::LoadIconA(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}
HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return LoadIcon(MAKEINTRESOURCE(nIDResource));
}
HICON CWinApp::LoadStandardIcon(LPCSTR lpszIconName) const {
    // A null instance selects the system's predefined icons instead of the program's resources.
    return ::LoadIconA(nullptr, lpszIconName);
}
HCURSOR CWinApp::LoadCursor(LPCSTR lpszResourceName) const {
    return ::LoadCursorA(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return LoadCursor(MAKEINTRESOURCE(nIDResource));
}
HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const {
    return ::LoadCursorA(nullptr, lpszCursorName);
}

// OnIdle calls this between messages, so a pointer to a temporary wrapper must not be kept beyond
// the message in which it was obtained.
void AFXAPI AfxDeleteTempMaps() {
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
}
