// CWnd: joining objects to windows, creation, destruction and the road of a
// message: AfxWndProc -> AfxCallWndProc -> WindowProc -> OnWndMsg -> DefWindowProc.
#include <afxwin.h>

#include <memory>

#include "state/framework_state.h"
#include "wnd/window_map.h"

using gdisuite::framework::MessageCall;
using gdisuite::framework::State;
using gdisuite::framework::WindowMap;

// Ties CWnd objects to windows and carries messages to their handlers. CreateEx leaves the object
// in State().wndInit, where AfxWndProc picks it up at the window's first message; a window of a
// foreign class is subclassed after creation instead. AfxCallWndProc records each message in
// lastSentMsg, which Default later replays, and stops exceptions from crossing into the platform.
// The tie ends at WM_NCDESTROY, when OnNcDestroy detaches the object and calls PostNcDestroy,
// after which the object may be gone.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace gdisuite::framework {
HandleMap<HWND, CWnd>& WindowMap() {
    // Built on first use. The callback unties an object from its window; with m_hWnd null, ~CWnd
    // leaves the window alone.
    static HandleMap<HWND, CWnd> map([](CWnd& wnd) { wnd.m_hWnd = nullptr; });
    return map;
}
}  // namespace gdisuite::framework

CWnd::~CWnd() {
    // Only an object in the permanent map owns its window; a temporary or borrowing one just goes
    // away. Virtual calls made while this runs reach CWnd's own versions, so a derived
    // PostNcDestroy cannot delete the object a second time.
    if (m_hWnd != nullptr && WindowMap().LookupPermanent(m_hWnd) == this) {
        // The object goes first: its window must not outlive it.
        HWND hWnd = m_hWnd;
        ::DestroyWindow(hWnd);
        // Normally OnNcDestroy has detached already; this covers a window that could not be
        // destroyed, so that the map keeps no pointer to a dead object.
        if (m_hWnd != nullptr) Detach();
    }
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
    return WindowMap().FromHandle(hWnd, [](HWND h) {
        auto wnd = std::make_unique<CWnd>();
        // Set directly rather than through Attach, so the temporary object is not entered as
        // permanent and does not own the window.
        wnd->m_hWnd = h;
        return wnd;
    });
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
    return WindowMap().LookupPermanent(hWnd);
}

void PASCAL CWnd::DeleteTempMap() {
    WindowMap().DeleteTemporary();
}

BOOL CWnd::Attach(HWND hWndNew) {
    // Keeps the tie one to one: one window per object and one permanent object per window.
    if (hWndNew == nullptr || m_hWnd != nullptr || WindowMap().LookupPermanent(hWndNew) != nullptr) return FALSE;
    m_hWnd = hWndNew;
    WindowMap().SetPermanent(hWndNew, this);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    // The window lives on and its window procedure is not restored; UnsubclassWindow does that
    // first.
    if (hWnd != nullptr) WindowMap().RemoveHandle(hWnd, this);
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // Attach comes before the procedure is swapped: otherwise a message arriving in between would
    // find no object in AfxWndProc and miss the control's own procedure.
    if (!::IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
    auto previous =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A window of one of our own classes already comes to AfxWndProc: it needs no default of its own.
    m_pfnSuper = previous == &AfxWndProc ? nullptr : previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND hWndControl = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
    if (m_hWnd == nullptr) return nullptr;
    // Restored while m_hWnd is still known, since Detach clears it.
    if (m_pfnSuper != nullptr) ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // An override may change any field of cs, or return FALSE to call the creation off.
    if (cs.lpszClass == nullptr) {
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW));
    }
    return TRUE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext) {
    // CreateEx wants a size, not corners: {10, 20, 110, 50} becomes position 10, 20 and size 100
    // by 30. For a child window the menu argument carries the control ID.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        // Lets a class that deletes itself in PostNcDestroy do so on failure too; the object must
        // not be touched afterwards.
        PostNcDestroy();
        return FALSE;
    }
    auto& state = State();
    // Saved and put back so that a creation started inside another one does not lose the outer
    // object.
    CWnd* previousInit = state.wndInit;
    state.wndInit = this;
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // AfxWndProc clears wndInit when it joins the object. If creation failed after that,
    // OnNcDestroy has already run PostNcDestroy and the object may be deleted, so only this flag
    // is consulted.
    bool attachedDuringCreation = state.wndInit != this;
    state.wndInit = previousInit;
    if (hWnd == nullptr) {
        // Never joined to a window: nothing else will clean the object up.
        if (!attachedDuringCreation) PostNcDestroy();
        return FALSE;
    }
    // A class of the platform's own: its messages come through us from now on.
    if (m_hWnd == nullptr) SubclassWindow(hWnd);
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    // Read beforehand, because a permanent object may delete itself during ::DestroyWindow and is
    // not touched after it.
    bool permanent = WindowMap().LookupPermanent(m_hWnd) == this;
    HWND hWnd = m_hWnd;
    BOOL result = ::DestroyWindow(hWnd);
    // A window that never came through us (a temporary object) is simply let go.
    if (!permanent) m_hWnd = nullptr;
    return result;
}

