// LoadImage for IMAGE_BITMAP: from a resource or, with LR_LOADFROMFILE, from
// a .bmp file, stretched to the size asked for when one is given.
#pragma once

#include <windows.h>

namespace gdisuite::user {

HBITMAP LoadImageBitmap(HINSTANCE instance, LPCSTR name, int cx, int cy, UINT flags);

}  // namespace gdisuite::user
