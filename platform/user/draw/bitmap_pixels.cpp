/*
 * Describes and reads bitmaps as 32-bit top-down pixels, letting GetDIBits convert from the
 * bitmap's own depth.
 */
#include "user/draw/bitmap_pixels.h"

namespace gdisuite::user {

BITMAPINFO TopDownPixelsInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down; a positive one would flip them.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

std::optional<BitmapPixels> ReadBitmapPixels(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) != sizeof bm || bm.bmWidth <= 0 || bm.bmHeight <= 0) {
        return std::nullopt;
    }
    BitmapPixels p{bm.bmWidth, bm.bmHeight, bm.bmBitsPixel, {}};
    p.pixels.resize(static_cast<std::size_t>(bm.bmWidth) * static_cast<std::size_t>(bm.bmHeight));
    BITMAPINFO info = TopDownPixelsInfo(bm.bmWidth, bm.bmHeight);
    // Fewer scan lines than asked for counts as failure, so no partly filled result gets out.
    if (GetDIBits(nullptr, bitmap, 0, static_cast<UINT>(bm.bmHeight), p.pixels.data(), &info, DIB_RGB_COLORS) !=
        bm.bmHeight) {
        return std::nullopt;
    }
    return p;
}

}  // namespace gdisuite::user
