// AfxWinMain: the framework's start-up, message loop and end.
#include <afxwin.h>

#include <array>

#include "kernel/resource_module.h"

namespace {
// The static inside the function is initialised on first use, so it is ready even for calls made
// while global objects are being constructed. Null means that no override is set.
HINSTANCE& ResourceHandle() {
    static HINSTANCE handle = nullptr;
    return handle;
}
}  // namespace

// The executable's own module stands in while there is no application object or its m_hInstance is
// still null.
HINSTANCE AFXAPI AfxGetInstanceHandle() {
    CWinApp* app = AfxGetApp();
    return app && app->m_hInstance ? app->m_hInstance : ::GetModuleHandleA(nullptr);
}

HINSTANCE AFXAPI AfxGetResourceHandle() {
    return ResourceHandle() ? ResourceHandle() : AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) {
    ResourceHandle() = hInstResource;
}

// The program is searched first, so its own resource hides a framework one of the same name and
// type. When neither module has it, the program's handle is returned instead of null, and the
// failure shows up when the caller tries to load.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType) {
    HINSTANCE program = AfxGetResourceHandle();
    if (::FindResourceA(program, lpszName, lpszType) != nullptr) return program;
    HINSTANCE framework = gdisuite::kernel::FrameworkResourceModule();
    if (::FindResourceA(framework, lpszName, lpszType) != nullptr) return framework;
    return program;
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return FALSE;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    // The name comes from the application title string when the constructor gave none.
    if (app->m_pszAppName == nullptr || *app->m_pszAppName == '\0') {
        app->m_strAppName.LoadString(AFX_IDS_APP_TITLE);
        // The pointer refers to the buffer of m_strAppName, so changing that string later means
        // setting the pointer again.
        app->m_pszAppName = app->m_strAppName;
    }
    std::array<char, MAX_PATH + 1> path{};
    DWORD length = ::GetModuleFileNameA(nullptr, path.data(), MAX_PATH);
    CString exeName = AfxGetFileName(CString(path.data(), static_cast<int>(length)));
    // Only a dot after the first character starts an extension: "demo.exe" gives "demo", while
    // ".demo" is kept whole.
    int dot = exeName.ReverseFind('.');
    app->m_strExeName = dot > 0 ? exeName.Left(dot) : exeName;
    app->m_pszExeName = app->m_strExeName;
    // The name is still empty when the title string could not be loaded. This test has to follow
    // the executable name, which it uses, and precede the profile name, which copies its result.
    if (app->m_pszAppName == nullptr || *app->m_pszAppName == '\0') {
        app->m_strAppName = app->m_strExeName;
        app->m_pszAppName = app->m_strAppName;
    }
    if (app->m_pszProfileName == nullptr) {
        app->m_strProfileName = app->m_pszAppName;
        app->m_pszProfileName = app->m_strProfileName;
    }
    return TRUE;
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow)) return 1;
    if (!app->InitApplication()) return 1;
    if (!app->InitInstance()) {
        if (app->m_pMainWnd != nullptr) app->m_pMainWnd->DestroyWindow();
        // ExitInstance runs on this path too, after the main window is gone; Run is not entered.
        int code = app->ExitInstance();
        // A start-up that failed ends with a failure status.
        return code != 0 ? code : 1;
    }
    return app->Run();
}
