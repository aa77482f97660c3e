/*
 * Turns DIB bytes into a 32-bit device-dependent bitmap, whatever the DIB's own depth. Both entry
 * points end in one template that parses the header, checks the size, draws the picture into a
 * fresh surface and hands it to the handle table. They differ in the callback that finds the bits,
 * which runs only once the header is parsed.
 */
#include "gdi/bitmap/bitmap_from_dib.h"

#include <cstring>

#include "gdi/bitmap/bitmap_create.h"
#include "gdi/bitmap/copy_into_bitmap.h"
#include "gdi/dib/dib_source.h"
#include "gdi/last_error.h"

namespace gdisuite::gdi {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;

// `bitsAt` tells where the bits start once the header is known.
template <class BitsAt>
HBITMAP BitmapFromDib(std::span<const std::uint8_t> info, BitsAt bitsAt) {
    const auto format = ParseDibInfo(info, DIB_RGB_COLORS, {});
    if (!format || !BitmapSizeAllowed(format->width, format->rows)) return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    const std::span<const std::uint8_t> bits = bitsAt(*format);
    const bool uncompressed = format->compression == BI_RGB || format->compression == BI_BITFIELDS;
    // Only uncompressed pictures must be there in full; with other compressions a short run of
    // bits still goes on to DibSource.
    if (uncompressed && bits.size() < format->imageBytes) return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    auto bitmap = MakeBitmap(format->width, format->rows, 32);
    if (!bitmap) return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    const DibSource dib(*format, bits);
    CopyIntoBitmap(*bitmap, dib, 0);
    return InsertBitmap(std::move(*bitmap));
}

}  // namespace

HBITMAP BitmapFromPackedDib(std::span<const std::uint8_t> packed) {
    return BitmapFromDib(packed, [&](const DibFormat& format) {
        // A header that claims more than the data holds gives an empty span, since a subspan
        // starting past the end would be undefined.
        return format.infoBytes <= packed.size() ? packed.subspan(format.infoBytes) : std::span<const std::uint8_t>();
    });
}

HBITMAP BitmapFromBmpFile(std::span<const std::uint8_t> file) {
    if (file.size() < kFileHeaderBytes || file[0] != 'B' || file[1] != 'M') {
        return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    }
    std::uint32_t offset = 0;
    std::memcpy(&offset, file.data() + 10, sizeof offset);  // bfOffBits, little-endian as the machine
    if (offset < kFileHeaderBytes || offset > file.size()) return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    // With a 40-byte header and no colour table the offset is 54: the header is parsed from byte
    // 14 and the bits are taken from byte 54.
    return BitmapFromDib(file.subspan(kFileHeaderBytes), [&](const DibFormat&) { return file.subspan(offset); });
}

}  // namespace gdisuite::gdi
