// Pellorin's view: the sixteen mix modes of a pen, one labelled line each,
// over khaki, with red bars behind them switched by the left button.
#pragma once

#include <shell/shell_view.h>

class CPellorinView : public CView {
    SHELL_VIEW_SKELETON(CPellorinView)

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

private:
    BOOL m_bShowBars;
};
