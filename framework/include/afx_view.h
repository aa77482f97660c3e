// CView: the window that shows a document; it paints through OnDraw.
#pragma once

#include <windows.h>

#include "afx_wnd.h"

class CDocument;
class CFrameWnd;
struct CPrintInfo;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }
    virtual BOOL IsSelected(const CObject* /*pDocItem*/) const { return FALSE; }

    // Draws the view; called by OnPaint with a CPaintDC in its default state.
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* /*pDC*/, CPrintInfo* /*pInfo*/ = nullptr) {}
    // Called once the view and its document are joined; calls OnUpdate.
    virtual void OnInitialUpdate();
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT /*nState*/, CFrameWnd* /*pFrameWnd*/) {}
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;  // WS_BORDER becomes WS_EX_CLIENTEDGE
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    CView() = default;
    ~CView() override;  // leaves its document

    // Invalidates the whole view (with erasure).
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    void PostNcDestroy() override;  // the view deletes itself

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnNextPaneCmd(UINT nID);

    CDocument* m_pDocument = nullptr;

    friend class CDocument;
    DECLARE_MESSAGE_MAP()
};
