// GetDIBColorTable: the colour table of the DIB section selected into a memory DC.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "gdi/dc.h"
#include "gdi/last_error.h"

using namespace gdisuite::gdi;

UINT WINAPI GetDIBColorTable(HDC hdc, UINT start, UINT count, RGBQUAD* colors) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return 0;
    if (!colors && count) return FailWith(ERROR_INVALID_PARAMETER, 0u);
    const BitmapObject* bitmap = TargetBitmap(*dc);
    // Only sections of at most 8 bits per pixel have a table.
    if (!bitmap || !bitmap->dib || bitmap->dib->format.bitCount > 8) return 0;
    const std::vector<std::uint32_t>& table = bitmap->dib->format.palette;
    const std::size_t entries =
        bitmap->dib->format.tableEntries ? std::min(bitmap->dib->format.tableEntries, table.size()) : table.size();
    if (start >= entries) return 0;
    const UINT copied = static_cast<UINT>(std::min<std::size_t>(count, entries - start));
    std::memcpy(colors, table.data() + start, copied * sizeof(RGBQUAD));  // 0x00RRGGBB is an RGBQUAD
    return copied;
}
