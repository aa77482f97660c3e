// Brunvik's view: a rectangle, an ellipse and a polygon region combined in
// one of the five combine modes and filled in red.
#pragma once

#include <shell/shell_view.h>

class CBrunvikView : public CView {
    SHELL_VIEW_SKELETON(CBrunvikView)

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);

private:
    BOOL m_bTwoRegions;
    int m_nCombineMode;
};
