// The non-client area from the classic metrics: frames, caption, menu bar,
// edges and scroll bars, and the part of a top-level window that is our surface.
#pragma once

#include <windows.h>

#include "user/window/window_object.h"

namespace gdisuite::user {

// Thickness of the frame that the style asks for (sizing 4, fixed or dialog 3, border 1, none 0).
int FrameThickness(DWORD style, DWORD exStyle);
// Height of the caption (19, 15 for tool windows) or 0.
int CaptionHeight(DWORD style, DWORD exStyle);
// Width of the client edge (2 for WS_EX_CLIENTEDGE, 1 for WS_EX_STATICEDGE).
int ClientEdgeWidth(DWORD exStyle);

// The client rectangle for a window rectangle, both in the same coordinates.
RECT ClientRectFor(const Window& w, const RECT& windowRect);

// The part of a top-level window that a window manager does not draw (screen coordinates).
RECT SurfaceRectFor(DWORD style, DWORD exStyle, const RECT& windowRect);
RECT SurfaceRect(const Window& w);
// A popup that never activates (a dropped list): no window manager frames it,
// so its surface is the whole window and its border is the platform's to draw.
bool NeverActivates(const Window& w);
// The menu bar in screen coordinates (empty without a menu).
RECT MenuBarRect(const Window& w);

// The dialog class's modal frame counts as a dialog frame.
DWORD EffectiveExStyle(const Window& w);

}  // namespace gdisuite::user
