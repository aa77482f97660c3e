// Skelmir's view: axes with the y axis pointing up (MM_LOMETRIC) and one line
// between two end points set in a dialog.
#pragma once

#include <shell/shell_view.h>

class CSkelmirView : public CView {
    SHELL_VIEW_SKELETON(CSkelmirView)

    afx_msg void OnGraphLine();

private:
    int m_x1;
    int m_y1;
    int m_x2;
    int m_y2;
};
