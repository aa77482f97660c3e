#include "user/icon/image_bitmap.h"

#include "gdi/bitmap/bitmap_from_dib.h"

namespace gdisuite::user {
namespace {

// A copy of `source` stretched to width x height; the source is given up.
HBITMAP Stretched(HBITMAP source, int width, int height) {
    BITMAP info{};
    GetObjectA(source, sizeof info, &info);
    HDC screen = GetDC(nullptr);
    HBITMAP result = CreateCompatibleBitmap(screen, width, height);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (result && from && to) {
        HGDIOBJ oldFrom = SelectObject(from, source);
        HGDIOBJ oldTo = SelectObject(to, result);
        SetStretchBltMode(to, COLORONCOLOR);
        StretchBlt(to, 0, 0, width, height, from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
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
    HBITMAP bitmap = (flags & LR_LOADFROMFILE) ? gdi::LoadBitmapFile(name) : LoadBitmapA(instance, name);
    if (!bitmap || (cx == 0 && cy == 0)) {
        return bitmap;
    }
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    const int width = cx ? cx : info.bmWidth;
    const int height = cy ? cy : info.bmHeight;
    if (width == info.bmWidth && height == info.bmHeight) {
        return bitmap;
    }
    return Stretched(bitmap, width, height);
}

}  // namespace gdisuite::user
