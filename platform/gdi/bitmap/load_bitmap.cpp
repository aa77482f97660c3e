// LoadBitmapA: an RT_BITMAP resource (a packed DIB: header, colour table,
// bits) made into a device-dependent bitmap for a 32-bit screen, whatever
// the resource's own depth.
#include <windows.h>

#include "gdi/bitmap/bitmap_from_dib.h"

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    HRSRC resource = FindResourceA(instance, name, RT_BITMAP);
    if (!resource) return nullptr;
    HGLOBAL data = LoadResource(instance, resource);
    const void* bytes = data ? LockResource(data) : nullptr;
    const DWORD size = SizeofResource(instance, resource);
    if (!bytes || size == 0) return nullptr;
    return gdisuite::gdi::BitmapFromPackedDib({static_cast<const std::uint8_t*>(bytes), size});
}
