#include "gdi/bitmap/bitmap_object.h"

#include "gdi/dib/dib_rows.h"

namespace gdisuite::gdi {

std::uint8_t* DibSectionBits::bits(Surface& surface) {
    if (sharesSurface) return reinterpret_cast<std::uint8_t*>(surface.pixels().data());
    return reinterpret_cast<std::uint8_t*>(storage.data());
}

LONG BitmapObject::widthBytes() const {
    if (dib) return static_cast<LONG>(dib->format.stride);
    const std::int64_t bits = static_cast<std::int64_t>(surface.width()) * bitsPixel;
    return static_cast<LONG>((bits + 15) / 16 * 2);
}

void PullDibBits(BitmapObject& bitmap) {
    if (!bitmap.dib || bitmap.dib->sharesSurface) return;
    DibSectionBits& dib = *bitmap.dib;
    const std::uint8_t* bits = dib.bits(bitmap.surface);
    const std::size_t width = static_cast<std::size_t>(bitmap.surface.width());
    for (int y = 0; y < bitmap.surface.height(); ++y) {
        const std::size_t stored = static_cast<std::size_t>(dib.format.StoredRow(y));
        DecodeDibRow(dib.format, bits + stored * dib.format.stride, 0, {bitmap.surface.row(y), width});
    }
}

void PushDibBits(BitmapObject& bitmap) {
    if (!bitmap.dib || bitmap.dib->sharesSurface) return;
    DibSectionBits& dib = *bitmap.dib;
    std::uint8_t* bits = dib.bits(bitmap.surface);
    const std::size_t width = static_cast<std::size_t>(bitmap.surface.width());
    for (int y = 0; y < bitmap.surface.height(); ++y) {
        const std::size_t stored = static_cast<std::size_t>(dib.format.StoredRow(y));
        EncodeDibRow(dib.format, {bitmap.surface.row(y), width}, bits + stored * dib.format.stride);
    }
}

}  // namespace gdisuite::gdi
