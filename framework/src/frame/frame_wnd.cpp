// CFrameWnd: created from its resources, hosts the view, routes commands,
// keeps the caption and updates its menus before they open.
#include <afxwin.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_ACTIVATE()
ON_WM_INITMENUPOPUP()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

constexpr DWORD kDefaultViewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

// Lets LoadFrame treat icon, menu and accelerators as optional, loading just those that exist
// under the frame's ID.
bool HasResource(UINT nID, LPCSTR type) {
    return ::FindResourceA(AfxFindResourceHandle(MAKEINTRESOURCE(nID), type), MAKEINTRESOURCE(nID), type) != nullptr;
}

}  // namespace

CFrameWnd::~CFrameWnd() {
    // Besides avoiding a dangling pointer, this is how OnClose learns that closing the documents
    // has already deleted the frame.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == nullptr) {
        // Only a frame without a class gets this one. The platform takes a system colour index
        // plus one in place of a brush handle.
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_WINDOW + 1)));
    }
    // A frame that shows the document in its caption puts the document's name first.
    if (cs.style & FWS_ADDTOTITLE) cs.style |= FWS_PREFIXTITLE;
    // CreateView takes this edge away again when the view brings its own.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

// The frame must be allocated with new: on failure it deletes itself, so the caller must not touch
// it after FALSE.
BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    HMENU hMenu = nullptr;
    if (lpszMenuName != nullptr) {
        hMenu = ::LoadMenuA(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
        if (hMenu == nullptr) {
            // No window exists yet to trigger the usual clean-up, so it is called directly. It
            // deletes this object, and nothing may use a member afterwards.
            PostNcDestroy();
            return FALSE;
        }
    }
    m_strTitle = lpszWindowName;
    // The default rectangle leaves position and size to the system.
    bool byDefault = CRect(rect) == rectDefault;
    // The default rectangle needs its own case: its width would work out as 0 - CW_USEDEFAULT,
    // which does not fit in an int.
    int x = byDefault ? CW_USEDEFAULT : rect.left;
    int y = byDefault ? CW_USEDEFAULT : rect.top;
    int cx = byDefault ? CW_USEDEFAULT : rect.right - rect.left;
    int cy = byDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, hMenu, pContext)) {
        if (hMenu != nullptr) ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

// One ID names the title string, icon, menu and accelerator table, and any of them may be absent.
// The window is created in the middle: the class needs the icon before it, while the default menu
// and the icons set on the window need its handle.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString docStrings;
    // The resource string holds several parts, and the first becomes the frame's title.
    if (docStrings.LoadString(nIDResource)) AfxExtractSubString(m_strTitle, docStrings, 0);

    HICON hIcon = nullptr;
    if (HasResource(nIDResource, RT_GROUP_ICON)) {
        hIcon = ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON),
                            MAKEINTRESOURCE(nIDResource));
    }
    LPCSTR className = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_WINDOW + 1)), hIcon);
    LPCSTR menuName = HasResource(nIDResource, RT_MENU) ? MAKEINTRESOURCE(nIDResource) : nullptr;
    // A separate copy, because Create assigns m_strTitle from the pointer it receives, which
    // should not point into m_strTitle itself.
    CString title = m_strTitle;
    if (!Create(className, title, dwDefaultStyle, rectDefault, pParentWnd, menuName, 0, pContext)) {
        return FALSE;  // the frame deleted itself
    }
    // Remembered so that OnDestroy can free this menu if another one has replaced it by then.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    if (hIcon != nullptr) {
        SetIcon(hIcon, TRUE);
        SetIcon(hIcon, FALSE);
    }
    if (HasResource(nIDResource, RT_ACCELERATOR)) {
        m_hAccelTable = ::LoadAcceleratorsA(AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_ACCELERATOR),
                                            MAKEINTRESOURCE(nIDResource));
    }
    return TRUE;
}

