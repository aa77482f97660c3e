// Mapping modes, origins and extents, and the point conversions.
//
// Metric modes take their scale from the screen's HORZSIZE/HORZRES at 96 dpi
// (MM_LOMETRIC: window extent = millimetres * 10, viewport extent = pixels,
// y pointing up). MM_ISOTROPIC fits the viewport extent to the window
// extent's proportions whenever either is set: the larger of the two scales
// is shrunk to the smaller, and both signs are kept.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gdi/dc.h"
#include "gdi/device_caps.h"
#include "gdi/last_error.h"

using namespace gdisuite::gdi;

namespace {

// Logical units per millimetre of each fixed mode (MM_LOENGLISH: 0.01 inch).
double UnitsPerMillimetre(int mode) {
    switch (mode) {
        case MM_LOMETRIC:
            return 10;
        case MM_HIMETRIC:
            return 100;
        case MM_LOENGLISH:
            return 100 / 25.4;
        case MM_HIENGLISH:
            return 1000 / 25.4;
        case MM_TWIPS:
            return 1440 / 25.4;
        // No mode accepted by SetMapMode ends here: SetFixedExtents handles MM_TEXT itself and
        // passes MM_LOMETRIC for MM_ISOTROPIC, and it is not called for MM_ANISOTROPIC. A 0 would
        // give window extents of 0, which FitIsotropic divides by.
        default:
            return 0;
    }
}

// Gives the extents a mode starts with and leaves the origins alone. MM_ISOTROPIC begins with the
// MM_LOMETRIC extents, which SetExtent may change afterwards.
void SetFixedExtents(DcAttributes& a, int mode) {
    const ScreenSize& screen = CurrentScreen();
    if (mode == MM_TEXT) {
        a.windowExt = {1, 1};
        a.viewportExt = {1, 1};
        return;
    }
    double perMm = UnitsPerMillimetre(mode == MM_ISOTROPIC ? MM_LOMETRIC : mode);
    // A screen width that MillimetresFor puts at 508 mm becomes 5080 units in MM_LOMETRIC and 508
    // * 100 / 25.4 = 2000 in MM_LOENGLISH.
    a.windowExt = {static_cast<LONG>(std::lround(MillimetresFor(screen.width) * perMm)),
                   static_cast<LONG>(std::lround(MillimetresFor(screen.height) * perMm))};
    a.viewportExt = {screen.width, -screen.height};
}

// Gives 1 for 0 as well, which is what lets FitIsotropic replace an extent of 0 with 1.
LONG Sign(LONG v) {
    return v < 0 ? -1 : 1;
}

// Changes the viewport extent alone. With a window extent of 100 x 100 and a viewport extent of
// 200 x -50 the scales are 2 and 0.5, so cx shrinks to 50 and the viewport becomes 50 x -50. The
// window extents are divisors and must not be 0, which SetExtent ensures by refusing 0.
void FitIsotropic(DcAttributes& a) {
    if (a.mapMode != MM_ISOTROPIC) return;
    double sx = std::fabs(double(a.viewportExt.cx) / a.windowExt.cx);
    double sy = std::fabs(double(a.viewportExt.cy) / a.windowExt.cy);
    if (sx > sy) {
        double cx = std::fabs(double(a.viewportExt.cy) * a.windowExt.cx / a.windowExt.cy);
        a.viewportExt.cx = Sign(a.viewportExt.cx) * static_cast<LONG>(std::floor(cx + 0.5));
    } else if (sy > sx) {
        double cy = std::fabs(double(a.viewportExt.cx) * a.windowExt.cy / a.windowExt.cx);
        a.viewportExt.cy = Sign(a.viewportExt.cy) * static_cast<LONG>(std::floor(cy + 0.5));
    }
    // Rounding can end at 0: a window of 1000 x 1 and a viewport of 100 x 100 give cy = 100 * 1 /
    // 1000 = 0.1, rounded to 0 and raised here to 1.
    if (a.viewportExt.cx == 0) a.viewportExt.cx = Sign(a.viewportExt.cx);
    if (a.viewportExt.cy == 0) a.viewportExt.cy = Sign(a.viewportExt.cy);
}

bool Scalable(const DcAttributes& a) {
    return a.mapMode == MM_ISOTROPIC || a.mapMode == MM_ANISOTROPIC;
}

// Shared body of the Set and Offset calls, with `member` choosing the window or viewport origin.
// Origins can be moved in every mapping mode, unlike extents. `old`, which may be null, gets the
// value from before the change.
BOOL SetOrigin(HDC hdc, POINT DcAttributes::*member, int x, int y, LPPOINT old, bool offset) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    POINT& origin = dc->attr.*member;
    if (old) *old = origin;
    if (offset) {
        // Wraps like the platform's 32-bit arithmetic instead of overflowing.
        origin = {static_cast<LONG>(static_cast<std::uint32_t>(origin.x) + static_cast<std::uint32_t>(x)),
                  static_cast<LONG>(static_cast<std::uint32_t>(origin.y) + static_cast<std::uint32_t>(y))};
    } else {
        origin = {x, y};
    }
    return TRUE;
}

