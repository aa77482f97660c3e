#include "shell/frame_layout.h"

namespace shell {

void ApplyFrameLayout(const FrameLayout& layout, CREATESTRUCT& cs) {
    if (layout.outerWidth > 0 && layout.outerHeight > 0) {
        cs.cx = layout.outerWidth;
        cs.cy = layout.outerHeight;
    }
    // Assigned, not combined: the sizing border, the minimise and maximise
    // boxes and the document name in the caption all go.
    if (layout.fixedStyle) cs.style = WS_SYSMENU;
}

}  // namespace shell
