// CWinApp (the one application object), CCommandLineInfo, CRecentFileList and
// the framework's global functions.
#pragma once

#include <windows.h>
#include <winreg.h>

#include <memory>
#include <vector>

#include "afx_cmdtarget.h"
#include "afx_document.h"
#include "afxres.h"

class CDocTemplate;
class CWnd;

// The framework's command line: switches and the file name, as ParseCommandLine finds them.
class CCommandLineInfo : public CObject {
public:
    CCommandLineInfo() = default;
    // One argument: bFlag when it is a switch (pszParam then lacks its '-' or '/'), bLast for the last one.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing = -1
    } m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const char* pszParam);
    void ParseParamNotFlag(const char* pszParam);
    void ParseLast(BOOL bLast);
};

// Whether an argument is one of the framework's switches when it starts with '/':
// on this platform '/' also starts absolute file names.
BOOL AFXAPI AfxIsFrameworkSwitch(LPCSTR lpszParam);

#define AFX_ABBREV_FILENAME_LEN 30

// The recent-file list: most recent first, kept in the application's profile.
class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = AFX_ABBREV_FILENAME_LEN);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    CString& operator[](int nIndex) { return m_arrNames[static_cast<size_t>(nIndex)]; }
    virtual void Remove(int nIndex);
    // Puts the full path of lpszPathName first (moving it up when it is already listed).
    virtual void Add(LPCSTR lpszPathName);
    // The menu text of entry nIndex: no folder when it lies in lpszCurDir, shortened to m_nMaxDisplayLength.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    // Replaces the place-holder item by "&1 name" ... or grays it while the list is empty.
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    std::vector<CString> m_arrNames;
    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal;  // the place-holder's text
};

// Shortens a path to at most cchMax characters: the file name stays, folders
// after the root give way to "...". Without bAtLeastName a name that does not
// fit gives an empty text.
void AFXAPI AfxAbbreviateFileName(CString& strPath, int cchMax, BOOL bAtLeastName);

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Registers the one application object; a null name is read from string AFX_IDS_APP_TITLE.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Start-up and the message loop
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();  // saves the profile settings; returns the exit code
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    // Messages to the user
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // Documents
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual void AddToRecentFileList(LPCSTR lpszPathName);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // Command line
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // Deletes the program's registry key (and the registry key above it when it is left empty).
    virtual BOOL Unregister();

    // Profile: HKEY_CURRENT_USER\Software\<registry key>\<application name>\<section>
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    // Open keys the caller closes with RegCloseKey; null when there is no registry key.
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCSTR lpszSection);

    // Resources
    HICON LoadIcon(LPCSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const;
    HCURSOR LoadCursor(LPCSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;

    // Our dialogs are three-dimensional already: these do nothing and succeed.
    BOOL Enable3dControls() { return TRUE; }
    BOOL Enable3dControlsStatic() { return TRUE; }

    // The framework's commands
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnAppExit();
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnHelp() {}

    HINSTANCE m_hInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszExeName = nullptr;
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    LPCSTR m_pszHelpFilePath = nullptr;
    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    CCommandLineInfo* m_pCmdInfo = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;
    UINT m_nNumPreviewPages = 0;
    MSG m_msgCur{};
    int m_nExitCode = 0;  // from WM_QUIT

protected:
    // Owned copies behind the m_psz pointers above.
    CString m_strAppName;
    CString m_strExeName;
    CString m_strRegistryKey;
    CString m_strProfileName;
    std::unique_ptr<CRecentFileList> m_recentFiles;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    BOOL m_bUnregistered = FALSE;  // settings are not written back after an unregister

    friend int AFXAPI AfxWinInit(HINSTANCE, HINSTANCE, LPSTR, int);
    DECLARE_MESSAGE_MAP()
};

// Start-up of the framework: AfxWinInit, InitApplication, InitInstance, Run, ExitInstance.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

CWinApp* AFXAPI AfxGetApp();
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
// The module that holds resource lpszName of lpszType: the program's, else the framework's.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
LPCSTR AFXAPI AfxGetAppName();
// The default container for OLE controls: our dialogs host none, so there is nothing to switch on.
inline void AfxEnableControlContainer() {}
// Destroys the temporary CWnd, CDC, CGdiObject and CMenu objects made by FromHandle.
void AFXAPI AfxDeleteTempMaps();

// The application's message box: owned by the main window, captioned with the
// application's name; MB_ICONEXCLAMATION is added for MB_OK and MB_OKCANCEL
// (MB_ICONQUESTION for MB_YESNO and MB_YESNOCANCEL) when the type names no icon.
int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
