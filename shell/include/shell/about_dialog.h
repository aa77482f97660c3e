// The About box, dialog 100; it exchanges no data and has no code of its own.
#pragma once

#include <afxwin.h>

inline constexpr UINT IDD_ABOUTBOX = 100;

class CAboutDialog : public CDialog {
public:
    CAboutDialog();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
