// What DefWindowProc draws for WM_NCPAINT and WM_ERASEBKGND on our surfaces.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// The parts of the frame that lie on the surface: a child's 1-pixel border,
// the sunken client edge, the menu bar and the scroll bar corner.
void PaintNonClientArea(HWND hwnd);

// Fills the client area with the class background brush; FALSE without one.
BOOL EraseWithClassBrush(HWND hwnd, HDC hdc);

}  // namespace gdisuite::user
