// A transfer's destination taken from a device context: its surface, its
// effective clip in surface pixels and its brush as the pattern P.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "gdi/blit/transfer.h"
#include "gdi/brush_rows.h"
#include "gdi/dc.h"

namespace gdisuite::gdi {

class DcTransferTarget {
public:
    // Its pattern is the DC's brush when `rop` uses one.
    DcTransferTarget(DcState& dc, std::uint8_t rop);

    // False when the DC has nothing to draw on.
    bool valid() const { return m_target.surface != nullptr; }
    // False when the code needs a pattern and the DC's brush is hollow.
    bool patternUsable(std::uint8_t rop) const;
    bool monochrome() const { return m_draw.monochrome(); }
    const TransferTarget& target() const { return m_target; }

    // Transfer() onto this target: on a DIB section kept in another format,
    // with its bits taken in and written back where `dst` meets the clip.
    void transfer(const BlitRect& dst, const TransferSource& source, std::uint8_t rop);

    // A logical rectangle by corner and extents, as surface pixels.
    BlitRect ToSurface(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) const;

private:
    DcState& m_dc;
    DrawTarget m_draw;
    // The clip's boxes: the usual single box kept in place, without an
    // allocation a call; more go to the vector.
    RECT m_clipBox{};
    std::vector<RECT> m_clip;
    std::optional<BrushSampler> m_brush;
    std::optional<BrushRows> m_rows;  // P of a patterned brush, row by row
    TransferTarget m_target;
};

// The pixels a rectangle with signed extents covers.
inline DeviceRect Bounds(const BlitRect& r) {
    return {std::min(r.x, r.x + r.width), std::min(r.y, r.y + r.height), std::max(r.x, r.x + r.width),
            std::max(r.y, r.y + r.height)};
}

// A logical rectangle of `dc` by corner and extents, as pixels of the surface it draws on.
inline BlitRect LogicalToSurface(const DcState& dc, std::int64_t x, std::int64_t y, std::int64_t width,
                                 std::int64_t height) {
    const DevicePoint a = LogicalToDevice(dc, x, y);
    const DevicePoint b = LogicalToDevice(dc, x + width, y + height);
    return {a.x + dc.origin.x, a.y + dc.origin.y, b.x - a.x, b.y - a.y};
}

}  // namespace gdisuite::gdi
