// StretchDIBits and SetDIBitsToDevice for callers that know how many bytes
// their header with its colour table (`infoBytes`) and their bits
// (`bitsBytes`) occupy: nothing outside them is ever read, so a truncated or
// lying header draws less or nothing, never more. The plain calls are these
// with the sizes the header itself announces.
#pragma once

#include <windows.h>

#include <cstddef>

namespace gdisuite::gdi {

int StretchDIBitsBounded(HDC hdc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                         const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop, std::size_t infoBytes,
                         std::size_t bitsBytes);

int SetDIBitsToDeviceBounded(HDC hdc, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan,
                             UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage,
                             std::size_t infoBytes, std::size_t bitsBytes);

}  // namespace gdisuite::gdi
