// Which buttons a message box type shows, which is the default, and what
// Escape or the close box give.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace gdisuite::user {

struct MessageBoxButton {
    int id;
    std::string text;
};

// The buttons of MB_OK ... MB_CANCELTRYCONTINUE, left to right; an unknown type counts as MB_OK.
std::vector<MessageBoxButton> MessageBoxButtons(UINT type);

// Whether the type names one of those button sets.
bool IsKnownButtonSet(UINT type);

// The index of the default button (MB_DEFBUTTONn, kept inside the row).
int DefaultButtonIndex(UINT type);

// What Escape and the close box give: IDCANCEL with a Cancel button, IDOK for
// a lone OK button, nothing for the boxes that must be answered.
std::optional<int> CancelResult(UINT type);

}  // namespace gdisuite::user
