// The font a DC draws with, realized at its device size.
#pragma once

#include "gdi/dc.h"
#include "gdi/text/realized_font.h"

namespace gdisuite::gdi {

struct DcFont {
    const FontObject* object = nullptr;
    RealizedFont* font = nullptr;
};

// Stock fonts are sized in device pixels; other fonts' heights are logical
// units scaled by the mapping mode. `font` is nullptr when the face is missing.
DcFont RealizeDcFont(DcState& dc);

}  // namespace gdisuite::gdi
