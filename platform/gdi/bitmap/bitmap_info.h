// GetObjectA for bitmaps: what gdi's GetObjectA answers for a bitmap handle.
#pragma once

#include <windows.h>

#include "gdi/bitmap/bitmap_object.h"

namespace gdisuite::gdi {

// Writes a BITMAP, or for a DIB section given room for one a DIBSECTION,
// into `out` and returns the bytes written. With `out` null returns the
// size of the structure that fits the bitmap; 0 when `size` is too small.
int GetBitmapObject(BitmapObject& bitmap, int size, void* out);

}  // namespace gdisuite::gdi
