// AfxMessageBox and CWinApp::DoMessageBox: the application's own message boxes.
#include <afxwin.h>

#include "app/message_owner.h"

namespace gdisuite::framework {

namespace {
// A child window cannot own a message box, so the climb goes on to the first window without
// WS_CHILD. Null in gives null out.
HWND TopLevel(HWND hWnd) {
    while (hWnd != nullptr && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)) hWnd = ::GetParent(hWnd);
    return hWnd;
}

// The whole chain of owners is followed, so a box opened from another box still counts as
// belonging to the main window.
bool IsOwnedBy(HWND hWnd, HWND owner) {
    for (HWND h = ::GetWindow(hWnd, GW_OWNER); h != nullptr; h = ::GetWindow(h, GW_OWNER)) {
        if (h == owner) return true;
    }
    return false;
}
}  // namespace

HWND MessageOwner(HWND hWndPreferred) {
    if (hWndPreferred != nullptr) return TopLevel(hWndPreferred);
    CWnd* main = AfxGetMainWnd();
    HWND owner = TopLevel(main ? main->m_hWnd : nullptr);
    if (owner == nullptr) return nullptr;
    // A modal box of the main window owns what it brings up.
    HWND active = ::GetActiveWindow();
    // An active window that the main window does not own is passed over, and the main window
    // itself becomes the owner.
    if (active != nullptr && active != owner && IsOwnedBy(active, owner)) return active;
    return owner;
}

}  // namespace gdisuite::framework

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT) {
    // An icon chosen by the caller is kept. Otherwise the buttons decide: MB_YESNO gets the
    // question mark, MB_OK the exclamation mark.
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
            case MB_OK:
            case MB_OKCANCEL:
                nType |= MB_ICONEXCLAMATION;
                break;
            case MB_YESNO:
            case MB_YESNOCANCEL:
                nType |= MB_ICONQUESTION;
                break;
            default:
                break;  // retry and abort boxes name their own icon
        }
    }
    return ::MessageBoxA(gdisuite::framework::MessageOwner(nullptr), lpszPrompt, m_pszAppName ? m_pszAppName : "",
                         nType);
}

int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
    if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(lpszText, nType, nIDHelp);
    // Without an application object there is neither a name for the caption nor a main window to
    // own the box.
    return ::MessageBoxA(nullptr, lpszText, "", nType | MB_ICONEXCLAMATION);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    text.LoadString(nIDPrompt);
    // The value -1 means that no help context was given, and the prompt's own ID takes its place.
    if (nIDHelp == static_cast<UINT>(-1)) nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}
