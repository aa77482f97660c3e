// Skelmir's view: a coordinate graph with its y axis pointing up.
#pragma once

#include <shell/shell_view.h>

class CSkelmirView : public CView {
    SHELL_VIEW_SKELETON(CSkelmirView)
};
