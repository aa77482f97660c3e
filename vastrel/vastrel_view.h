// Vastrel's view: what the viewport and window origins do to a figure.
#pragma once

#include <shell/shell_view.h>

class CVastrelView : public CView {
    SHELL_VIEW_SKELETON(CVastrelView)
};
