// The rectangle ClipCursor confines the pointer to.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// The point moved to the nearest pixel inside the clip rectangle (unchanged without one).
POINT ClipToCursorRect(POINT screen);

}  // namespace gdisuite::user
