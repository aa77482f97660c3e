// Dialog base units: template coordinates to pixels through the dialog font.
#pragma once

#include <windows.h>

namespace gdisuite::user {

struct DialogBaseUnits {
    int cx = 0;  // pixels per 4 horizontal dialog units
    int cy = 0;  // pixels per 8 vertical dialog units
};

// cx = (width of "A".."Z" "a".."z" / 26 + 1) / 2, cy = the font's cell height.
DialogBaseUnits BaseUnitsFromMetrics(int alphabetWidth, int cellHeight);

// Measures a font (nullptr: the system font) on the screen.
DialogBaseUnits MeasureBaseUnits(HFONT font);

RECT DialogUnitsToPixels(const RECT& units, DialogBaseUnits base);

// The font of DS_SETFONT: `pointSize` at 96 pixels per inch.
HFONT CreateDialogFont(int pointSize, int weight, bool italic, int charset, const char* face);

}  // namespace gdisuite::user
