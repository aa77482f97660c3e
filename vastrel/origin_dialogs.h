// The two origin dialogs: alike in every respect but their template (and so
// their caption) and the origin the view hands them.
#pragma once

#include <afxwin.h>

// Both classes derive directly from CDialog and exchange edit 1002 with
// m_xCoord, then edit 1003 with m_yCoord.
#define VASTREL_ORIGIN_DIALOG(ClassName, TemplateId)      \
    class ClassName : public CDialog {                    \
    public:                                               \
        enum { IDD = TemplateId };                        \
        explicit ClassName(CWnd* pParent = nullptr);      \
                                                          \
        int m_xCoord;                                     \
        int m_yCoord;                                     \
                                                          \
    protected:                                            \
        void DoDataExchange(CDataExchange* pDX) override; \
        DECLARE_MESSAGE_MAP()                             \
    }

VASTREL_ORIGIN_DIALOG(CViewportOriginDialog, 130);
VASTREL_ORIGIN_DIALOG(CWindowOriginDialog, 131);
