// Making bitmap objects and handing them to the handle table.
#pragma once

#include <windows.h>

#include "gdi/bitmap/bitmap_object.h"

namespace gdisuite::gdi {

// Whether a bitmap of this size may be made at all (positive, not absurd).
bool BitmapSizeAllowed(std::int64_t width, std::int64_t height);

// A device-dependent bitmap filled with black; nothing when memory runs out.
std::optional<BitmapObject> MakeBitmap(int width, int height, int bitsPixel,
                                       Surface::RowOrder order = Surface::RowOrder::TopDown);

// Puts the bitmap into the handle table.
HBITMAP InsertBitmap(BitmapObject&& bitmap);

// Whether bitmaps made for this DC are monochrome (a memory DC holding one).
bool MakesMonochrome(HDC hdc);

}  // namespace gdisuite::gdi
