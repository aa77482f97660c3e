// GetBitmapBits: a bitmap's rows at its own depth, top-down, padded to 16
// bits for device-dependent bitmaps (a DIB section gives its own bits).
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/bitmap/bitmap_object.h"
#include "gdi/bitmap/ddb_format.h"
#include "gdi/dib/dib_rows.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"

using namespace gdisuite::gdi;

// With `bits` null the answer is the full byte count and `size` is ignored; otherwise it is the
// number of bytes written. A depth without a DdbFormat leaves the stride at zero and so gives 0.
LONG WINAPI GetBitmapBits(HBITMAP hbitmap, LONG size, LPVOID bits) {
    BitmapObject* bitmap = Lookup<BitmapObject>(hbitmap);
    if (!bitmap) return FailWith(ERROR_INVALID_HANDLE, 0);
    const auto format = DdbFormat(bitmap->width(), bitmap->height(), bitmap->bitsPixel);
    const std::size_t stride = bitmap->dib ? bitmap->dib->format.stride : format ? format->stride : 0;
    const std::size_t total = stride * static_cast<std::size_t>(bitmap->height());
    if (!bits) return static_cast<LONG>(total);
    // A negative `size` must stop here, since the cast below would turn it into a huge count.
    if (size <= 0 || stride == 0) return 0;
    const std::size_t wanted = std::min(total, static_cast<std::size_t>(size));
    auto* out = static_cast<std::uint8_t*>(bits);
    if (bitmap->dib) {
        std::memcpy(out, bitmap->dib->bits(bitmap->surface), wanted);
        return static_cast<LONG>(wanted);
    }
    // Rows are encoded into a scratch row so that the last may be cut short: 10 x 3 monochrome
    // pixels have 2-byte rows, and a `size` of 5 copies 2, 2 and 1 bytes.
    std::vector<std::uint8_t> row(stride);
    PaletteMatches matches;
    const std::size_t width = static_cast<std::size_t>(bitmap->width());
    for (std::size_t done = 0, y = 0; done < wanted; done += stride, ++y) {
        EncodeDibRow(*format, {bitmap->surface.row(static_cast<int>(y)), width}, row.data(), matches);
        std::memcpy(out + done, row.data(), std::min(stride, wanted - done));
    }
    return static_cast<LONG>(wanted);
}
