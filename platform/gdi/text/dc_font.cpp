/*
 * Turns the font selected in a DC, or the stock system font when that handle finds nothing, into a
 * realized font by scaling its LOGFONT height and width to device pixels.
 */
#include "gdi/text/dc_font.h"

#include <algorithm>
#include <cmath>

#include "gdi/object_table.h"

namespace gdisuite::gdi {

DcFont RealizeDcFont(DcState& dc) {
    DcFont out;
    out.object = Lookup<FontObject>(dc.attr.font);
    if (!out.object) out.object = Lookup<FontObject>(ObjectTable::instance().stock(SYSTEM_FONT));
    if (!out.object) return out;
    const LOGFONTA& log = out.object->log;
    int height = log.lfHeight;
    if (!out.object->deviceSized && height != 0) {
        // The sign of lfHeight is kept while its magnitude is rounded: -13 at scale 1.5 gives
        // 19.5, so -20.
        double scaled = std::floor(std::fabs(double(height) * ScaleY(dc)) + 0.5);
        int magnitude = static_cast<int>(std::clamp(scaled, 1.0, 4096.0));
        height = height < 0 ? -magnitude : magnitude;
    }
    int width = 0;
    if (log.lfWidth != 0) {
        double scale = out.object->deviceSized ? 1.0 : std::fabs(ScaleX(dc));
        width = static_cast<int>(std::clamp(std::floor(std::fabs(double(log.lfWidth)) * scale + 0.5), 1.0, 4096.0));
    }
    out.font = RealizedFont::Get(out.object->choice, height, width);
    return out;
}

}  // namespace gdisuite::gdi
