// The dialog that edits the two end points of Skelmir's line, in graph units.
#pragma once

#include <afxwin.h>

class CGraphLineDialog : public CDialog {
public:
    enum { IDD = 130 };
    explicit CGraphLineDialog(CWnd* pParent = nullptr);

    int m_x1;
    int m_x2;
    int m_y1;
    int m_y2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
