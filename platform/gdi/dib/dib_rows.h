// Uncompressed DIB rows to and from 32-bit pixels.
#pragma once

#include <cstdint>
#include <span>

#include "gdi/dib/dib_format.h"

namespace gdisuite::gdi {

// Decodes pixels [x0, x0 + out.size()) of one stored row. The row must hold
// at least the bytes those pixels occupy.
void DecodeDibRow(const DibFormat& format, const std::uint8_t* row, int x0, std::span<std::uint32_t> out);

// Encodes one row of 32-bit pixels at the format's depth (the nearest palette
// entry for depths of 8 and less); the padding bytes are set to 0.
void EncodeDibRow(const DibFormat& format, std::span<const std::uint32_t> in, std::uint8_t* row);

// The index of the palette entry nearest to `colour` (squared RGB distance).
std::uint8_t NearestPaletteIndex(std::span<const std::uint32_t> palette, std::uint32_t colour);

}  // namespace gdisuite::gdi
