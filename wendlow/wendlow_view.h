// Wendlow's view: a square figure in a 1000 x 1000 logical space mapped onto
// the whole client area, isotropically or anisotropically.
#pragma once

#include <shell/shell_view.h>

inline constexpr UINT ID_MODE_ISOTROPIC = 32771;
inline constexpr UINT ID_MODE_ANISOTROPIC = 32772;

class CWendlowView : public CView {
    SHELL_VIEW_SKELETON(CWendlowView)

    afx_msg void OnModeAnisotropic();
    afx_msg void OnModeIsotropic();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnUpdateModeAnisotropic(CCmdUI* pCmdUI);
    afx_msg void OnUpdateModeIsotropic(CCmdUI* pCmdUI);

private:
    int m_nMappingMode;
    int m_cyClient = 0;  // both set by every size notification
    int m_cxClient = 0;
};
