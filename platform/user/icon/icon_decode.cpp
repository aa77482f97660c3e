/*
 * Decodes the bytes of one icon image into an IconImage with top-down colour and mask arrays. PNG
 * data is handed to its own decoder; a DIB is read in file order, as header, palette, colour rows
 * and mask rows, so the reads cannot be rearranged. Sizes are checked before they are used to
 * compute how much to read. For 32-bit images a last pass may replace the mask with one derived
 * from alpha.
 */
#include "user/icon/icon_decode.h"

#include <utility>

#include "kernel/resources/byte_reader.h"
#include "user/icon/icon_png.h"

namespace gdisuite::user {
namespace {

// DIB rows are padded to 4 bytes: 33 pixels at 1 bit need (33 + 31) / 32 = 2 units, or 8 bytes.
std::size_t RowBytes(int width, int bits) {
    return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
}

std::uint32_t PaletteColor(std::span<const std::uint8_t> palette, unsigned index) {
    std::size_t at = static_cast<std::size_t>(index) * 4;
    // The palette may hold fewer colours than the pixel bits can index; an index past its end
    // gives black instead of a read outside the span.
    if (at + 3 > palette.size()) {
        return 0;
    }
    return (std::uint32_t{palette[at + 2]} << 16) | (std::uint32_t{palette[at + 1]} << 8) | palette[at];
}

std::uint32_t PixelOf(std::span<const std::uint8_t> row, int x, int bits, std::span<const std::uint8_t> palette,
                      std::uint8_t& alpha) {
    alpha = 0;
    switch (bits) {
        case 1:
            return PaletteColor(palette, (row[x / 8] >> (7 - x % 8)) & 1);
        case 4:
            // The left pixel of a pair is in the high four bits: x = 4 and x = 5 share byte 2,
            // with x = 5 in the low half.
            return PaletteColor(palette, (row[x / 2] >> ((x % 2) ? 0 : 4)) & 0xF);
        case 8:
            return PaletteColor(palette, row[x]);
        case 24: {
            const std::uint8_t* p = &row[static_cast<std::size_t>(x) * 3];
            return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
        // Reached for 32 bits alone, since DecodeIconImage turns down other depths not listed
        // here.
        default: {
            const std::uint8_t* p = &row[static_cast<std::size_t>(x) * 4];
            alpha = p[3];
            return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
    }
}

// A 32-bit image that carries alpha decides its own transparency: the
// mask follows the alpha (for the mask-only uses: GetIconInfo, DI_MASK) and
// drawing blends with it. All-zero alpha is an old image that has none.
void ApplyAlpha(IconImage& image, std::vector<std::uint8_t> alpha) {
    bool any = false;
    for (std::uint8_t a : alpha) {
        any = any || a != 0;
    }
    if (!any) {
        return;
    }
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        // Half opacity is the border: alpha 127 is masked out, 128 is shown.
        image.mask[i] = alpha[i] < 128 ? 1 : 0;
    }
    image.alpha = std::move(alpha);
}

}  // namespace

std::optional<IconImage> DecodeIconImage(std::span<const std::uint8_t> bytes) {
    if (IsPngImage(bytes)) {
        return DecodePngIconImage(bytes);
    }
    kernel::ByteReader in(bytes);
    std::uint32_t headerSize = in.u32();
    auto width = static_cast<std::int32_t>(in.u32());
    auto doubledHeight = static_cast<std::int32_t>(in.u32());
    in.u16();  // planes
    int bits = in.u16();
    std::uint32_t compression = in.u32();
    in.u32();  // image size
    in.u32();
    in.u32();  // resolution
    std::uint32_t colorsUsed = in.u32();
    // These limits must hold before the arithmetic below: a header size under 40 would make the
    // unsigned subtraction wrap, and the side limits keep the row products small.
    if (!in.ok() || headerSize < 40 || compression != 0 || width <= 0 || width > kMaxIconSide || doubledHeight < 2 ||
        doubledHeight > 2 * kMaxIconSide || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        return std::nullopt;
    }
    int height = doubledHeight / 2;
    // The reads so far took 36 bytes, so a plain 40-byte header leaves 4 to skip.
    in.bytes(headerSize - 40 + 4);  // the rest of a longer header; the last header field
    // Zero colours used means a full palette: 16 entries, or 64 bytes, at 4 bits per pixel.
    std::size_t paletteCount = bits <= 8 ? (colorsUsed ? colorsUsed : (std::size_t{1} << bits)) : 0;
    if (paletteCount > 256) {
        return std::nullopt;
    }
    std::span<const std::uint8_t> palette = in.bytes(paletteCount * 4);
    std::span<const std::uint8_t> xorRows = in.bytes(RowBytes(width, bits) * height);
    std::span<const std::uint8_t> andRows = in.bytes(RowBytes(width, 1) * height);
    if (!in.ok()) {
        return std::nullopt;
    }
    IconImage image;
    image.width = width;
    image.height = height;
    image.color.resize(static_cast<std::size_t>(width) * height);
    image.mask.resize(static_cast<std::size_t>(width) * height);
    std::vector<std::uint8_t> alpha(image.color.size());
    for (int y = 0; y < height; ++y) {
        // The first output row comes from the last stored one: with a height of 32, y = 0 reads
        // row 31.
        int sourceRow = height - 1 - y;  // bottom-up
        auto row = xorRows.subspan(RowBytes(width, bits) * sourceRow, RowBytes(width, bits));
        auto maskRow = andRows.subspan(RowBytes(width, 1) * sourceRow, RowBytes(width, 1));
        for (int x = 0; x < width; ++x) {
            std::size_t at = static_cast<std::size_t>(y) * width + x;
            image.color[at] = PixelOf(row, x, bits, palette, alpha[at]);
            image.mask[at] = (maskRow[x / 8] >> (7 - x % 8)) & 1;
        }
    }
    // Must follow the loop, because it overwrites the mask read from the file.
    if (bits == 32) {
        ApplyAlpha(image, std::move(alpha));
    }
    return image;
}

}  // namespace gdisuite::user
