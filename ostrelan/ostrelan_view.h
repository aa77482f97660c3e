// Ostrelan's view: one path of three closed figures, stroked, filled or both,
// cycled by the left button.
#pragma once

#include <shell/shell_view.h>

class COstrelanView : public CView {
    SHELL_VIEW_SKELETON(COstrelanView)

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

private:
    int m_pathMode;  // 0 stroke, 1 fill, 2 stroke and fill
};
