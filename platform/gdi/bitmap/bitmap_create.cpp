// CreateBitmap, CreateCompatibleBitmap and CreateDIBitmap: device-dependent
// bitmaps. A size of zero gives the platform's 1 x 1 monochrome default bitmap.
#include "gdi/bitmap/bitmap_create.h"

#include <new>

#include "gdi/bitmap/ddb_format.h"
#include "gdi/dc.h"
#include "gdi/dib/dib_rows.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"

namespace gdisuite::gdi {

// Both sides are known to be positive before the casts to unsigned, and the 64-bit product cannot
// wrap for sides that came from 32-bit fields.
bool BitmapSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 &&
           static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= kMaxDibPixels;
}

// A failed allocation ends here as an empty optional, which the Create functions below turn into
// ERROR_NOT_ENOUGH_MEMORY.
std::optional<BitmapObject> MakeBitmap(int width, int height, int bitsPixel, Surface::RowOrder order) {
    try {
        BitmapObject bitmap;
        bitmap.surface = Surface(width, height, 0, order);
        bitmap.bitsPixel = bitsPixel;
        return bitmap;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

HBITMAP InsertBitmap(BitmapObject&& bitmap) {
    return static_cast<HBITMAP>(ObjectTable::instance().insert(std::move(bitmap)));
}

// A handle that is no DC, or a DC without a target bitmap, counts as not monochrome. So does a
// 1-bit DIB section, because monochrome() excludes sections.
bool MakesMonochrome(HDC hdc) {
    DcState* dc = Lookup<DcState>(hdc);
    const BitmapObject* bitmap = dc ? TargetBitmap(*dc) : nullptr;
    return bitmap && bitmap->monochrome();
}

}  // namespace gdisuite::gdi

using namespace gdisuite::gdi;

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
    // Zero is tested first, so it gives the default bitmap even with a bad plane count or depth;
    // negative sizes fail below.
    if (width == 0 || height == 0) return ObjectTable::instance().defaultBitmap();
    const int depth = static_cast<int>(planes * bitCount);
    if (planes != 1 || !BitmapSizeAllowed(width, height)) return FailWith(ERROR_INVALID_PARAMETER, HBITMAP{});
    const auto format = DdbFormat(width, height, depth);
    if (!format) return FailWith(ERROR_INVALID_PARAMETER, HBITMAP{});
    auto bitmap = MakeBitmap(width, height, depth);
    if (!bitmap) return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    if (bits) {
        const auto* in = static_cast<const std::uint8_t*>(bits);
        // The caller's rows are padded to 16 bits, not to the 32 of a DIB: three 24-bit pixels
        // take 9 bytes, so row 1 starts at byte 10. `bits` must hold height * stride bytes, as no
        // length comes with it.
        for (int y = 0; y < height; ++y)
            DecodeDibRow(*format, in + y * format->stride, 0,
                         {bitmap->surface.row(y), static_cast<std::size_t>(width)});
    }
    return InsertBitmap(std::move(*bitmap));
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int width, int height) {
    // The DC is checked ahead of the zero size, so a bad one gives null and not the default
    // bitmap.
    if (!ResolveDC(hdc)) return nullptr;
    if (width == 0 || height == 0) return ObjectTable::instance().defaultBitmap();
    if (!BitmapSizeAllowed(width, height)) return FailWith(ERROR_INVALID_PARAMETER, HBITMAP{});
    auto bitmap = MakeBitmap(width, height, MakesMonochrome(hdc) ? 1 : 32);
    if (!bitmap) return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    return InsertBitmap(std::move(*bitmap));
}

HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                              const BITMAPINFO* info, UINT usage) {
    if (!header) return FailWith(ERROR_INVALID_PARAMETER, HBITMAP{});
    const std::int64_t width = header->biWidth;
    // Negated in 64 bits because -2147483648 has no positive 32-bit counterpart.
    const std::int64_t height = header->biHeight < 0 ? -static_cast<std::int64_t>(header->biHeight) : header->biHeight;
    if (width == 0 || height == 0) return ObjectTable::instance().defaultBitmap();
    if (!BitmapSizeAllowed(width, height)) return FailWith(ERROR_INVALID_PARAMETER, HBITMAP{});
    auto bitmap = MakeBitmap(static_cast<int>(width), static_cast<int>(height), MakesMonochrome(hdc) ? 1 : 32);
    if (!bitmap) return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    HBITMAP handle = InsertBitmap(std::move(*bitmap));
    // SetDIBits finds the bitmap by its handle, so it must be in the table already. Its result is
    // not looked at: when it fails, the caller still gets the handle.
    if ((init & CBM_INIT) && bits && info) SetDIBits(hdc, handle, 0, static_cast<UINT>(height), bits, info, usage);
    return handle;
}
