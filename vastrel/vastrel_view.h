// Vastrel's view: a fixed figure in logical coordinates, moved across the
// client area by the viewport and window origins set in two dialogs.
#pragma once

#include <shell/shell_view.h>

class CVastrelView : public CView {
    SHELL_VIEW_SKELETON(CVastrelView)

    afx_msg void OnSetViewportOrigin();
    afx_msg void OnSetWindowOrigin();

private:
    int m_xViewportOrg;
    int m_yViewportOrg;
    int m_xWindowOrg;
    int m_yWindowOrg;
};
