// The image of one RT_ICON resource: a BITMAPINFOHEADER whose height counts
// both halves, the colour rows (1, 4, 8, 24 or 32 bits per pixel, bottom-up)
// and then the 1-bit AND mask.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "user/icon/icon_object.h"

namespace gdisuite::user {

std::optional<IconImage> DecodeIconImage(std::span<const std::uint8_t> bytes);

}  // namespace gdisuite::user
