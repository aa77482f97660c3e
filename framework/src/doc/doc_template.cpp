// CDocTemplate: the document strings and the making of documents and frames.
#include <afxwin.h>

#include <memory>

// Builds a document, its frame and its view from runtime classes and one resource ID, and tracks
// the open document. CSingleDocTemplate::OpenDocumentFile drives the work: it reuses or creates
// the document, makes a frame if there is none, then fills the document and shows the frame. The
// base class walks documents only through GetFirstDocPosition and GetNextDoc, which the
// single-document class answers from m_pOnlyDoc. That pointer and the document's m_pDocTemplate
// refer to each other, so either side clears the other's pointer when it goes.
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
    if (m_strDocStrings.IsEmpty()) m_strDocStrings.LoadString(m_nIDResource);
}

// Picks one newline-separated field, counted from zero: index 1 of "A\nB\nC" gives "B". Being
// const, it loads the resource string into a local copy when LoadTemplate has not filled the
// member.
BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const {
    CString strings = m_strDocStrings;
    if (strings.IsEmpty()) strings.LoadString(m_nIDResource);
    return AfxExtractSubString(rString, strings, static_cast<int>(index));
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (m_pDocClass == nullptr) return nullptr;
    // The unique_ptr frees an object that turns out not to be a CDocument.
    std::unique_ptr<CObject> object(m_pDocClass->CreateObject());
    auto* document = dynamic_cast<CDocument*>(object.get());
    if (document == nullptr) return nullptr;
    static_cast<void>(object.release());  // the document is `document` from here
    AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    // The context travels through window creation to CView::OnCreate, which reads m_pCurrentDoc
    // from it and joins the document.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (m_pFrameClass == nullptr) return nullptr;
    std::unique_ptr<CObject> object(m_pFrameClass->CreateObject());
    auto* frame = dynamic_cast<CFrameWnd*>(object.get());
    if (frame == nullptr) return nullptr;
    static_cast<void>(object.release());  // from here the frame deletes itself when its window goes
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified() {
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
        CDocument* document = GetNextDoc(pos);
        if (document != nullptr && !document->SaveModified()) return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Starts again from the first position after each close, since a document that deletes itself
    // leaves the template in its destructor and an older position would be stale.
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr; pos = GetFirstDocPosition()) {
        CDocument* document = GetNextDoc(pos);
        if (document == nullptr) break;
        document->OnCloseDocument();
    }
}

// An open document with the same full path wins over the extension test. The extension is compared
// without case: for ".txt", "A.TXT" gives yesAttemptNative, while "A.doc" or a template with no
// filterExt gives maybeAttemptForeign.
CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    CString fullPath = AfxFullPath(lpszPathName);
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
        CDocument* document = GetNextDoc(pos);
        if (document != nullptr && document->GetPathName() == fullPath) {
            rpDocMatch = document;
            return yesAlreadyOpen;
        }
    }
    CString ext;
    if (GetDocString(ext, filterExt) && !ext.IsEmpty()) {
        CString name(lpszPathName);
        if (name.GetLength() >= ext.GetLength() && name.Right(ext.GetLength()).CompareNoCase(ext) == 0) {
            return yesAttemptNative;
        }
    }
    return maybeAttemptForeign;
}

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {
    LoadTemplate();
}

CSingleDocTemplate::~CSingleDocTemplate() {
    // Without this, ~CDocument would call RemoveDocument on a destroyed template.
    if (m_pOnlyDoc != nullptr) m_pOnlyDoc->m_pDocTemplate = nullptr;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const {
    return m_pOnlyDoc ? BEFORE_START_POSITION : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const {
    // Only the start marker yields the document; the position then becomes null, so a walk ends
    // after one step.
    CDocument* document = rPos == BEFORE_START_POSITION ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return document;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty()) name.LoadString(AFX_IDS_UNTITLED);
    pDocument->SetTitle(name);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* document = m_pOnlyDoc;
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (document != nullptr) {
        // One document: it is reused, with its frame and view.
        if (!document->SaveModified()) return nullptr;
        // Stays null if the main window is not a CFrameWnd; the reused document then gets a new
        // frame below.
        frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    } else {
        document = CreateNewDocument();
        created = true;
    }
    if (document == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    if (frame == nullptr) {
        BOOL autoDelete = document->m_bAutoDelete;
        // A failing frame destroys its view, and the last view leaving would otherwise delete the
        // document through OnChangedViewList while it is still in use here.
        document->m_bAutoDelete = FALSE;  // kept if the frame fails
        frame = CreateNewFrame(document, nullptr);
        document->m_bAutoDelete = autoDelete;
        if (frame == nullptr) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            if (created) delete document;
            return nullptr;
        }
    }
    if (lpszPathName == nullptr) {
        SetDefaultTitle(document);
        if (!bMakeVisible) document->m_bEmbedded = TRUE;
        if (!document->OnNewDocument()) {
            if (created) frame->DestroyWindow();  // takes the document with it
            return nullptr;
        }
    } else {
        BOOL wasModified = document->IsModified();
        // Cleared so that the flag tells afterwards how far a failed open got. OnOpenDocument sets
        // it only after the file opened and the old contents were deleted: still clear means
        // nothing was lost, set means the document must be started afresh.
        document->SetModifiedFlag(FALSE);
        if (!document->OnOpenDocument(lpszPathName)) {
            if (created) {
                frame->DestroyWindow();
            } else if (!document->IsModified()) {
                document->SetModifiedFlag(wasModified);  // the document is as it was
            } else {
                SetDefaultTitle(document);
                document->OnNewDocument();
            }
            return nullptr;
        }
        document->SetPathName(lpszPathName);
    }
    CWinApp* app = AfxGetApp();
    if (created && app != nullptr && app->m_pMainWnd == nullptr) app->m_pMainWnd = frame;
    // Comes last so that the views first update from a filled document.
    InitialUpdateFrame(frame, document, bMakeVisible);
    return document;
}
