/*
 * Answers capability queries from fixed values and one shared screen size. The size lives in
 * CurrentScreen, SetScreenSize replaces it, and GetDeviceCaps reads it afresh on each call, so a
 * change shows in the next query.
 */
#include "gdi/device_caps.h"

#include <windows.h>

#include <cmath>

#include "gdi/dc.h"
#include "gdi/surface_dc.h"

namespace gdisuite::gdi {

ScreenSize& CurrentScreen() {
    static ScreenSize screen;
    return screen;
}

int MillimetresFor(int pixels) {
    // Adding a half before floor rounds to nearest: 1024 pixels are 270.93 mm, reported as 271.
    return static_cast<int>(std::floor(pixels * 25.4 / 96 + 0.5));
}

void SetScreenSize(int width, int height) {
    // A size with a zero or negative side is ignored and the former one stays.
    if (width > 0 && height > 0) CurrentScreen() = {width, height};
}

}  // namespace gdisuite::gdi

using namespace gdisuite::gdi;

int WINAPI GetDeviceCaps(HDC hdc, int index) {
    // The handle is only validated; a memory DC therefore reports the same screen values as any
    // other.
    if (!ResolveDC(hdc)) return 0;
    const ScreenSize& screen = CurrentScreen();
    switch (index) {
        case DRIVERVERSION:
            return 0x4000;
        case TECHNOLOGY:
            return DT_RASDISPLAY;
        case HORZSIZE:
            return MillimetresFor(screen.width);
        case VERTSIZE:
            return MillimetresFor(screen.height);
        case HORZRES:
            return screen.width;
        case VERTRES:
            return screen.height;
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case NUMBRUSHES:
        case NUMPENS:
            return -1;
        case NUMFONTS:
            return 0;
        case NUMCOLORS:
            return -1;
        case RASTERCAPS:
            return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT | RC_STRETCHDIB;
        case ASPECTX:
        case ASPECTY:
            return 36;
        case ASPECTXY:
            // The diagonal of the 36 x 36 aspect above: the square root of 2592 is about 50.9.
            return 51;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 96;
        case SIZEPALETTE:
            return 0;
        case NUMRESERVED:
            return 20;
        case COLORRES:
            return 24;
        default:
            return 0;
    }
}
