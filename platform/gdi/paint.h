// Combining a coverage mask with the destination: every pixel of the mask
// inside the DC's effective clip is mixed exactly once.
#pragma once

#include <cstdint>

#include "gdi/dc.h"
#include "gdi/region.h"

namespace gdisuite::gdi {

// `mask` is in device coordinates; `pixel` is the pen colour P as a pixel value.
void PaintSolid(DcState& dc, const Region& mask, std::uint32_t pixel, int rop2);
// P comes from the brush sampler; hollow brushes paint nothing.
void PaintBrush(DcState& dc, const Region& mask, const BrushObject& brush, int rop2);

}  // namespace gdisuite::gdi