// The last call an object gets from its window; a class whose objects live on the heap can
// override it to delete itself.
void CWnd::PostNcDestroy() {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    // The separate colour messages share one map key, so a single entry serves them all;
    // call.message keeps the real one.
    UINT key = (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ? WM_CTLCOLOR : message;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(key);
    if (entry == nullptr) return FALSE;
    MessageCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    // The handler may delete this object, as in OnNcDestroy, so only locals and pResult are used
    // afterwards.
    entry->pfn(*this, call);
    *pResult = call.result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed window falls back to the procedure it had before, which is what keeps a system
    // control working.
    if (m_pfnSuper != nullptr) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Uses the parameters as they arrived, whatever the handler has done with its own arguments.
    const MSG& msg = State().lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

namespace {
// A command from a menu or an accelerator that its update handler disabled meanwhile is dropped.
class TestCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // Only the enabled state matters for the test, so the other updates are ignored.
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
    BOOL m_bEnabled = TRUE;
};
}  // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // From a control, wParam 0x000103E9 means ID 1001 with notification code 1.
    UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    auto hWndCtrl = reinterpret_cast<HWND>(lParam);
    if (hWndCtrl == nullptr) {
        if (nID == 0) return FALSE;
        TestCmdUI state;
        state.m_nID = nID;
        // The update handler is asked first. The state starts enabled, so a command without such a
        // handler goes through.
        OnCmdMsg(nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
        // TRUE counts as handled and keeps the dropped command from default processing.
        if (!state.m_bEnabled) return TRUE;
        nCode = CN_COMMAND;  // menu (0) or accelerator (1)
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

void CWnd::OnNcDestroy() {
    // The platform may reuse the handle, and a new window must not inherit the old one's failed
    // paint.
    State().failedPaints.erase(m_hWnd);
    if (CWinApp* app = AfxGetApp()) {
        if (app->m_pMainWnd == this) {
            // The main window going away ends the message loop.
            ::PostQuitMessage(0);
            app->m_pMainWnd = nullptr;
        }
        if (app->m_pActiveWnd == this) app->m_pActiveWnd = nullptr;
    }
    // Compared after Default: if the procedure changed meanwhile, the newer one is left in place.
    // Default itself still needs m_hWnd and m_pfnSuper, so both are cleared only later.
    auto procBefore = ::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC);
    Default();
    if (m_pfnSuper != nullptr && ::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == procBefore) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    Detach();
    PostNcDestroy();
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    auto& state = State();
    // Handlers can send further messages; restoring the record lets the outer handler still call
    // Default correctly.
    MSG saved = state.lastSentMsg;
    state.lastSentMsg = MSG{hWnd, nMsg, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    try {
        result = pWnd->WindowProc(nMsg, wParam, lParam);
        if (nMsg == WM_PAINT) state.failedPaints.erase(hWnd);
    } catch (CException* e) {
        MSG msg = state.lastSentMsg;
        CWinApp* app = AfxGetApp();
        // insert reports false when the window is already listed, so a repeated paint failure is
        // only validated. Without that, WM_PAINT would keep coming; a successful paint takes the
        // window off the list.
        if (nMsg == WM_PAINT && !state.failedPaints.insert(hWnd).second) {
            ::ValidateRect(hWnd, nullptr);  // reported when it first failed
        } else if (app != nullptr) {
            result = app->ProcessWndProcException(e, &msg);
        } else {
            if (nMsg == WM_PAINT) ::ValidateRect(hWnd, nullptr);
            // -1 from WM_CREATE makes the creation fail.
            result = nMsg == WM_CREATE ? -1 : 0;
        }
        e->Delete();
    }
    state.lastSentMsg = saved;
    return result;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr) {
        // The first message of the window being created joins it to its object.
        auto& state = State();
        pWnd = state.wndInit;
        // With no object waiting, or one that already has a window, the message gets plain default
        // processing.
        if (pWnd == nullptr || pWnd->m_hWnd != nullptr || !pWnd->Attach(hWnd)) {
            return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
        }
        // Cleared at once, so that windows created by the handlers do not claim the same object;
        // CreateEx also reads this as the sign of joining.
        state.wndInit = nullptr;
    }
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}
