// The image of one RT_ICON resource: a BITMAPINFOHEADER whose height counts
// both halves, the colour rows (1, 4, 8, 24 or 32 bits per pixel, bottom-up)
// and then the 1-bit AND mask; or a PNG image.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "user/icon/icon_object.h"

namespace gdisuite::user {

// The largest side of an icon or cursor image, as the file formats allow.
inline constexpr int kMaxIconSide = 256;

// Nothing for an image that is cut short, too large or of a kind not known.
std::optional<IconImage> DecodeIconImage(std::span<const std::uint8_t> bytes);

}  // namespace gdisuite::user
