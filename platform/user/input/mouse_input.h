// Mouse events: hit testing, capture, activation, double-clicks.
#pragma once

#include "display/driver.h"
#include "user/window/window_object.h"

namespace gdisuite::user {

// A mouse event on top-level window root (surface coordinates in the event).
void RouteMouseEvent(Window& root, const display::Event& event);

}  // namespace gdisuite::user
