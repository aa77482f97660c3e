// Keyboard order of a dialog's controls: tab stops and groups, over the controls
// in template (z) order, free of windows so the rules can be checked directly.
#pragma once

#include <windows.h>

#include <span>

namespace gdisuite::user {

struct NavigationItem {
    DWORD style = 0;
    bool visible = true;
    bool enabled = true;
};

// The next (or previous) visible, enabled WS_TABSTOP control after `current`,
// wrapping round; `current` -1 starts before the first (or after the last).
// Returns `current` when no other control qualifies, -1 when none at all.
int NextTabStop(std::span<const NavigationItem> items, int current, bool previous);

// The next (or previous) visible, enabled control of `current`'s group (a
// WS_GROUP control starts a group), wrapping round inside it.
int NextInGroup(std::span<const NavigationItem> items, int current, bool previous);

// The first control of the group that `index` belongs to, and the end of that group.
int GroupStart(std::span<const NavigationItem> items, int index);
int GroupEnd(std::span<const NavigationItem> items, int index);

}  // namespace gdisuite::user
