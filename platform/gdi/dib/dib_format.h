// The layout of a device-independent bitmap, read from its header and colour
// table without ever reading past the bytes the caller states.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gdisuite::gdi {

// One colour channel of a 16- or 32-bit pixel: where it sits and how wide it is.
struct ChannelMask {
    std::uint32_t mask = 0;
    int shift = 0;  // of the lowest bit
    int bits = 0;   // contiguous width from `shift`

    static ChannelMask From(std::uint32_t mask);
    // The channel scaled to 0..255.
    std::uint32_t Extract(std::uint32_t pixel) const;
    // An 8-bit channel value placed into the mask.
    std::uint32_t Place(std::uint32_t value8) const;
};

struct DibFormat {
    int width = 0;
    int rows = 0;          // |biHeight|
    bool topDown = false;  // biHeight < 0
    int bitCount = 0;
    DWORD compression = BI_RGB;
    std::size_t stride = 0;                 // bytes per stored row, padded to 4
    std::size_t rowBytes = 0;               // bytes of one row without its padding
    std::size_t imageBytes = 0;             // what the bits occupy by the header's own rule
    std::size_t infoBytes = 0;              // header + masks + colour table
    std::array<ChannelMask, 3> channels{};  // red, green, blue for 16 and 32 bpp
    std::vector<std::uint32_t> palette;     // 0x00RRGGBB, 1 << bitCount entries for depths <= 8
    std::size_t tableEntries = 0;           // entries present in the caller's table
    // 8 bpp: the palette's blue, green and red bytes as three planes of 256,
    // for lookups by vector byte permutes.
    std::vector<std::uint8_t> planes;

    bool rle() const { return compression == BI_RLE8 || compression == BI_RLE4; }
    // The stored row that shows as row `top` counted from the top of the picture.
    int StoredRow(int top) const { return topDown ? top : rows - 1 - top; }
};

// The largest picture the engine decodes or allocates: beyond this a header is absurd.
constexpr std::uint64_t kMaxDibPixels = std::uint64_t{1} << 28;
// The part of an RLE picture that is decoded at once (five bytes a pixel).
constexpr std::uint64_t kMaxRlePixels = std::uint64_t{1} << 25;
constexpr std::uint64_t kMaxDibBytes = std::uint64_t{0xFFFFFFFF};

// Reads the header, the bit masks and the colour table from `info` (all of
// the bytes the caller allows). `palColours` maps DIB_PAL_COLORS indexes.
// Returns nothing for a header that is truncated, inconsistent or absurd.
std::optional<DibFormat> ParseDibInfo(std::span<const std::uint8_t> info, UINT usage,
                                      std::span<const std::uint32_t> palColours);

// The same when the header is trusted: the bytes it announces are the bound.
std::optional<DibFormat> ParseDibInfo(const BITMAPINFO* info, UINT usage, std::span<const std::uint32_t> palColours);

// How many bytes a header says its header, masks and colour table take (0 for a broken header).
std::size_t DibInfoBytes(const BITMAPINFOHEADER& header, UINT usage);

// How many bytes a header says its bits take (RLE: biSizeImage); 0 for a broken or absurd header.
std::size_t DibImageBytes(const BITMAPINFOHEADER& header);

// Bytes of one padded row of `width` pixels at `bitCount`.
constexpr std::uint64_t DibStride(std::uint64_t width, std::uint64_t bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

}  // namespace gdisuite::gdi