BOOL GetPoint(HDC hdc, POINT DcAttributes::*member, LPPOINT out) {
    DcState* dc = ResolveDC(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->attr.*member;
    return TRUE;
}

BOOL SetExtent(HDC hdc, SIZE DcAttributes::*member, int x, int y, LPSIZE old) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->attr.*member;
    if (!Scalable(dc->attr)) return TRUE;  // fixed modes keep their extents
    // Zero is refused just in the scalable modes, since a fixed mode has already returned TRUE
    // above. By now `old` has been filled in, even though the call fails.
    if (x == 0 || y == 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    dc->attr.*member = {x, y};
    // Setting either extent can shrink the viewport extent in MM_ISOTROPIC, so reading it back may
    // give less than was set. A later window extent does not restore what was cut off, so callers
    // should set the window extent first.
    FitIsotropic(dc->attr);
    return TRUE;
}

BOOL GetExtent(HDC hdc, SIZE DcAttributes::*member, LPSIZE out) {
    DcState* dc = ResolveDC(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->attr.*member;
    return TRUE;
}

}  // namespace

// Returns the previous mode. The modes start at MM_TEXT, which is 1, so 0 is free to mean failure.
// Going from MM_LOMETRIC to MM_ANISOTROPIC keeps the metric scale until an extent is set.
int WINAPI SetMapMode(HDC hdc, int mode) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return 0;
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return FailWith(ERROR_INVALID_PARAMETER, 0);
    int previous = dc->attr.mapMode;
    // MM_ANISOTROPIC keeps the current extents; every other mode sets its own.
    if (mode != MM_ANISOTROPIC) SetFixedExtents(dc->attr, mode);
    dc->attr.mapMode = mode;
    return previous;
}

int WINAPI GetMapMode(HDC hdc) {
    DcState* dc = ResolveDC(hdc);
    return dc ? dc->attr.mapMode : 0;
}

BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) {
    return SetOrigin(hdc, &DcAttributes::windowOrg, x, y, old, false);
}
BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT out) {
    return GetPoint(hdc, &DcAttributes::windowOrg, out);
}
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) {
    return SetOrigin(hdc, &DcAttributes::viewportOrg, x, y, old, false);
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT out) {
    return GetPoint(hdc, &DcAttributes::viewportOrg, out);
}
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
    return SetOrigin(hdc, &DcAttributes::viewportOrg, dx, dy, old, true);
}
BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
    return SetOrigin(hdc, &DcAttributes::windowOrg, dx, dy, old, true);
}

BOOL WINAPI SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old) {
    return SetExtent(hdc, &DcAttributes::windowExt, x, y, old);
}
BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE out) {
    return GetExtent(hdc, &DcAttributes::windowExt, out);
}
BOOL WINAPI SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old) {
    return SetExtent(hdc, &DcAttributes::viewportExt, x, y, old);
}
BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE out) {
    return GetExtent(hdc, &DcAttributes::viewportExt, out);
}

// Converts the points in place. A count of 0 succeeds even with null points, while a negative
// count fails before any point is touched.
BOOL WINAPI LPtoDP(HDC hdc, LPPOINT points, int count) {
    DcState* dc = ResolveDC(hdc);
    if (!dc || (!points && count > 0) || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) {
        DevicePoint d = LogicalToDevice(*dc, points[i]);
        // Results beyond the int range are clamped: the API has no wider type.
        points[i] = {static_cast<LONG>(std::clamp<std::int64_t>(d.x, INT32_MIN, INT32_MAX)),
                     static_cast<LONG>(std::clamp<std::int64_t>(d.y, INT32_MIN, INT32_MAX))};
    }
    return TRUE;
}

BOOL WINAPI DPtoLP(HDC hdc, LPPOINT points, int count) {
    DcState* dc = ResolveDC(hdc);
    if (!dc || (!points && count > 0) || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = DeviceToLogical(*dc, points[i].x, points[i].y);
    return TRUE;
}
