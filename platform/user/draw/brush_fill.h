// Rectangles filled with a brush through PatBlt, the one primitive the USER
// drawing helpers share.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// A system colour index + 1 passed where a brush is expected names that colour's brush.
HBRUSH ResolveBrush(HBRUSH brush);

// PatBlt with `brush` selected for the call; the DC's brush is put back.
BOOL PatBltWithBrush(HDC hdc, int x, int y, int width, int height, HBRUSH brush, DWORD rop);

// FillRect with the brush of a system colour.
void FillWithSysColor(HDC hdc, const RECT& rect, int colorIndex);

}  // namespace gdisuite::user
