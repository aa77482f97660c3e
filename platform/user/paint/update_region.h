// Adding to and taking from a window's update region (client coordinates).
#pragma once

#include <windows.h>

#include "user/window/window_object.h"

namespace gdisuite::user {

// RedrawWindow's work without the immediate painting: region in client
// coordinates, null for the whole client area; children as the flags and
// WS_CLIPCHILDREN say.
void ChangeUpdateRegion(Window& w, HRGN clientRegion, UINT flags);

// Invalidates everything of w: frame, client and children, with erasing.
void InvalidateWholeWindow(Window& w);

// Invalidates the part of parent's client area that a child's window rect
// (screen coordinates) covered, children of parent included.
void InvalidateParentArea(Window& parent, const RECT& screenRect);

void ClearUpdateState(Window& w);

}  // namespace gdisuite::user
