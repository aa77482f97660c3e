// Combining a coverage mask with the destination: every pixel of the mask
// inside the DC's effective clip is mixed exactly once.
#pragma once

#include <cstdint>
#include <span>

#include "gdi/dc.h"
#include "gdi/mix.h"
#include "gdi/region.h"

namespace gdisuite::gdi {

// What the mode makes of the pen colour `pixel` on the target (monochrome
// targets take the nearest of black and white).
PenMix TargetPenMix(const DrawTarget& target, std::uint32_t pixel, int rop2);

// `mask` is in device coordinates; `pixel` is the pen colour P as a pixel value.
void PaintSolid(DcState& dc, const Region& mask, std::uint32_t pixel, int rop2);
// The same within `clip`: the DC's effective clip, worked out already.
void PaintSolid(DcState& dc, const Region& clip, const Region& mask, std::uint32_t pixel, int rop2);
// The same for a mask given as spans, within `clip` (the DC's effective
// clip, worked out already). Spans may overlap only where the mode ignores
// the destination (a pixel that two spans name is then written twice with
// the same value); with a clip of one rectangle they are painted straight
// away, without building a region of them.
void PaintSpans(DcState& dc, const Region& clip, std::span<const Span> spans, std::uint32_t pixel, int rop2);
// P comes from the brush sampler; hollow brushes paint nothing.
void PaintBrush(DcState& dc, const Region& mask, const BrushObject& brush, int rop2);

}  // namespace gdisuite::gdi
