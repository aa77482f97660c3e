// LoadBitmapA: an RT_BITMAP resource (a packed DIB: header, colour table,
// bits) made into a device-dependent bitmap for a 32-bit screen, whatever
// the resource's own depth.
#include <windows.h>

#include "gdi/bitmap/bitmap_create.h"
#include "gdi/bitmap/bitmap_from_dib.h"
#include "gdi/bitmap/copy_into_bitmap.h"
#include "gdi/bitmap/dib_bits_start.h"
#include "gdi/dib/dib_source.h"
#include "gdi/last_error.h"

namespace gdisuite::gdi {

std::size_t DibBitsStart(const DibFormat& format, std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset) {
    // Bits that would start inside the header or past the end are where a packed DIB keeps them.
    return bitsOffset >= static_cast<std::ptrdiff_t>(format.infoBytes) &&
                   static_cast<std::size_t>(bitsOffset) <= info.size()
               ? static_cast<std::size_t>(bitsOffset)
               : format.infoBytes;
}

HBITMAP BitmapFromDib(std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset, int bitsPixel) {
    const auto format = ParseDibInfo(info, DIB_RGB_COLORS, {});
    if (!format || !BitmapSizeAllowed(format->width, format->rows)) return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    auto bitmap = MakeBitmap(format->width, format->rows, bitsPixel);
    if (!bitmap) return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    const DibSource dib(*format, info.subspan(DibBitsStart(*format, info, bitsOffset)));
    CopyIntoBitmap(*bitmap, dib, 0);
    return InsertBitmap(std::move(*bitmap));
}

}  // namespace gdisuite::gdi

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    HRSRC resource = FindResourceA(instance, name, RT_BITMAP);
    if (!resource) return nullptr;
    HGLOBAL data = LoadResource(instance, resource);
    const void* bytes = data ? LockResource(data) : nullptr;
    const DWORD size = SizeofResource(instance, resource);
    if (!bytes || size == 0) return nullptr;
    return gdisuite::gdi::BitmapFromDib({static_cast<const std::uint8_t*>(bytes), size}, -1);
}
