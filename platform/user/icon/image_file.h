// LoadImage's LR_LOADFROMFILE: an image read from a file instead of a resource.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// A bitmap from a .bmp file (IMAGE_BITMAP) or an icon of about cx x cy
// (0: the system's icon size) from an .ico file (IMAGE_ICON); null with the
// reason in GetLastError when the file cannot be read or is not of the type.
HANDLE LoadImageFile(LPCSTR path, UINT type, int cx, int cy);

}  // namespace gdisuite::user
