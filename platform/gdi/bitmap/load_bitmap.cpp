// LoadBitmapA: an RT_BITMAP resource (a packed DIB: header, colour table,
// bits) made into a device-dependent bitmap for a 32-bit screen, whatever
// the resource's own depth.
#include <windows.h>

#include "gdi/bitmap/bitmap_create.h"
#include "gdi/bitmap/bitmap_from_dib.h"
#include "gdi/bitmap/copy_into_bitmap.h"
#include "gdi/bitmap/dib_bits_start.h"
#include "gdi/bitmap/resource_bitmap_cache.h"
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

namespace {

// The bitmap a DIB in memory makes; nothing, with the last error set, when it makes none.
std::optional<BitmapObject> DecodeDib(std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset, int bitsPixel) {
    const auto format = ParseDibInfo(info, DIB_RGB_COLORS, {});
    if (!format || !BitmapSizeAllowed(format->width, format->rows)) {
        FailWith(ERROR_INVALID_DATA);
        return std::nullopt;
    }
    auto bitmap = MakeBitmap(format->width, format->rows, bitsPixel);
    if (!bitmap) {
        FailWith(ERROR_NOT_ENOUGH_MEMORY);
        return std::nullopt;
    }
    const DibSource dib(*format, info.subspan(DibBitsStart(*format, info, bitsOffset)));
    CopyIntoBitmap(*bitmap, dib, 0);
    return bitmap;
}

}  // namespace

HBITMAP BitmapFromDib(std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset, int bitsPixel) {
    auto bitmap = DecodeDib(info, bitsOffset, bitsPixel);
    return bitmap ? InsertBitmap(std::move(*bitmap)) : nullptr;
}

}  // namespace gdisuite::gdi

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    using namespace gdisuite::gdi;
    HRSRC resource = FindResourceA(instance, name, RT_BITMAP);
    if (!resource) return nullptr;
    HGLOBAL data = LoadResource(instance, resource);
    const void* bytes = data ? LockResource(data) : nullptr;
    const DWORD size = SizeofResource(instance, resource);
    if (!bytes || size == 0) return nullptr;
    const std::span<const std::uint8_t> packed{static_cast<const std::uint8_t*>(bytes), size};
    ResourceBitmapCache& cache = ResourceBitmapCache::instance();
    auto bitmap = cache.find(packed);
    if (!bitmap) {
        bitmap = DecodeDib(packed, -1, 32);
        if (!bitmap) return nullptr;
        cache.keep(packed, *bitmap);
    }
    return InsertBitmap(std::move(*bitmap));
}
