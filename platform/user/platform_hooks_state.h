// The window manager's side of platform_hooks.h: what the message loops call.
#pragma once

namespace gdisuite::user {

// Runs the idle handler once; a loop that the handler starts comes back here, and
// the handler decides what to do then.
void RunIdleHandler();

}  // namespace gdisuite::user
