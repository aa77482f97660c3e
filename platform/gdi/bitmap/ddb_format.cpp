/*
 * Builds the DibFormat that lets the DIB row encoder and decoder work on device-dependent rows.
 */
#include "gdi/bitmap/ddb_format.h"

#include "gdi/dib/default_palette.h"

namespace gdisuite::gdi {

std::optional<DibFormat> DdbFormat(int width, int height, int bitsPixel) {
    if (bitsPixel != 1 && bitsPixel != 4 && bitsPixel != 8 && bitsPixel != 16 && bitsPixel != 24 && bitsPixel != 32)
        return std::nullopt;
    DibFormat f;
    f.width = width;
    f.rows = height;
    f.topDown = true;
    f.bitCount = bitsPixel;
    // Three pixels at 24 bits use 9 bytes, so rowBytes is 9 while stride rounds up to 10.
    f.stride = (static_cast<std::size_t>(width) * bitsPixel + 15) / 16 * 2;
    f.rowBytes = (static_cast<std::size_t>(width) * bitsPixel + 7) / 8;
    f.imageBytes = f.stride * static_cast<std::size_t>(height);
    // Only 16 bits gets the 5-6-5 masks; the other depths share the 8-8-8 set.
    const bool sixteen = bitsPixel == 16;
    f.channels = {ChannelMask::From(sixteen ? 0xF800 : 0xFF0000), ChannelMask::From(sixteen ? 0x07E0 : 0x00FF00),
                  ChannelMask::From(sixteen ? 0x001F : 0x0000FF)};
    const auto colours = StandardColours(bitsPixel);
    f.palette.assign(colours.begin(), colours.end());
    f.tableEntries = f.palette.size();
    return f;
}

}  // namespace gdisuite::gdi
