// Which entry of an accelerator table a keyboard message names.
#pragma once

#include <windows.h>

#include <span>

namespace gdisuite::user {

struct AcceleratorKey {
    UINT message = 0;  // WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR or WM_SYSCHAR
    UINT key = 0;      // the virtual key or the character
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// Virtual-key entries match key downs with exactly their Ctrl, Shift and Alt;
// character entries match the character, with Alt when they ask for it.
// The index of the first matching entry, or -1.
int MatchAccelerator(std::span<const ACCEL> table, const AcceleratorKey& key);

}  // namespace gdisuite::user
