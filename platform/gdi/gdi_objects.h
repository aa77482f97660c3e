// The bodies of the drawing objects a handle can name: pens, brushes, fonts
// and palettes. Regions live in region.h, bitmaps in bitmap/bitmap_object.h,
// device contexts in dc.h.
#pragma once

#include <windows.h>

#include <optional>

#include "gdi/surface.h"
#include "gdi/text/font_catalog.h"

namespace gdisuite::gdi {

struct PenObject {
    UINT style = PS_SOLID;  // PS_ style with its end cap, join and type bits
    LONG width = 0;         // logical units
    COLORREF color = 0;
    bool dcColour = false;  // DC_PEN: the colour is the DC's SetDCPenColor value

    int kind() const { return static_cast<int>(style & PS_STYLE_MASK); }
};

struct BrushObject {
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
    // BS_PATTERN: a copy of the bitmap's pixels taken at creation, so the
    // bitmap may be deleted or redrawn afterwards.
    std::optional<Surface> pattern;
    bool patternMonochrome = false;  // 0 pixels take the text colour, 1 pixels the background colour
    bool dcColour = false;           // DC_BRUSH: the colour is the DC's SetDCBrushColor value
};

struct FontObject {
    LOGFONTA log{};
    // Stock fonts are raster fonts sized in device pixels: the mapping mode
    // does not scale them.
    bool deviceSized = false;
    FontChoice choice = ChooseFont(log);  // which face stands for it, found once
};

struct PaletteObject {
    WORD entries = 20;
};

}  // namespace gdisuite::gdi
