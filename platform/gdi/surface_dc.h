// What the window manager needs of GDI: device contexts on window surfaces.
// GDI knows nothing of windows; USER hands it a surface, an origin and the
// visible part.
#pragma once

#include <windows.h>

#include "gdi/surface.h"

namespace gdisuite::gdi {

// Sets the size of the screen that GetDeviceCaps reports (HORZRES, VERTRES, HORZSIZE, VERTSIZE).
void SetScreenSize(int width, int height);

// A display DC in its default state drawing on `surface`. Device point (0,0) is
// surface pixel `origin`; drawing is limited to `visible` (surface coordinates,
// copied; NULL means the whole surface). The surface must outlive the DC.
// Released with DeleteDC.
HDC CreateSurfaceDC(Surface& surface, POINT origin, HRGN visible);

// Moves an existing surface DC (for a window that moved or a clip that changed).
BOOL SetSurfaceDCGeometry(HDC hdc, POINT origin, HRGN visible);

// The surface a DC draws on, or nullptr (stale handle, memory DC without bitmap).
// For a DIB section whose bits are not 32-bit pixels this is the engine's
// working copy, current only where calls have worked: read the bits instead.
Surface* SurfaceOfDC(HDC hdc);

// Number of live GDI objects (pens, brushes, fonts, bitmaps, regions, DCs) that
// are not stock objects; tests use it to find leaks.
int LiveObjectCount();

// Checks that the fonts GDI needs can be loaded. On failure returns FALSE and
// writes a message naming what to install into `message`.
BOOL CheckFonts(char* message, int size);

}  // namespace gdisuite::gdi
