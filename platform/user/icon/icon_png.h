// Icon and cursor images stored as PNG (the form large icons take), read
// with libpng into colour, alpha and the mask that follows the alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "user/icon/icon_object.h"

namespace gdisuite::user {

// The bytes start with the PNG signature.
bool IsPngImage(std::span<const std::uint8_t> bytes);

// Nothing for a PNG that is broken, cut short or larger than an icon may be.
std::optional<IconImage> DecodePngIconImage(std::span<const std::uint8_t> bytes);

}  // namespace gdisuite::user
