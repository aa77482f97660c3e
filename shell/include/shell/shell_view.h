// What every program's view has in common: a constructor that sets its
// members, dynamic creation under its own runtime class name, PreCreateWindow
// passed through to CView, OnDraw and a message map.
#pragma once

#include <afxwin.h>

// Opens the view's class body; leaves the access at protected.
#define SHELL_VIEW_SKELETON(ClassName)               \
protected:                                           \
    ClassName();                                     \
    DECLARE_DYNCREATE(ClassName)                     \
                                                     \
public:                                              \
    BOOL PreCreateWindow(CREATESTRUCT& cs) override; \
    void OnDraw(CDC* pDC) override;                  \
                                                     \
protected:                                           \
    DECLARE_MESSAGE_MAP()

#define SHELL_IMPLEMENT_VIEW(ClassName)                 \
    IMPLEMENT_DYNCREATE(ClassName, CView)               \
    BOOL ClassName::PreCreateWindow(CREATESTRUCT& cs) { \
        return CView::PreCreateWindow(cs);              \
    }
