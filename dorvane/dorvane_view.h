// Dorvane's view: bitmap 131 copied to fifteen tiles, one raster operation
// each, over khaki; the right button switches red lines on the background,
// the left button a black cross-hatch pattern.
#pragma once

#include <shell/shell_view.h>

inline constexpr UINT IDB_DORVANE_TILE = 131;

class CDorvaneView : public CView {
    SHELL_VIEW_SKELETON(CDorvaneView)

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);

private:
    BOOL m_bShowLines;
    BOOL m_bUseHatchBrush;
};
