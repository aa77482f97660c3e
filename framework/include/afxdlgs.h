// CFileDialog: the framework's Open and Save As boxes, made of the platform's
// own controls: the current folder, a list of folders and files, a name edit.
#pragma once

#include <windows.h>

#include "afxwin.h"

#ifndef OFN_READONLY
#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_EXPLORER 0x00080000
#define OFN_ENABLESIZING 0x00800000
#endif

// The parts of the platform's file-dialog description that the framework's box uses.
struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
};
typedef OPENFILENAMEA OPENFILENAME;

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    // IDOK with a chosen file, IDCANCEL, or -1 when the box cannot be made.
    INT_PTR DoModal() override;
    CString GetPathName() const;   // the full path
    CString GetFileName() const;   // the name with its extension
    CString GetFileTitle() const;  // the name without its extension
    CString GetFileExt() const;
    CString GetFolderPath() const;  // the folder shown when the box closed

    // Shows the folder above the current one.
    void GoUp();

    OPENFILENAME m_ofn{};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnListDoubleClick();
    afx_msg void OnListSelChange();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Fills the list with the folders, then the files, of m_strFolder.
    void ShowFolder();
    // Accepts the name typed or chosen: a folder is entered, a file ends the box.
    BOOL Accept(const CString& strEntry);

    BOOL m_bOpenFileDialog;
    CString m_strFolder;
    CString m_strPathName;
    CString m_strDefExt;
    char m_szFileName[MAX_PATH] = {};

    DECLARE_MESSAGE_MAP()
};
