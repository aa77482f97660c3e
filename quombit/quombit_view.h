// Quombit's view: exclusive-or rectangles over a picture.
#pragma once

#include <shell/shell_view.h>

class CQuombitView : public CView {
    SHELL_VIEW_SKELETON(CQuombitView)
};
