/*
 * Rewrites colour table entries inside a packed DIB, leaving the pixel indices alone, so that
 * pixels sharing an entry change colour together. RecolorTable parses the header, finds the table
 * and overwrites entries with system colours; TopLeftIndex tells it which entry the first pixel
 * uses.
 */
#include "user/icon/image_color_table.h"

#include <array>
#include <cstring>
#include <optional>

#include "gdi/bitmap/dib_bits_start.h"
#include "gdi/dib/dib_format.h"
#include "gdi/dib/dib_source.h"

namespace gdisuite::user {
namespace {

// 0x00RRGGBB, as a table entry holds it.
std::uint32_t EntryOf(COLORREF color) {
    // A COLORREF has red in its low byte, a table entry blue: RGB(1, 2, 3) is 0x00030201 and
    // becomes 0x00010203.
    return (std::uint32_t{GetRValue(color)} << 16) | (std::uint32_t{GetGValue(color)} << 8) | GetBValue(color);
}

// The table index of the top-left pixel.
std::optional<std::size_t> TopLeftIndex(const gdi::DibFormat& format, std::span<const std::uint8_t> bits) {
    if (format.rle()) {
        // Runs have no fixed place: the first entry of the pixel's colour.
        const gdi::DibSource source(format, bits);
        std::uint32_t pixel = 0;
        if (!source.Row(0, 0, std::span<std::uint32_t>(&pixel, 1))) return std::nullopt;
        for (std::size_t i = 0; i < format.palette.size(); ++i) {
            if (format.palette[i] == pixel) return i;
        }
        return std::nullopt;
    }
    const std::size_t at = format.stride * static_cast<std::size_t>(format.StoredRow(0));
    if (at >= bits.size()) return std::nullopt;
    // At 4 bits per pixel a byte of 0x3A is shifted by 4 and gives index 3; at 8 bits the shift is
    // 0.
    return static_cast<std::size_t>(bits[at] >> (8 - format.bitCount));  // the first pixel is the byte's top bits
}

}  // namespace

void RecolorTable(gdi::PackedDib& dib, UINT flags) {
    if (!(flags & (LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS))) return;
    const std::span<const std::uint8_t> info(dib.bytes);
    const auto format = gdi::ParseDibInfo(info, DIB_RGB_COLORS, {});
    if (!format || format->bitCount > 8 || format->tableEntries == 0) return;
    // The table is the last part of the info bytes: with 104 of them and 16 entries of 4 bytes, it
    // starts at 40.
    const std::size_t table = format->infoBytes - format->tableEntries * sizeof(RGBQUAD);
    auto set = [&](std::size_t index, COLORREF color) {
        if (index >= format->tableEntries) return;
        const std::uint32_t entry = EntryOf(color);
        std::memcpy(dib.bytes.data() + table + index * sizeof(RGBQUAD), &entry, sizeof entry);
    };
    if (flags & LR_LOADMAP3DCOLORS) {
        static constexpr std::array<std::pair<std::uint32_t, int>, 3> kGreys = {
            {{0x00808080, COLOR_3DSHADOW}, {0x00C0C0C0, COLOR_3DFACE}, {0x00DFDFDF, COLOR_3DLIGHT}}};
        for (std::size_t i = 0; i < format->tableEntries; ++i) {
            for (const auto& [grey, element] : kGreys) {
                if (format->palette[i] == grey) set(i, GetSysColor(element));
            }
        }
    }
    if (flags & LR_LOADTRANSPARENT) {
        const auto index = TopLeftIndex(*format, info.subspan(gdi::DibBitsStart(*format, info, dib.bitsOffset)));
        // Coming after the grey mapping, this wins for the entry it touches: with both flags, a
        // top-left grey of 0x00808080 ends as COLOR_3DFACE, not COLOR_3DSHADOW.
        if (index) set(*index, GetSysColor((flags & LR_LOADMAP3DCOLORS) ? COLOR_3DFACE : COLOR_WINDOW));
    }
}

}  // namespace gdisuite::user
