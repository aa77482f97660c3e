// A one-document program on the installed framework. Its view fills the client
// area with a blue-grey and puts an amber 30 x 40 block at (10, 20), but only
// when both its own string and the framework's are there; red otherwise.
#include <afxwin.h>

#include "sample_ids.h"

namespace {

constexpr COLORREF kBackground = RGB(0x20, 0x60, 0xA0);
constexpr COLORREF kBlock = RGB(0xF0, 0xC0, 0x10);
constexpr COLORREF kMissingResources = RGB(0xFF, 0x00, 0x00);

bool ResourcesArePresent() {
    CString own;
    CString framework;
    return own.LoadString(IDS_SAMPLE_GREETING) && own == "Drawn by an installed GdiSuite" &&
           framework.LoadString(AFX_IDP_PARSE_INT) && framework == "Please enter an integer.";
}

}  // namespace

class CSampleDoc : public CDocument {
    DECLARE_DYNCREATE(CSampleDoc)
};
IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

class CSampleView : public CView {
    DECLARE_DYNCREATE(CSampleView)
protected:
    void OnDraw(CDC* pDC) override {
        CRect client;
        GetClientRect(&client);
        if (!ResourcesArePresent()) {
            pDC->FillSolidRect(&client, kMissingResources);
            return;
        }
        pDC->FillSolidRect(&client, kBackground);
        pDC->FillSolidRect(10, 20, 30, 40, kBlock);
    }
};
IMPLEMENT_DYNCREATE(CSampleView, CView)

class CSampleApp : public CWinApp {
public:
    BOOL InitInstance() override {
        AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CFrameWnd),
                                              RUNTIME_CLASS(CSampleView)));
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        if (!ProcessShellCommand(cmdInfo) || m_pMainWnd == nullptr) return FALSE;
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
        return TRUE;
    }
};

CSampleApp theApp;
