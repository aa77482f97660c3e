// Quombit's view: the picture "backgrnd.bmp", and three nested rectangles
// drawn in the exclusive-or mode by each left click.
#pragma once

#include <shell/shell_view.h>

class CDibFile;

class CQuombitView : public CView {
    SHELL_VIEW_SKELETON(CQuombitView)

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

private:
    CDibFile* m_pDibFile;
};
