// The system's cursors (LoadCursor with no instance): which desktop pointer
// each one shows, where it points, and pixels of our own for the shapes that
// desktops commonly lack.
#pragma once

#include <windows.h>

#include <optional>

#include "display/driver.h"

namespace gdisuite::user {

// The shape of a system cursor by its IDC_ number, in the system's cursor
// cell (SM_CXCURSOR x SM_CYCURSOR); nothing for a number that names none.
std::optional<display::PointerShape> SystemCursorShape(WORD id);

}  // namespace gdisuite::user
