/*
 * Loads a bitmap in four steps: the DIB is read into a private copy, its colour table is changed
 * as the flags ask, a bitmap or DIB section is made from it, and the result is stretched if
 * another size is wanted. The helpers pass ownership along: MonochromeSection and Stretched delete
 * the bitmap they are given, whether or not they succeed, so the caller has just the returned
 * handle to look after.
 */
#include "user/icon/image_bitmap.h"

#include <cstring>
#include <vector>

#include "gdi/bitmap/bitmap_from_dib.h"
#include "user/icon/image_color_table.h"
#include "user/menu/resource_bytes.h"

namespace gdisuite::user {
namespace {

// The DIB of a file or of an RT_BITMAP resource, copied so that its colour
// table may be changed.
bool ReadDib(HINSTANCE instance, LPCSTR name, UINT flags, gdi::PackedDib& dib) {
    if (flags & LR_LOADFROMFILE) return gdi::ReadBitmapFile(name, dib);
    const std::span<const std::uint8_t> bytes = ResourceBytes(instance, name, RT_BITMAP);
    if (bytes.empty()) return false;
    dib.bytes.assign(bytes.begin(), bytes.end());
    // A resource has no file header to say where the pixels start, so the offset is -1, as for the
    // packed DIB that MonochromeSection builds.
    dib.bitsOffset = -1;
    return true;
}

// A monochrome DIB section: the monochrome bitmap's rows read back as a 1-bit DIB.
HBITMAP MonochromeSection(HBITMAP monochrome) {
    BITMAP info{};
    GetObjectA(monochrome, sizeof info, &info);
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } dib{};
    dib.header = {sizeof(BITMAPINFOHEADER), info.bmWidth, info.bmHeight, 1, 1, BI_RGB, 0, 0, 0, 2, 0};
    // DIB rows are padded to whole 32-bit units: a width of 32 takes 4 bytes, a width of 33 takes
    // 8.
    const std::size_t stride = (static_cast<std::size_t>(info.bmWidth) + 31) / 32 * 4;
    std::vector<std::uint8_t> bits(stride * static_cast<std::size_t>(info.bmHeight));
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, monochrome, 0, static_cast<UINT>(info.bmHeight), bits.data(),
                               reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(monochrome);
    if (rows != info.bmHeight) return nullptr;
    // The header, its two colours and the rows must lie back to back, since no offset to the rows
    // is passed on.
    std::vector<std::uint8_t> packed(sizeof dib + bits.size());
    std::memcpy(packed.data(), &dib, sizeof dib);
    std::memcpy(packed.data() + sizeof dib, bits.data(), bits.size());
    return gdi::DibSectionFromDib(packed, -1);
}

HBITMAP FromDib(const gdi::PackedDib& dib, UINT flags) {
    if (flags & LR_MONOCHROME) {
        HBITMAP monochrome = gdi::BitmapFromDib(dib.bytes, dib.bitsOffset, 1);
        return monochrome && (flags & LR_CREATEDIBSECTION) ? MonochromeSection(monochrome) : monochrome;
    }
    return (flags & LR_CREATEDIBSECTION) ? gdi::DibSectionFromDib(dib.bytes, dib.bitsOffset)
                                         : gdi::BitmapFromDib(dib.bytes, dib.bitsOffset);
}

// A bitmap of width x height of the same kind as `source`: a DIB section of
// its format (and colour table) or one compatible with the screen.
HBITMAP SameKind(HBITMAP source, HDC from, int width, int height) {
    // The source must already be selected into `from`, because GetDIBColorTable reads the table of
    // the bitmap selected there.
    DIBSECTION section{};
    // GetObject fills a whole DIBSECTION just for a DIB section; for other bitmaps it returns the
    // smaller size of a BITMAP.
    if (GetObjectA(source, sizeof section, &section) != static_cast<int>(sizeof section)) {
        BITMAP info{};
        GetObjectA(source, sizeof info, &info);
        return info.bmBitsPixel == 1 ? CreateBitmap(width, height, 1, 1, nullptr)
                                     : CreateCompatibleBitmap(from, width, height);
    }
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } dib{};
    dib.header = section.dsBmih;
    dib.header.biWidth = width;
    // The sign of the height gives the row order, so a top-down source gets a top-down copy.
    dib.header.biHeight = section.dsBmih.biHeight < 0 ? -height : height;
    // The source's byte count would not fit the new size.
    dib.header.biSizeImage = 0;
    if (dib.header.biCompression == BI_BITFIELDS) {
        // With BI_BITFIELDS the three channel masks stand where the colour table would begin.
        std::memcpy(dib.colors, section.dsBitfields, sizeof section.dsBitfields);
    } else if (dib.header.biBitCount <= 8) {
        dib.header.biClrUsed = GetDIBColorTable(from, 0, 256, dib.colors);
    }
    void* bits = nullptr;
    return CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&dib), DIB_RGB_COLORS, &bits, nullptr, 0);
}

// A copy of `source` stretched to width x height, of the same kind; the source is given up.
HBITMAP Stretched(HBITMAP source, int width, int height) {
    BITMAP info{};
    GetObjectA(source, sizeof info, &info);
    HDC screen = GetDC(nullptr);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HBITMAP result = nullptr;
    if (from && to) {
        HGDIOBJ oldFrom = SelectObject(from, source);
        result = SameKind(source, from, width, height);
        if (result) {
            HGDIOBJ oldTo = SelectObject(to, result);
            // This mode drops or repeats pixels instead of combining them, so no mixed colours
            // arise that a small colour table could not hold.
            SetStretchBltMode(to, COLORONCOLOR);
            StretchBlt(to, 0, 0, width, height, from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
            SelectObject(to, oldTo);
        }
        // A bitmap still selected into a DC cannot be deleted, so the source is taken out before
        // DeleteObject below.
        SelectObject(from, oldFrom);
    }
    DeleteDC(from);
    DeleteDC(to);
    DeleteObject(source);
    return result;
}

}  // namespace

HBITMAP LoadImageBitmap(HINSTANCE instance, LPCSTR name, int cx, int cy, UINT flags) {
    if (cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    gdi::PackedDib dib;
    if (!ReadDib(instance, name, flags, dib)) return nullptr;
    // The table has to be changed before FromDib, which makes the bitmap from these bytes.
    RecolorTable(dib, flags);
    HBITMAP bitmap = FromDib(dib, flags);
    if (!bitmap || (cx == 0 && cy == 0)) return bitmap;
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    // A side given as 0 keeps the bitmap's own length: 40 x 20 with cx = 80 and cy = 0 becomes 80
    // x 20.
    const int width = cx ? cx : info.bmWidth;
    const int height = cy ? cy : info.bmHeight;
    if (width == info.bmWidth && height == info.bmHeight) return bitmap;
    return Stretched(bitmap, width, height);
}

}  // namespace gdisuite::user
