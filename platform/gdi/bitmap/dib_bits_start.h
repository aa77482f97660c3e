// Where the bits of a DIB in memory begin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gdi/dib/dib_format.h"

namespace gdisuite::gdi {

// `bitsOffset` into `info` when it lies between the end of the colour table
// and the end of the bytes; otherwise right after the table.
std::size_t DibBitsStart(const DibFormat& format, std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset);

}  // namespace gdisuite::gdi
