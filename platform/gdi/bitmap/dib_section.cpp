// CreateDIBSection: a bitmap whose bits the caller reads and writes in the
// DIB's own format (see bitmap_object.h for how the engine sees them). The
// bits start as zeros; the surface of a section kept in another format is
// taken in where a call needs it, so it is not decoded here.
#include <windows.h>

#include <new>

#include "gdi/bitmap/bitmap_create.h"
#include "gdi/dc.h"
#include "gdi/dib/default_palette.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"

namespace gdisuite::gdi {
namespace {

// 32 bits with the plain masks, either way up: the layout of a surface.
bool SharesSurfaceLayout(const DibFormat& f) {
    return f.bitCount == 32 && f.channels[0].mask == 0x00FF0000 && f.channels[1].mask == 0x0000FF00 &&
           f.channels[2].mask == 0x000000FF;
}

}  // namespace
}  // namespace gdisuite::gdi

using namespace gdisuite::gdi;

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                DWORD /*offset: into the section*/) {
    if (bits) *bits = nullptr;
    // No file mappings exist on this platform, so any section handle is a wrong one.
    if (section) return FailWith(ERROR_INVALID_HANDLE, HBITMAP{});
    if (hdc && usage == DIB_PAL_COLORS && !ResolveDC(hdc)) return nullptr;
    auto format = ParseDibInfo(info, usage, kDefaultPalette);
    if (!format || format->rle() || !BitmapSizeAllowed(format->width, format->rows))
        return FailWith(ERROR_INVALID_PARAMETER, HBITMAP{});
    const bool shares = SharesSurfaceLayout(*format);
    const auto order = shares && !format->topDown ? Surface::RowOrder::BottomUp : Surface::RowOrder::TopDown;
    auto bitmap = MakeBitmap(format->width, format->rows, format->bitCount, order);
    if (!bitmap) return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    try {
        DibSectionBits dib;
        dib.header = info->bmiHeader;
        dib.header.biSize = sizeof(BITMAPINFOHEADER);
        dib.header.biSizeImage = static_cast<DWORD>(format->imageBytes);
        dib.header.biClrUsed = static_cast<DWORD>(format->tableEntries);
        for (int i = 0; i < 3; ++i) dib.bitfields[i] = format->channels[i].mask;
        dib.sharesSurface = shares;
        dib.encodesBack = EncodesDecodedBits(*format);
        if (!dib.sharesSurface) dib.storage.assign((format->imageBytes + 3) / 4, 0);
        dib.stride = format->stride;
        dib.format = std::move(*format);
        bitmap->dib = std::move(dib);
    } catch (const std::bad_alloc&) {
        return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    }
    HBITMAP handle = InsertBitmap(std::move(*bitmap));
    if (bits) {
        BitmapObject* stored = Lookup<BitmapObject>(handle);
        *bits = stored->dib->bits(stored->surface);
    }
    return handle;
}
