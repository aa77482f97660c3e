// CDialog: modal boxes through the platform's modal dialog loop, modeless ones
// through CreateDialog; the dialog window is joined to its object on WM_INITDIALOG.
#include <afxwin.h>

#include "app/message_owner.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}

// MAKEINTRESOURCE packs the id into the pointer, so m_lpszTemplateName may hold a number and must
// not be read as text.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

// The derived part of the object is already gone here, so overrides in derived classes no longer
// see the messages of this destruction.
CDialog::~CDialog() {
    if (m_hWnd != nullptr) DestroyWindow();
}

namespace {
// Joins the dialog window to its object: from now on its messages come through the framework.
void JoinDialog(CDialog* pDialog, HWND hWnd) {
    // A window that already has a permanent object is left alone, so it is not subclassed twice.
    if (CWnd::FromHandlePermanent(hWnd) == nullptr) pDialog->SubclassWindow(hWnd);
}
}  // namespace

// The creating calls pass the CDialog as lParam, and WM_INITDIALOG delivers it here. Messages sent
// before that one find no object yet and get FALSE.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;  // everything else went through AfxWndProc first
    auto* pDialog = reinterpret_cast<CDialog*>(lParam);
    if (pDialog == nullptr) return FALSE;
    JoinDialog(pDialog, hWnd);
    // The initialisation runs like a message, so exceptions are reported the same way.
    BOOL focusDefault = TRUE;
    // An exception must not travel through the platform's dialog code that called this procedure.
    // It is reported while `e` still exists, then deleted, and the box ends with -1.
    try {
        focusDefault = pDialog->OnInitDialog();
    } catch (CException* e) {
        if (CWinApp* app = AfxGetApp()) {
            MSG msg{hWnd, WM_INITDIALOG, 0, lParam, 0, {0, 0}};
            app->ProcessWndProcException(e, &msg);
        }
        e->Delete();
        pDialog->EndDialog(-1);
    }
    // TRUE lets the platform set the focus to its default control; FALSE means that OnInitDialog
    // has already placed it.
    return focusDefault;
}

// Fills the controls from the variables. If that fails the dialog ends at once with -1.
BOOL CDialog::OnInitDialog() {
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;  // the dialog stays open on the refused field
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// The result is stored even when there is no window. A modal box is only told to leave its loop,
// while a modeless one is destroyed at once. As that may delete the object in a derived class's
// PostNcDestroy, nothing follows the call.
void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    if (m_hWnd == nullptr) return;
    if (m_bModal) {
        ::EndDialog(m_hWnd, nResult);
    } else {
        DestroyWindow();
    }
}

// A subclassed dialog passes on what it does not handle to the procedure kept in m_pfnSuper;
// without one, the platform's dialog default takes over.
LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper != nullptr) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefDlgProcA(m_hWnd, message, wParam, lParam);
}

// Only the pointer is kept, so the template must stay valid until DoModal has returned.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    m_lpDialogTemplate = lpDialogTemplate;
    m_lpszTemplateName = nullptr;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != nullptr;
}

// Returns the value given to EndDialog. It is -1 when there is no template or an exception ends
// the call. A template set by InitModalIndirect is preferred to a name.
INT_PTR CDialog::DoModal() {
    HWND owner = gdisuite::framework::MessageOwner(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    // This must be set before the box is created: OnInitDialog runs inside the calls below, and an
    // EndDialog made there chooses its way by this flag.
    m_bModal = TRUE;
    m_nModalResult = -1;
    INT_PTR result = -1;
    try {
        if (m_lpDialogTemplate != nullptr) {
            result = ::DialogBoxIndirectParamA(AfxGetResourceHandle(), m_lpDialogTemplate, owner, &AfxDlgProc,
                                               reinterpret_cast<LPARAM>(this));
        } else if (m_lpszTemplateName != nullptr) {
            HINSTANCE module = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
            result = ::DialogBoxParamA(module, m_lpszTemplateName, owner, &AfxDlgProc, reinterpret_cast<LPARAM>(this));
        }
    } catch (CException* e) {
        e->Delete();
        result = -1;
    }
    m_bModal = FALSE;
    // The platform has destroyed the window by now. Dropping a handle that is still set keeps the
    // destructor from destroying it again.
    if (m_hWnd != nullptr) Detach();
    return result;
}

// Returns as soon as the window exists; OnInitDialog has already run inside the call. m_bModal is
// not set, so EndDialog will destroy the window.
BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    HWND owner = pParentWnd ? pParentWnd->m_hWnd : gdisuite::framework::MessageOwner(nullptr);
    HINSTANCE module = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    HWND hWnd = ::CreateDialogParamA(module, lpszTemplateName, owner, &AfxDlgProc, reinterpret_cast<LPARAM>(this));
    return hWnd != nullptr;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDHelp = nIDTemplate;
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

// Unlike InitModalIndirect this does not store the template, which is used only during the call.
BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    m_pParentWnd = pParentWnd;
    HWND owner = pParentWnd ? pParentWnd->m_hWnd : gdisuite::framework::MessageOwner(nullptr);
    HWND hWnd = ::CreateDialogIndirectParamA(AfxGetResourceHandle(), lpDialogTemplate, owner, &AfxDlgProc,
                                             reinterpret_cast<LPARAM>(this));
    return hWnd != nullptr;
}

void CDialog::NextDlgCtrl() const {
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}
void CDialog::PrevDlgCtrl() const {
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    // The last argument 1 says that wParam is a window handle; in the two methods above, 0 makes
    // wParam a direction.
    if (pWndCtrl != nullptr) ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), 1);
}
void CDialog::SetDefID(UINT nID) {
    ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0);
}
DWORD CDialog::GetDefID() const {
    // The id is in the low word. The high word holds DC_HASDEFID when there is a default button,
    // so compare only LOWORD of the result.
    return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0));
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // Modeless boxes need the dialog keys; a modal one's loop does this itself.
    if (!m_bModal && m_hWnd != nullptr && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        // TRUE means that the message has already been processed, so the caller must not dispatch
        // it again.
        return ::IsDialogMessageA(m_hWnd, pMsg);
    }
    return FALSE;
}
