// StretchDIBits and SetDIBitsToDevice. The source rectangle is in the DIB's
// own coordinates: for a bottom-up DIB y = 0 is its bottom row, so the
// rectangle's top row is row rows - srcY - srcHeight counted from the top.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "gdi/blit/dc_transfer.h"
#include "gdi/blit/monochrome_source.h"
#include "gdi/blit/rop3.h"
#include "gdi/dib/default_palette.h"
#include "gdi/dib/dib_bounded.h"
#include "gdi/dib/dib_source.h"
#include "gdi/last_error.h"

namespace gdisuite::gdi {
namespace {

// The raster operation index of SRCCOPY (0x00CC0020): the result is the source alone, with no
// pattern or destination.
constexpr std::uint8_t kSourceCopy = 0xCC;

// A source rectangle of the DIB, in its top-origin coordinates.
BlitRect SourceRect(const DibFormat& f, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    // A bottom-up DIB of 10 rows with y = 2 and height = 3 gives top row 10 - 2 - 3 = 5. The
    // 64-bit operands keep extreme caller coordinates from overflowing.
    if (f.topDown) return {x, y, width, height};
    return {x, static_cast<std::int64_t>(f.rows) - y - height, width, height};
}

// The caller's bits, never more than the header gives them.
std::span<const std::uint8_t> BitsSpan(const DibFormat& f, const void* bits, std::size_t bitsBytes) {
    // An RLE picture whose format gives 0 image bytes has no bound of its own, so the caller's
    // count stands alone; otherwise the smaller of the two wins.
    const std::size_t bytes = f.rle() && f.imageBytes == 0 ? bitsBytes : std::min(bitsBytes, f.imageBytes);
    return {static_cast<const std::uint8_t*>(bits), bytes};
}

// Draws the DIB; an RLE picture is decoded only in the rows that show.
void Draw(DcTransferTarget& target, const BlitRect& dst, const DibFormat& format, std::span<const std::uint8_t> bits,
          int firstStoredRow, BlitRect src, int stretchMode, std::uint8_t rop) {
    // The range is half-open, first to second. Uncompressed pictures keep all rows, since their
    // rows are decoded only when asked for.
    std::pair<std::int64_t, std::int64_t> rows{0, format.rows};
    if (format.rle()) rows = SourceRowsRead(target.target(), dst, src, format.width, format.rows, stretchMode);
    const DibSource dib(format, bits, firstStoredRow, static_cast<int>(rows.first),
                        static_cast<int>(rows.second - rows.first));
    // The wrapper and the transfer source only point at locals of this function, so the transfer
    // has to finish its reading before Draw returns.
    MonochromeSource mono(dib);
    TransferSource source;
    source.picture = target.monochrome() ? static_cast<const BlitSource*>(&mono) : &dib;
    source.rect = src;
    source.stretchMode = stretchMode;
    target.transfer(dst, source, rop);
}

}  // namespace

// Works within the two byte counts given: infoBytes limits the header and colour table, bitsBytes
// the pixels. Failure returns 0; otherwise the result is the requested source height without its
// sign, however many rows were really drawn.
int StretchDIBitsBounded(HDC hdc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                         const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop, std::size_t infoBytes,
                         std::size_t bitsBytes) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return 0;
    if (!info) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const auto format = ParseDibInfo({reinterpret_cast<const std::uint8_t*>(info), infoBytes}, usage, kDefaultPalette);
    if (!format) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const std::uint8_t index = RopIndex(rop);
    const bool readsSource = RopUsesSource(index);
    // Null bits are an error only if the raster operation reads the source. A pattern or
    // destination-only operation goes on with an empty span.
    if (readsSource && !bits) return FailWith(ERROR_INVALID_PARAMETER, 0);
    DcTransferTarget target(*dc, index);
    if (!target.valid()) return FailWith(ERROR_INVALID_PARAMETER, 0);
    // With an unusable pattern nothing is drawn, yet the call reports the same height as a
    // successful one.
    if (!target.patternUsable(index)) return std::abs(srcHeight);
    Draw(target, target.ToSurface(x, y, width, height), *format,
         readsSource ? BitsSpan(*format, bits, bitsBytes) : std::span<const std::uint8_t>{}, 0,
         SourceRect(*format, srcX, srcY, srcWidth, srcHeight), dc->attr.stretchMode, index);
    return std::abs(srcHeight);
}

