// Driver events become messages: input is posted, window-manager requests
// (close, expose, resize, move, focus) act at once.
#pragma once

#include "display/driver.h"

namespace gdisuite::user {

void TranslateDriverEvent(const display::Event& event);

}  // namespace gdisuite::user
