// LoadBitmapA: an RT_BITMAP resource (a packed DIB: header, colour table,
// bits) made into a device-dependent bitmap for a 32-bit screen, whatever
// the resource's own depth.
#include <windows.h>

#include "gdi/bitmap/bitmap_create.h"
#include "gdi/bitmap/copy_into_bitmap.h"
#include "gdi/dib/dib_source.h"
#include "gdi/last_error.h"

namespace gdisuite::gdi {
namespace {

HBITMAP BitmapFromPackedDib(std::span<const std::uint8_t> packed) {
    const auto format = ParseDibInfo(packed, DIB_RGB_COLORS, {});
    if (!format || !BitmapSizeAllowed(format->width, format->rows)) return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    auto bitmap = MakeBitmap(format->width, format->rows, 32);
    if (!bitmap) return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    const DibSource dib(*format, packed.subspan(format->infoBytes));
    CopyIntoBitmap(*bitmap, dib, 0);
    return InsertBitmap(std::move(*bitmap));
}

}  // namespace
}  // namespace gdisuite::gdi

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    HRSRC resource = FindResourceA(instance, name, RT_BITMAP);
    if (!resource) return nullptr;
    HGLOBAL data = LoadResource(instance, resource);
    const void* bytes = data ? LockResource(data) : nullptr;
    const DWORD size = SizeofResource(instance, resource);
    if (!bytes || size == 0) return nullptr;
    return gdisuite::gdi::BitmapFromPackedDib({static_cast<const std::uint8_t*>(bytes), size});
}