// Runs inside Create, before that call returns. The creation context arrives through
// lpCreateParams, and returning -1 makes the whole window creation fail.
int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (!OnCreateClient(lpCreateStruct, context)) return -1;
    // The view was created with an empty rectangle, so it has no size until this call.
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    // A frame without a view class is valid and simply stays without a view.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return TRUE;
    return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    // The view comes from run-time class information, so its type is checked afterwards; an object
    // that is not a window is deleted here, as nothing else owns it.
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (view == nullptr) {
        delete object;
        return nullptr;
    }
    // The ID passed on matters: with AFX_IDW_PANE_FIRST, RecalcLayout and InitialUpdateFrame can
    // find the view again.
    if (!view->Create(nullptr, nullptr, kDefaultViewStyle, CRect(0, 0, 0, 0), this, nID, pContext)) {
        return nullptr;  // the view deleted itself
    }
    // Exactly one client edge around the view: the view's own.
    if (view->GetExStyle() & WS_EX_CLIENTEDGE) ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return view;
}

CDocument* CFrameWnd::GetActiveDocument() {
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

// Tells the old view before the new one. bNotify silences only the new view's notice; the old one
// hears of it in any case. Passing null leaves the frame without an active view.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (pViewNew == old) return;
    // Null during the old view's callback, so that a nested SetActiveView from there shows up as a
    // non-null value after it.
    m_pViewActive = nullptr;
    if (old != nullptr) old->OnActivateView(FALSE, pViewNew, old);
    if (m_pViewActive != nullptr) return;  // the old view chose another one meanwhile
    m_pViewActive = pViewNew;
    if (pViewNew != nullptr && bNotify) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

// Gives the first pane the whole client area; without such a child there is nothing to lay out.
void CFrameWnd::RecalcLayout(BOOL) {
    HWND view = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (view == nullptr) return;
    CRect client;
    GetClientRect(&client);
    ::MoveWindow(view, client.left, client.top, client.Width(), client.Height(), TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // -1 leaves the choice to the frame: hidden becomes shown, minimized becomes restored, and a
    // visible normal or maximized window keeps its state because the value stays -1.
    if (nCmdShow == -1) {
        if (!IsWindowVisible()) {
            nCmdShow = SW_SHOWNORMAL;
        } else if (IsIconic()) {
            nCmdShow = SW_RESTORE;
        }
    }
    if (nCmdShow != -1) ShowWindow(nCmdShow);
    if (nCmdShow != SW_HIDE && IsWindowVisible()) ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Finishes a new frame once its view exists: picks the active view, lets the views initialize,
// shows the frame and sets the caption. With bMakeVisible FALSE just the first and last of these
// steps happen.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    CView* view = GetActiveView();
    if (view == nullptr) {
        view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST)));
        // Silent here, because the view is notified further down, once it has been initialized and
        // the frame activated.
        if (view != nullptr) SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        if (pDoc != nullptr) {
            for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
                CView* docView = pDoc->GetNextView(pos);
                // A document can have views in other frames, and those must not be initialized
                // again from here.
                if (docView != nullptr && docView->GetParentFrame() == this) docView->OnInitialUpdate();
            }
        } else if (view != nullptr) {
            view->OnInitialUpdate();
        }
        // Only the application's main window takes the show command given at start.
        int nCmdShow = -1;
        CWinApp* app = AfxGetApp();
        if (app != nullptr && app->m_pMainWnd == this) {
            nCmdShow = app->m_nCmdShow;
            app->m_nCmdShow = -1;  // later frames take the default
        }
        ActivateFrame(nCmdShow);
        if (view != nullptr) view->OnActivateView(TRUE, view, view);
    }
    OnUpdateFrameTitle(TRUE);
}

// bAddToTitle FALSE, or no document, gives the plain title without a document name.
void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;  // the caption stays the title it was created with
    CDocument* document = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && document != nullptr ? static_cast<LPCSTR>(document->GetTitle())
                                                                   : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCSTR lpszDocName) {
    CString text;
    // With the title "App" and the document "a.txt" this gives "a.txt - App", and without the
    // prefix style "App - a.txt".
    if (GetStyle() & FWS_PREFIXTITLE) {
        if (lpszDocName != nullptr) text = CString(lpszDocName) + " - ";
        text += m_strTitle;
    } else {
        text = m_strTitle;
        if (lpszDocName != nullptr) text += CString(" - ") + lpszDocName;
    }
    SetWindowText(text);
}

