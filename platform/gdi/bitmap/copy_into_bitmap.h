// Copying a whole picture into a bitmap, as SetDIBits and LoadBitmapA do.
#pragma once

#include <cstdint>

#include "gdi/bitmap/bitmap_object.h"
#include "gdi/blit/blit_source.h"

namespace gdisuite::gdi {

// Copies every pixel of `picture` into the bitmap's surface with the
// picture's top row at bitmap row `top`, clipped to the bitmap. A monochrome
// bitmap takes the nearer of black and white.
void CopyIntoBitmap(BitmapObject& bitmap, const BlitSource& picture, std::int64_t top);

}  // namespace gdisuite::gdi
