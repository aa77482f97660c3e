// LoadImage's colour-table flags for bitmaps of at most 8 bits per pixel:
// LR_LOADTRANSPARENT and LR_LOADMAP3DCOLORS.
#pragma once

#include <windows.h>

#include "gdi/bitmap/bitmap_from_dib.h"

namespace gdisuite::user {

// LR_LOADMAP3DCOLORS: the greys 128, 192 and 223 become COLOR_3DSHADOW,
// COLOR_3DFACE and COLOR_3DLIGHT. LR_LOADTRANSPARENT: the entry of the
// top-left pixel becomes COLOR_WINDOW (COLOR_3DFACE when both are asked).
// Deeper DIBs, which have no table, and broken ones are left as they are.
void RecolorTable(gdi::PackedDib& dib, UINT flags);

}  // namespace gdisuite::user
