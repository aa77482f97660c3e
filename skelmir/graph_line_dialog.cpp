#include "graph_line_dialog.h"

CGraphLineDialog::CGraphLineDialog(CWnd* pParent) : CDialog(IDD, pParent), m_x1(0), m_x2(0), m_y1(0), m_y2(0) {}

// Both x values before both y values: the order in which refused edits are reported.
void CGraphLineDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1000, m_x1);
    DDX_Text(pDX, 1002, m_x2);
    DDX_Text(pDX, 1001, m_y1);
    DDX_Text(pDX, 1003, m_y2);
}

BEGIN_MESSAGE_MAP(CGraphLineDialog, CDialog)
END_MESSAGE_MAP()
