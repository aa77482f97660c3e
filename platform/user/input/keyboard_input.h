// Key events to the focus window (or the active one): WM_KEYDOWN/UP, WM_SYSKEYDOWN/UP, WM_CHAR.
#pragma once

#include "display/driver.h"

namespace gdisuite::user {

void RouteKeyEvent(const display::Event& event);

}  // namespace gdisuite::user
