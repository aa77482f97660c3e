// SetDIBits and GetDIBits: a bitmap's pixels from and to a DIB's scan lines.
// Scan lines count in stored order (for a bottom-up DIB, scan 0 is the
// bottom row); a bottom-up DIB lines up with the bitmap's bottom row, a
// top-down one with its top row.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/bitmap/bitmap_object.h"
#include "gdi/bitmap/copy_into_bitmap.h"
#include "gdi/dc.h"
#include "gdi/dib/default_palette.h"
#include "gdi/dib/dib_rows.h"
#include "gdi/dib/dib_source.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"

namespace gdisuite::gdi {
namespace {

// The bitmap row that shows the DIB's top row `top`.
std::int64_t BitmapRow(const DibFormat& f, int bitmapHeight, int top) {
    return f.topDown ? top : static_cast<std::int64_t>(bitmapHeight) - f.rows + top;
}

int ScanCount(const DibFormat& f, UINT start, UINT lines) {
    if (start >= static_cast<UINT>(f.rows)) return 0;
    return static_cast<int>(std::min<std::uint64_t>(lines, static_cast<std::uint64_t>(f.rows) - start));
}

// The format GetDIBits writes: the caller's header with this platform's
// colour table for its depth (the caller's masks for BI_BITFIELDS).
std::optional<DibFormat> RequestedFormat(const BITMAPINFO& info) {
    BITMAPINFOHEADER h = info.bmiHeader;
    if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return std::nullopt;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biClrUsed = 0;
    std::vector<std::uint8_t> bytes(sizeof h);
    std::memcpy(bytes.data(), &h, sizeof h);
    if (h.biCompression == BI_BITFIELDS) {
        const auto* masks = reinterpret_cast<const std::uint8_t*>(&info) + info.bmiHeader.biSize;
        bytes.insert(bytes.end(), masks, masks + 3 * sizeof(DWORD));
    }
    for (std::uint32_t c : StandardColours(h.biBitCount)) {
        const RGBQUAD q{static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0};
        const auto* p = reinterpret_cast<const std::uint8_t*>(&q);
        bytes.insert(bytes.end(), p, p + sizeof q);
    }
    return ParseDibInfo(bytes, DIB_RGB_COLORS, {});
}

void WriteColourTable(const DibFormat& f, BITMAPINFO* info, UINT usage) {
    auto* table = reinterpret_cast<std::uint8_t*>(info) + info->bmiHeader.biSize;
    const auto colours = StandardColours(f.bitCount);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (usage == DIB_PAL_COLORS) {
            const WORD index = static_cast<WORD>(i);
            std::memcpy(table + 2 * i, &index, sizeof index);
        } else {
            const std::uint32_t c = colours[i];
            const RGBQUAD q{static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0};
            std::memcpy(table + 4 * i, &q, sizeof q);
        }
    }
}

// Header fields only: the bitmap's own size and depth.
void DescribeBitmap(const BitmapObject& bitmap, BITMAPINFOHEADER& h) {
    const int depth = bitmap.dib ? bitmap.dib->format.bitCount : bitmap.bitsPixel;
    h.biWidth = bitmap.width();
    h.biHeight = bitmap.height();
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(depth);
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(DibStride(bitmap.width(), depth) * bitmap.height());
    h.biXPelsPerMeter = h.biYPelsPerMeter = 0;
    h.biClrUsed = h.biClrImportant = 0;
}

}  // namespace
}  // namespace gdisuite::gdi

using namespace gdisuite::gdi;

// DIB_PAL_COLORS indexes go through the DC's palette, which is always the default one.
int WINAPI SetDIBits(HDC /*hdc*/, HBITMAP hbitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                     UINT usage) {
    BitmapObject* bitmap = Lookup<BitmapObject>(hbitmap);
    if (!bitmap || ObjectTable::instance().isStock(hbitmap)) return FailWith(ERROR_INVALID_HANDLE, 0);
    if (!bits) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const auto format = ParseDibInfo(info, usage, kDefaultPalette);
    if (!format) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const int scans = format->rle() ? format->rows : ScanCount(*format, start, lines);
    if (scans == 0) return 0;
    const std::size_t bytes = format->rle() ? format->imageBytes : format->stride * scans;
    DibSource dib(*format, {static_cast<const std::uint8_t*>(bits), bytes},
                  format->rle() ? 0 : static_cast<int>(start));

    // Only the band of rows the picture covers is taken in and written back.
    const std::int64_t top = BitmapRow(*format, bitmap->height(), 0);
    const RECT band = ToHalfRangeRect({0, top, bitmap->width(), top + dib.Height()});
    PullDibBits(*bitmap, band);
    CopyIntoBitmap(*bitmap, dib, top);
    PushDibBits(*bitmap, band);
    return scans;
}

int WINAPI GetDIBits(HDC /*hdc*/, HBITMAP hbitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    BitmapObject* bitmap = Lookup<BitmapObject>(hbitmap);
    if (!bitmap) return FailWith(ERROR_INVALID_HANDLE, 0);
    if (!info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return FailWith(ERROR_INVALID_PARAMETER, 0);
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) return FailWith(ERROR_INVALID_PARAMETER, 0);
    if (info->bmiHeader.biBitCount == 0) {
        DescribeBitmap(*bitmap, info->bmiHeader);
        return bitmap->height();
    }
    const auto format = RequestedFormat(*info);
    if (!format) return FailWith(ERROR_INVALID_PARAMETER, 0);
    info->bmiHeader.biSizeImage = static_cast<DWORD>(format->imageBytes);
    if (format->bitCount <= 8) info->bmiHeader.biClrUsed = 0;
    WriteColourTable(*format, info, usage);
    if (!bits) return bitmap->height();

    PullDibBits(*bitmap);
    const int scans = ScanCount(*format, start, lines);
    auto* out = static_cast<std::uint8_t*>(bits);
    // Columns beyond the bitmap are written as zero bytes (black) by the row encoder's padding.
    const auto copyWidth = static_cast<std::size_t>(std::min(format->width, bitmap->width()));
    PaletteMatches matches;
    for (int i = 0; i < scans; ++i) {
        const int stored = static_cast<int>(start) + i;
        const int top = format->topDown ? stored : format->rows - 1 - stored;
        const std::int64_t y = BitmapRow(*format, bitmap->height(), top);
        std::span<const std::uint32_t> row;
        if (y >= 0 && y < bitmap->height()) row = {bitmap->surface.row(static_cast<int>(y)), copyWidth};
        EncodeDibRow(*format, row, out + static_cast<std::size_t>(i) * format->stride, matches);
    }
    return scans;
}
