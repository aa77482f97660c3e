// CDocument: title, path, views, and the file commands. Serialize writes what
// the document holds; an existing file is never replaced by a save (see
// docs/ARCHITECTURE.md, "Framework decisions").
#include <afxwin.h>
#include <afxdlgs.h>

#include <algorithm>
#include <memory>

// Holds a document's title, path and view list, and runs its new, open, save and close commands.
// Opening and saving both go through GetFile and SerializeThrough, which runs Serialize over an
// archive and reports a failure to the user. Saving descends from DoFileSave to DoSave, which
// settles the name, and on to OnSaveDocument, which writes only where no file exists yet. The view
// list also governs lifetime: when the last view leaves, a document with m_bAutoDelete set closes
// and deletes itself, so code that removes views while still using the document turns that flag
// off first.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

namespace {
// Positions are indexes plus one, so view 0 becomes 1 and null stays free to mean the end of the
// list.
POSITION PositionOf(size_t index) {
    return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 1));
}
// A null position wraps round to the largest size_t, so callers must test for null before using
// the index.
size_t IndexOf(POSITION pos) {
    return static_cast<size_t>(reinterpret_cast<UINT_PTR>(pos)) - 1;
}
}  // namespace

namespace gdisuite::framework {
// Runs the document's Serialize over an archive on `file` and releases the file; a
// failure is reported and gives FALSE.
BOOL SerializeThrough(CDocument& document, CFile* file, UINT mode, LPCSTR path, UINT nIDPDefault) {
    try {
        // With bNoFlushOnDelete, an archive unwound by an exception does not write its buffer to
        // the file; only the explicit Close flushes.
        CArchive archive(file, mode | CArchive::bNoFlushOnDelete);
        archive.m_pDocument = &document;
        document.Serialize(archive);
        // The archive must be closed before the file is released, because closing still writes
        // buffered data through the file.
        archive.Close();
        document.ReleaseFile(file, FALSE);
        return TRUE;
    } catch (CException* e) {
        // The file is let go before the message box, so it is not held open while the user reads.
        document.ReleaseFile(file, TRUE);
        // The mode is compared without the flush flag, which was added only for the archive, so
        // equality tells saving from loading.
        document.ReportSaveLoadException(path, e, mode == CArchive::store, nIDPDefault);
        e->Delete();
        return FALSE;
    }
}
}  // namespace gdisuite::framework

using gdisuite::framework::SerializeThrough;

CDocument::~CDocument() {
    // Views can outlive the document; with a null pointer ~CView does not call RemoveView on it.
    for (CView* view : m_viewList) view->m_pDocument = nullptr;
    m_viewList.clear();
    if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    // Frames are gathered first without duplicates, so a frame holding two views of this document
    // updates its title once.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_viewList) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
    }
    for (CFrameWnd* frame : frames) frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    m_strPathName = AfxFullPath(lpszPathName);
    // A document with a path of its own is no longer embedded; OpenDocumentFile sets this flag for
    // an invisible new one.
    m_bEmbedded = FALSE;
    SetTitle(AfxGetFileTitle(m_strPathName));
    if (bAddToMRU) {
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
    }
}

POSITION CDocument::GetFirstViewPosition() const {
    return m_viewList.empty() ? nullptr : PositionOf(0);
}

