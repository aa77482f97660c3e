// Creating, saving, restoring and deleting device contexts.
#include <windows.h>

#include <cctype>
#include <memory>

#include "gdi/dc.h"
#include "gdi/device_caps.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"
#include "gdi/surface_dc.h"

using namespace gdisuite::gdi;

namespace {

// Only the stock pen, brush and font are filled in here; a caller that needs a bitmap selected,
// such as CreateCompatibleDC, adds it afterwards.
DcAttributes DefaultAttributes() {
    ObjectTable& table = ObjectTable::instance();
    DcAttributes a;
    a.pen = static_cast<HPEN>(table.stock(BLACK_PEN));
    a.brush = static_cast<HBRUSH>(table.stock(WHITE_BRUSH));
    a.font = static_cast<HFONT>(table.stock(SYSTEM_FONT));
    return a;
}

// The state is moved into the object table and the table's handle becomes the HDC. A null handle
// from the insert sets ERROR_NOT_ENOUGH_MEMORY and is passed on to the caller.
HDC InsertDC(DcState state) {
    HDC hdc = static_cast<HDC>(ObjectTable::instance().insert(std::move(state)));
    if (!hdc) FailWith(ERROR_NOT_ENOUGH_MEMORY);
    return hdc;
}

// The visible part in device coordinates: `visible` is in surface pixels.
Region VisibleFor(const Surface& surface, POINT origin, HRGN visible) {
    // A null handle, or one that does not resolve to a region, means the whole surface is visible.
    Region area =
        visible && Lookup<Region>(visible) ? *Lookup<Region>(visible) : Region(0, 0, surface.width(), surface.height());
    // With origin (10, 20), a 100 x 50 surface becomes the area (-10, -20) to (90, 30).
    area.offset(-origin.x, -origin.y);
    return area;
}

bool EqualsIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    // The loop ends when either string does, so this is true only if both ended together: "DISP"
    // does not match "DISPLAY".
    return *a == *b;
}

}  // namespace

namespace gdisuite::gdi {

HDC CreateSurfaceDC(Surface& surface, POINT origin, HRGN visible) {
    DcState state;
    // The DC borrows the surface through a plain pointer, so the surface must outlive it.
    state.surface = &surface;
    state.origin = origin;
    state.visible = VisibleFor(surface, origin, visible);
    state.attr = DefaultAttributes();
    return InsertDC(std::move(state));
}

BOOL SetSurfaceDCGeometry(HDC hdc, POINT origin, HRGN visible) {
    DcState* dc = ResolveDC(hdc);
    if (!dc || dc->memory || !dc->surface) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    dc->origin = origin;
    // The area is stored relative to the origin, so the two must change together.
    dc->visible = VisibleFor(*dc->surface, origin, visible);
    return TRUE;
}

Surface* SurfaceOfDC(HDC hdc) {
    DcState* dc = Lookup<DcState>(hdc);
    return dc ? TargetSurface(*dc) : nullptr;
}

int LiveObjectCount() {
    return ObjectTable::instance().liveCount();
}

}  // namespace gdisuite::gdi

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    // The reference DC is only checked; none of its attributes are copied.
    if (hdc && !ResolveDC(hdc)) return nullptr;
    DcState state;
    state.memory = true;
    state.attr = DefaultAttributes();
    state.attr.bitmap = ObjectTable::instance().defaultBitmap();
    return InsertDC(std::move(state));
}

HDC WINAPI CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devmode) {
    if (!driver || !EqualsIgnoringCase(driver, "DISPLAY")) return FailWith(ERROR_INVALID_PARAMETER, HDC{});
    // A DC on the whole screen draws into an image of the screen of its own.
    const ScreenSize& screen = CurrentScreen();
    DcState state;
    state.ownSurface = std::make_shared<Surface>(screen.width, screen.height);
    // The pointer targets the heap object held by ownSurface, so it stays valid when the state is
    // moved into the table.
    state.surface = state.ownSurface.get();
    state.visible = Region(0, 0, screen.width, screen.height);
    state.attr = DefaultAttributes();
    return InsertDC(std::move(state));
}

BOOL WINAPI DeleteDC(HDC hdc) {
    if (!ResolveDC(hdc)) return FALSE;
    return ObjectTable::instance().erase(hdc) ? TRUE : FALSE;
}

int WINAPI SaveDC(HDC hdc) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return 0;
    // Only the attributes are pushed; origin and visible area are not saved. The returned level
    // counts from 1.
    dc->saved.push_back(dc->attr);
    return static_cast<int>(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int saved) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    // With three saved levels, -1 gives 3 and -3 gives 1, while 0 and -4 give 0 and are refused
    // below.
    int level = saved < 0 ? depth + 1 + saved : saved;  // -1 is the most recent
    if (level < 1 || level > depth) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // The entry must be moved out before the resize destroys it. Restoring level 2 of 3 leaves one
    // saved level.
    dc->attr = std::move(dc->saved[static_cast<std::size_t>(level - 1)]);
    dc->saved.resize(static_cast<std::size_t>(level - 1));
    return TRUE;
}
