/*
 * Describes a bitmap to the caller in one of two structures, chosen by whether it is a DIB section
 * and by how much room was given.
 */
#include "gdi/bitmap/bitmap_info.h"

#include <cstring>

namespace gdisuite::gdi {

int GetBitmapObject(BitmapObject& bitmap, int size, void* out) {
    const int wanted = bitmap.dib ? static_cast<int>(sizeof(DIBSECTION)) : static_cast<int>(sizeof(BITMAP));
    if (!out) return wanted;
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP bm{};
    bm.bmType = 0;
    bm.bmWidth = bitmap.width();
    bm.bmHeight = bitmap.height();
    bm.bmWidthBytes = bitmap.widthBytes();
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<WORD>(bitmap.bitsPixel);
    // This points at the live bits, not a copy, so it holds only as long as the bitmap's storage
    // does.
    bm.bmBits = bitmap.dib ? bitmap.dib->bits(bitmap.surface) : nullptr;
    // A DIB section given room for a BITMAP but not for a DIBSECTION gets the BITMAP alone.
    if (!bitmap.dib || size < static_cast<int>(sizeof(DIBSECTION))) {
        std::memcpy(out, &bm, sizeof bm);
        return sizeof bm;
    }
    DIBSECTION ds{};
    ds.dsBm = bm;
    ds.dsBmih = bitmap.dib->header;
    for (int i = 0; i < 3; ++i) ds.dsBitfields[i] = bitmap.dib->bitfields[i];
    ds.dshSection = nullptr;
    ds.dsOffset = 0;
    std::memcpy(out, &ds, sizeof ds);
    return sizeof ds;
}

}  // namespace gdisuite::gdi
