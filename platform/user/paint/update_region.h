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

// Invalidates what a child uncovered of its parent's client area when its
// window rect (screen coordinates) went from before to after; the parent's
// other children included.
void InvalidateUncovered(Window& parent, const RECT& before, const RECT& after);

void ClearUpdateState(Window& w);

}  // namespace gdisuite::user
