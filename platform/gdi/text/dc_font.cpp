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
        double scaled = std::floor(std::fabs(double(height) * ScaleY(dc)) + 0.5);
        int magnitude = static_cast<int>(std::clamp(scaled, 1.0, 4096.0));
        height = height < 0 ? -magnitude : magnitude;
    }
    out.font = RealizedFont::Get(ChooseFont(log), height);
    return out;
}

}  // namespace gdisuite::gdi
