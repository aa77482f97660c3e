// Alt alone selects the menu bar when it is released with no other key in
// between. Keys that never reach DefWindowProc (an accelerator took them)
// must say so, or Alt+Backspace would leave the bar selected.
#pragma once

namespace gdisuite::user {

void ForgetPendingAltKey();

}  // namespace gdisuite::user
