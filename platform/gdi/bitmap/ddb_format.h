// The layout of a device-dependent bitmap's bits as CreateBitmap takes them
// and GetBitmapBits gives them: top-down rows padded to 16 bits, at the
// bitmap's own depth (1, 4, 8, 16 as 5-6-5, 24, 32).
#pragma once

#include <optional>

#include "gdi/dib/dib_format.h"

namespace gdisuite::gdi {

// Nothing for a depth the platform has no bitmaps of.
std::optional<DibFormat> DdbFormat(int width, int height, int bitsPixel);

}  // namespace gdisuite::gdi
