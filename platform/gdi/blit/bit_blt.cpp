// BitBlt, StretchBlt and PatBlt: logical rectangles through each DC's
// mapping (scaling extents make BitBlt stretch), then one transfer.
#include <windows.h>

#include "gdi/blit/dc_transfer.h"
#include "gdi/blit/rop3.h"
#include "gdi/blit/surface_source.h"
#include "gdi/last_error.h"

namespace gdisuite::gdi {
namespace {

// Shared body of the three calls. The raster operation decides first whether a source is needed;
// then both DCs are checked, colour conversion is chosen, and both rectangles go to surface pixels
// for a single transfer.
BOOL Blit(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
          DWORD rop) {
    DcState* dc = ResolveDC(dest);
    if (!dc) return FALSE;
    const std::uint8_t index = RopIndex(rop);
    // Without a source in the operation `src` is never resolved, which is what lets PatBlt pass a
    // null one.
    if (!RopUsesSource(index)) {
        DcTransferTarget target(*dc, index);
        if (!target.valid()) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
        // A hollow brush draws nothing, yet the call counts as a success.
        if (!target.patternUsable(index)) return TRUE;
        target.transfer(target.ToSurface(x, y, width, height), {}, index);
        return TRUE;
    }
    DcState* sdc = ResolveDC(src);
    if (!sdc) return FALSE;
    DcTransferTarget target(*dc, index);
    if (!target.valid()) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    Surface* surface = TargetSurface(*sdc);
    if (!surface) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    if (!target.patternUsable(index)) return TRUE;
    BitmapObject* bitmap = TargetBitmap(*sdc);
    const bool sourceMono = bitmap && bitmap->monochrome();
    SourceColours colours = SourceColours::AsIs;
    std::uint32_t zero = 0, one = 0;
    if (sourceMono && !target.monochrome()) {
        colours = SourceColours::MonochromeToColour;
        // The colours come from the destination DC, not the source: 0 pixels take its text colour
        // and 1 pixels its background colour.
        zero = PixelFromColorRef(dc->attr.textColor);
        one = PixelFromColorRef(dc->attr.bkColor);
    } else if (!sourceMono && target.monochrome()) {
        colours = SourceColours::ColourToMonochrome;
        // Here the source DC's background colour matters: by GDI's rule pixels of that colour
        // become white and the others black.
        one = PixelFromColorRef(sdc->attr.bkColor);
    }
    SurfaceSource picture(*surface, colours, zero, one);
    TransferSource source;
    source.picture = &picture;
    source.rect = LogicalToSurface(*sdc, srcX, srcY, srcWidth, srcHeight);
    // Must come before the transfer reads the surface. Extents can be negative, so Bounds puts the
    // edges in order first.
    if (bitmap) PullDibBits(*bitmap, ToHalfRangeRect(Bounds(source.rect)));  // what the caller last wrote there
    source.stretchMode = dc->attr.stretchMode;
    target.transfer(target.ToSurface(x, y, width, height), source, index);
    return TRUE;
}

}  // namespace
}  // namespace gdisuite::gdi

using namespace gdisuite::gdi;

BOOL WINAPI BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    // The extents are logical units in both DCs. If the destination maps one unit to 2 pixels and
    // the source to 1, a width of 10 stretches 10 source pixels over 20.
    return Blit(dest, x, y, width, height, src, srcX, srcY, width, height, rop);
}

BOOL WINAPI StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                       int srcHeight, DWORD rop) {
    return Blit(dest, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, rop);
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    // Refused here because Blit would go on to resolve the null source DC.
    if (RopUsesSource(RopIndex(rop))) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    return Blit(hdc, x, y, width, height, nullptr, 0, 0, 0, 0, rop);
}