int SetDIBitsToDeviceBounded(HDC hdc, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan,
                             UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage,
                             std::size_t infoBytes, std::size_t bitsBytes) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return 0;
    if (!info || !bits) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const auto format = ParseDibInfo({reinterpret_cast<const std::uint8_t*>(info), infoBytes}, usage, kDefaultPalette);
    if (!format) return FailWith(ERROR_INVALID_PARAMETER, 0);
    DcTransferTarget target(*dc, kSourceCopy);
    if (!target.valid()) return FailWith(ERROR_INVALID_PARAMETER, 0);

    // An RLE picture keeps these values: all its rows count, and startScan and scanLines have no
    // effect on it.
    int scans = format->rows;
    std::span<const std::uint8_t> data = BitsSpan(*format, bits, bitsBytes);
    int firstRow = 0;
    // The range check must come before rows - startScan, which is unsigned and would wrap.
    if (!format->rle()) {
        // The bits hold only the band of scan lines from `startScan`.
        if (startScan >= static_cast<UINT>(format->rows)) return 0;
        // With 100 rows, startScan 90 and scanLines 20, scans is 10, and byte 0 of the data is
        // stored row 90. Cutting the data to those 10 strides makes the source refuse rows outside
        // the band.
        scans = static_cast<int>(std::min<std::uint64_t>(scanLines, format->rows - startScan));
        data = data.first(std::min(data.size(), format->stride * static_cast<std::size_t>(scans)));
        firstRow = static_cast<int>(startScan);
    }
    // Only the corner goes through the logical mapping; width and height are device pixels
    // already, unlike in StretchDIBitsBounded, where ToSurface takes the whole rectangle. Adding
    // the DC origin moves the corner onto the surface.
    const DevicePoint corner = LogicalToDevice(*dc, x, y);
    // Widened from DWORD, so a size above the int range stays positive.
    const BlitRect dst{corner.x + dc->origin.x, corner.y + dc->origin.y, static_cast<std::int64_t>(width),
                       static_cast<std::int64_t>(height)};
    // Source and destination have the same size, so no scaling takes place.
    Draw(target, dst, *format, data, firstRow, SourceRect(*format, srcX, srcY, width, height), COLORONCOLOR,
         kSourceCopy);
    // The count of scan lines in the band, not of those that were visible.
    return scans;
}

}  // namespace gdisuite::gdi

using namespace gdisuite::gdi;

int WINAPI StretchDIBits(HDC hdc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                         const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    // The API passes pointers without lengths, so both limits are worked out from the header. A
    // null info gives 0 and is refused before the header is read again.
    const std::size_t infoBytes = info ? DibInfoBytes(info->bmiHeader, usage) : 0;
    if (infoBytes == 0) return FailWith(ERROR_INVALID_PARAMETER, 0);
    return StretchDIBitsBounded(hdc, x, y, width, height, srcX, srcY, srcWidth, srcHeight, bits, info, usage, rop,
                                infoBytes, DibImageBytes(info->bmiHeader));
}

int WINAPI SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan,
                             UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
    const std::size_t infoBytes = info ? DibInfoBytes(info->bmiHeader, usage) : 0;
    if (infoBytes == 0) return FailWith(ERROR_INVALID_PARAMETER, 0);
    // The bits hold `scanLines` rows (an RLE picture: its stated size).
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const bool rle = h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4;
    // The header's height plays no part here, as the caller holds only a band. At 24 bits and
    // width 10 a row takes 30 bytes, padded to 32, so 5 scan lines make 160 bytes. A negative
    // width counts as 0.
    const std::size_t bitsBytes =
        rle ? h.biSizeImage
            : static_cast<std::size_t>(DibStride(static_cast<std::uint64_t>(std::max(h.biWidth, 0)), h.biBitCount) *
                                       scanLines);
    return SetDIBitsToDeviceBounded(hdc, x, y, width, height, srcX, srcY, startScan, scanLines, bits, info, usage,
                                    infoBytes, bitsBytes);
}