// Returns the view at the position and moves the position on, to null after the last one. With two
// views, position 1 gives view 0 and becomes 2, then 2 gives view 1 and becomes null. A null or
// out-of-range position gives null.
CView* CDocument::GetNextView(POSITION& rPosition) const {
    size_t index = IndexOf(rPosition);
    if (rPosition == nullptr || index >= m_viewList.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = index + 1 < m_viewList.size() ? PositionOf(index + 1) : nullptr;
    return m_viewList[index];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // Walks a copy, so an OnUpdate that adds or removes views does not invalidate the iteration. A
    // null sender leaves no view out.
    for (CView* view : std::vector<CView*>(m_viewList)) {
        if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::AddView(CView* pView) {
    if (pView == nullptr || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end()) return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

// May delete the document: OnChangedViewList closes it when this was the last view and
// m_bAutoDelete is set. Callers must not touch the document afterwards unless they cleared that
// flag.
void CDocument::RemoveView(CView* pView) {
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end()) return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList() {
    // The last view gone closes a document that deletes itself.
    if (m_bAutoDelete && m_viewList.empty()) OnCloseDocument();
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

CFile* CDocument::GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    auto file = std::make_unique<CFile>();
    if (!file->Open(lpszFileName, nOpenFlags, pError)) return nullptr;
    return file.release();
}

// Takes ownership of the file and deletes it on either path; a null file is ignored.
void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort) {
    std::unique_ptr<CFile> file(pFile);
    if (!file) return;
    if (bAbort) {
        file->Abort();
    } else {
        file->Close();
    }
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName) {
    CFileException error;
    CFile* file = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error);
    if (file == nullptr) {
        ReportSaveLoadException(lpszPathName, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // The old contents go only once the file is open, so a missing or locked file leaves the
    // document untouched.
    DeleteContents();
    SetModifiedFlag(TRUE);  // dirty while it is read
    // The archive reads from the file only what Serialize asks for.
    if (!SerializeThrough(*this, file, CArchive::load, lpszPathName, AFX_IDP_FAILED_TO_OPEN_DOC)) {
        // Drops what was half read. The modified flag stays set, which tells OpenDocumentFile that
        // the old contents are gone.
        DeleteContents();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName) {
    // An existing file keeps its contents: the document is only given its name.
    if (::GetFileAttributesA(lpszPathName) != INVALID_FILE_ATTRIBUTES) {
        SetModifiedFlag(FALSE);
        return TRUE;
    }
    CFileException error;
    CFile* file = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &error);
    if (file == nullptr) {
        ReportSaveLoadException(lpszPathName, &error, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    if (!SerializeThrough(*this, file, CArchive::store, lpszPathName, AFX_IDP_FAILED_TO_SAVE_DOC)) {
        ::DeleteFileA(lpszPathName);  // the file was made by this save
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Chooses the message from the exception's class and cause; anything not singled out keeps the
// caller's nIDPDefault. For example, a sharing violation while loading gives
// AFX_IDP_FAILED_ACCESS_READ, and an archive that ends too early gives
// AFX_IDP_FAILED_INVALID_FORMAT.
void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CUserException))) return;  // already reported
    UINT nIDP = nIDPDefault;
    const DWORD attributes = lpszPathName ? ::GetFileAttributesA(lpszPathName) : INVALID_FILE_ATTRIBUTES;
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (folder && e != nullptr && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
        nIDP = AFX_IDP_FAILED_IS_FOLDER;  // the system calls it a denied access; the user named a folder
    } else if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
        switch (static_cast<CFileException*>(e)->m_cause) {
            case CFileException::fileNotFound:
            case CFileException::badPath:
                nIDP = AFX_IDP_FAILED_INVALID_PATH;
                break;
            case CFileException::diskFull:
                nIDP = AFX_IDP_FAILED_DISK_FULL;
                break;
            case CFileException::accessDenied:
            case CFileException::sharingViolation:
                nIDP = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
                break;
            case CFileException::badSeek:
            case CFileException::hardIO:
            case CFileException::genericException:
                nIDP = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
                break;
            default:
                break;
        }
    } else if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CArchiveException))) {
        if (static_cast<CArchiveException*>(e)->m_cause == CArchiveException::endOfFile) {
            nIDP = AFX_IDP_FAILED_INVALID_FORMAT;
        }
    } else if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CMemoryException))) {
        nIDP = AFX_IDP_FAILED_MEMORY_ALLOC;
    }
    CString prompt;
    AfxFormatString1(prompt, nIDP, lpszPathName);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDP);
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    // Another frame on the document lets this one close without a question.
    for (CView* view : m_viewList) {
        if (view->GetParentFrame() != pFrame) return TRUE;
    }
    return SaveModified();
}

// TRUE means the caller may go on: nothing was modified, the user declined to save, or the save
// succeeded. Cancelling either this question or the file dialog behind Yes gives FALSE.
BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : AfxGetFileName(m_strPathName);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
        case IDCANCEL:
            return FALSE;
        case IDYES:
            return DoFileSave();
        default:
            return TRUE;
    }
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

void CDocument::OnCloseDocument() {
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // the document stays while its views go
    // Each pass must shorten the list or the loop would not end. Destroying the frame normally
    // deletes the view, which removes itself; a view that is still first afterwards is removed by
    // hand.
    while (!m_viewList.empty()) {
        CView* view = m_viewList.front();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame == nullptr || !::IsWindow(frame->m_hWnd)) {
            RemoveView(view);
            continue;
        }
        PreCloseFrame(frame);
        frame->DestroyWindow();  // destroys the view as well
        if (!m_viewList.empty() && m_viewList.front() == view) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // Must stay the last step, as no member may be used after it.
    if (m_bAutoDelete) delete this;
}

// Asks for a name only when none is given, and adopts the name only if bReplace is set, so saving
// a copy leaves the document's own path alone.
BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    CString newName = lpszPathName ? lpszPathName : "";
    if (newName.IsEmpty()) {
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            newName = m_strTitle;
            // Cuts the suggested name at the first character from this set: "Report #2" becomes
            // "Report", to which the template's extension is added.
            int bad = newName.FindOneOf(" #%;/\\");
            if (bad != -1) newName = newName.Left(bad);
            CString ext;
            if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) &&
                !ext.IsEmpty()) {
                newName += ext;
            }
        }
        CFileDialog dialog(FALSE, nullptr, newName, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST);
        CString title;
        title.LoadString(bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY);
        // The dialog structure keeps just the pointer, so the title string has to live until
        // DoModal returns.
        dialog.m_ofn.lpstrTitle = title;
        if (dialog.DoModal() != IDOK) return FALSE;
        newName = dialog.GetPathName();
    }
    if (!OnSaveDocument(newName)) return FALSE;
    if (bReplace) SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    DWORD attributes = ::GetFileAttributesA(m_strPathName);
    // An untitled document or a read-only file goes to DoSave with a null name, which brings up
    // the dialog; for the read-only file it suggests the current path.
    bool needsName =
        m_strPathName.IsEmpty() || (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY));
    return DoSave(needsName ? nullptr : static_cast<LPCSTR>(m_strPathName));
}

void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}

// The document's own handlers come first, then the template's. CView::OnCmdMsg passes on what the
// view does not handle, so a command runs from view to document to template.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
