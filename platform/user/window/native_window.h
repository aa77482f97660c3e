// The native window and pixel surface behind each top-level window.
#pragma once

#include "user/window/window_object.h"

namespace gdisuite::user {

// Gives a top-level window its surface (and a native window when a driver runs).
void AttachNativeWindow(Window& w);
void DetachNativeWindow(Window& w);
// Tells the driver where the surface stands and resizes the pixels to match.
void SyncNativeBounds(Window& w, bool tellDriver);
void SyncNativeVisibility(Window& w);
void SyncNativeEnabled(Window& w);

}  // namespace gdisuite::user
