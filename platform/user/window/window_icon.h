// The picture the display shows for a top-level window (title bar, task list).
#pragma once

#include "user/window/window_object.h"

namespace gdisuite::user {

// Hands the window's big icon (or its small one) to the driver.
void ShowWindowIcon(const Window& w);

}  // namespace gdisuite::user