// The active view is asked first, then the frame, then the application; the first to handle the
// command ends the search. OnInitMenuPopup passes this frame to DoUpdate as the target for menu
// states.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CView* view = GetActiveView(); view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // Only keyboard messages can be accelerators. TRUE means that the key was turned into a
    // command and must not be dispatched as well.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        HACCEL accelerators = GetDefaultAccelerator();
        return accelerators != nullptr && ::TranslateAcceleratorA(m_hWnd, accelerators, pMsg);
    }
    return FALSE;
}

BOOL CFrameWnd::DestroyWindow() {
    return CWnd::DestroyWindow();
}

// The last call for a destroyed window, and also made by Create when its menu fails to load. The
// object is gone when it returns.
void CFrameWnd::PostNcDestroy() {
    delete this;
}

// The system destroys a menu still attached to a window together with it, so only a default menu
// that was swapped out is left to free.
void CFrameWnd::OnDestroy() {
    // The menu loaded for the frame goes with it; one set by the program later is the program's.
    if (m_hMenuDefault != nullptr && ::GetMenu(m_hWnd) != m_hMenuDefault) ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = nullptr;
    CWnd::OnDestroy();
}

// The document can refuse first. After that the main window closes all documents, another frame
// closes its document if it shows the last views of it, and otherwise just the window goes.
void CFrameWnd::OnClose() {
    CDocument* document = GetActiveDocument();
    if (document != nullptr && !document->CanCloseFrame(this)) return;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        if (document == nullptr && !app->SaveAllModified()) return;
        // Closing the documents destroys their frames, this one among them.
        app->CloseAllDocuments(FALSE);
        // The destructor has cleared the pointer, so this object no longer exists; only the local
        // app may still be used.
        if (app->m_pMainWnd == nullptr) return;
    }
    if (document != nullptr && document->m_bAutoDelete) {
        // Looks for a view of the same document in another frame, which would keep the document
        // open.
        bool otherFrame = false;
        for (POSITION pos = document->GetFirstViewPosition(); pos != nullptr;) {
            CView* view = document->GetNextView(pos);
            if (view->GetParentFrame() != this) otherFrame = true;
        }
        if (!otherFrame) {
            // Closing the document takes the place of DestroyWindow here, hence the return.
            document->OnCloseDocument();
            return;
        }
        // The document lives on in another frame and is told before this window goes away.
        document->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, and the view keeps its last size.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    // The frame takes no typing itself and passes the focus to its active view.
    if (m_pViewActive != nullptr) {
        m_pViewActive->SetFocus();
    } else {
        CWnd::OnSetFocus(pOldWnd);
    }
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    // Only on activation, and not while minimized, does the view get its notice and the focus
    // back.
    if (nState != WA_INACTIVE && !bMinimized && m_pViewActive != nullptr) {
        m_pViewActive->OnActivateFrame(nState, this);
        m_pViewActive->SetFocus();
    }
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC) {
    // The view covers the whole client area and erases itself.
    if (m_pViewActive != nullptr) return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

// Runs each time a popup is about to open, so command states are worked out on demand. One CCmdUI
// walks over the items, and DoUpdate is called for each command with this frame as target.
void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu) {
    if (bSysMenu || pMenu == nullptr) return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0) continue;  // separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            // A popup item: its first command decides, and popups are never grayed automatically.
            state.m_pSubMenu = pMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (state.m_pSubMenu == nullptr) continue;
            // GetMenuItemID gives -1 for a popup, which is no command to route, so its first item
            // stands in for it. A separator or another popup in that place leaves the item as it
            // is.
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1)) continue;
            state.DoUpdate(this, FALSE);
        } else {
            // Reset, since an earlier popup item may have left its submenu here.
            state.m_pSubMenu = nullptr;
            // Automatic graying applies only if the frame allows it, and never to IDs from 0xF000
            // up.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // An update handler may have added or removed items (the recent-file list does).
        auto count = static_cast<UINT>(pMenu->GetMenuItemCount());
        if (count < state.m_nIndexMax) {
            // Steps back by the number of removed items, then past those with the ID just handled.
            // At index 0 with one item gone, the unsigned index wraps, the inner loop is skipped,
            // and the outer increment brings it back to 0, where the next item now stands.
            state.m_nIndex -= (state.m_nIndexMax - count);
            while (state.m_nIndex < count && pMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID) {
                ++state.m_nIndex;
            }
        }
        // Refreshed on every pass, so added items are visited and removed ones are not looked up.
        state.m_nIndexMax = count;
    }
}
