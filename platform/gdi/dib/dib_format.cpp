// Header, bit masks and colour table of a DIB, each read only after checking
// that it lies inside the bytes the caller allows.
#include "gdi/dib/dib_format.h"

#include <bit>
#include <climits>
#include <cstring>

namespace gdisuite::gdi {
namespace {

constexpr std::size_t kInfoHeaderBytes = sizeof(BITMAPINFOHEADER);  // 40
constexpr std::size_t kMasksInHeaderFrom = 52;                      // V2 headers and later carry the masks

// Copies the bytes because the position may not be aligned for a 32-bit read. The caller must have
// checked that four bytes exist at `at`.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

bool DepthFits(WORD bitCount, DWORD compression) {
    switch (compression) {
        case BI_RGB:
            return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                   bitCount == 32;
        case BI_BITFIELDS:
            return bitCount == 16 || bitCount == 32;
        case BI_RLE8:
            return bitCount == 8;
        case BI_RLE4:
            return bitCount == 4;
        default:
            return false;
    }
}

// A count of 0 or one too large means a full table: at 4 bits, biClrUsed 0 or 300 gives 16 and 5
// gives 5. Above 8 bits biClrUsed is ignored.
std::size_t TableEntries(const BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8) return 0;
    const std::size_t full = std::size_t{1} << h.biBitCount;
    return h.biClrUsed == 0 || h.biClrUsed > full ? full : h.biClrUsed;
}

std::size_t EntryBytes(UINT usage) {
    return usage == DIB_PAL_COLORS ? sizeof(WORD) : sizeof(RGBQUAD);
}

// Masks take extra space only behind a short header; from 52 bytes on they are already counted in
// biSize.
std::size_t MaskBytes(const BITMAPINFOHEADER& h) {
    return h.biCompression == BI_BITFIELDS && h.biSize < kMasksInHeaderFrom ? 3 * sizeof(DWORD) : 0;
}

std::array<DWORD, 3> DefaultMasks(int bitCount) {
    if (bitCount == 16) return {0x7C00, 0x03E0, 0x001F};
    return {0x00FF0000, 0x0000FF00, 0x000000FF};
}

}  // namespace

ChannelMask ChannelMask::From(std::uint32_t mask) {
    ChannelMask c;
    c.mask = mask;
    // A zero mask must leave here: its trailing zero count is 32, and shifting a 32-bit value by
    // that is undefined. Its zero width makes Extract and Place return 0.
    if (mask == 0) return c;
    c.shift = std::countr_zero(mask);
    // Counts only the unbroken run from the lowest set bit: 0xF800 gives shift 11 and 5 bits.
    c.bits = std::countr_one(mask >> c.shift);
    return c;
}

std::uint32_t ChannelMask::Extract(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    // A full 32-bit width needs its own constant, since shifting 1u by 32 is undefined.
    std::uint32_t v = (pixel >> shift) & ((bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1));
    if (bits >= 8) return v >> (bits - 8);
    // Repeat the high bits into the low ones so that full scale maps to 255.
    std::uint32_t out = 0;
    int filled = 0;
    // For 5 bits, the value 16 is repeated to 528 in 10 bits, and dropping 2 leaves 132; 31
    // becomes 1023 and then 255.
    while (filled < 8) {
        out = (out << bits) | v;
        filled += bits;
    }
    return out >> (filled - 8);
}

std::uint32_t ChannelMask::Place(std::uint32_t value8) const {
    if (bits == 0) return 0;
    // Narrow channels drop low bits, so 200 becomes 25 in 5 bits; wider ones are filled with zeros
    // below, so 255 becomes 1020 in 10 bits.
    std::uint32_t v = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
    return (v << shift) & mask;
}

std::size_t DibInfoBytes(const BITMAPINFOHEADER& header, UINT usage) {
    if (header.biSize < kInfoHeaderBytes || header.biSize > (1u << 16)) return 0;
    return header.biSize + MaskBytes(header) + TableEntries(header) * EntryBytes(usage);
}

std::size_t DibImageBytes(const BITMAPINFOHEADER& h) {
    // The length of encoded data does not follow from the dimensions, so the header's own figure
    // is used.
    if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) return h.biSizeImage;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT_MIN) return 0;
    // Widened to 64 bits before the sign is changed.
    const std::uint64_t rows = h.biHeight < 0 ? -static_cast<std::int64_t>(h.biHeight) : h.biHeight;
    const std::uint64_t bytes = DibStride(static_cast<std::uint64_t>(h.biWidth), h.biBitCount) * rows;
    return bytes > kMaxDibBytes ? 0 : static_cast<std::size_t>(bytes);
}

std::optional<DibFormat> ParseDibInfo(std::span<const std::uint8_t> info, UINT usage,
                                      std::span<const std::uint32_t> palColours) {
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) return std::nullopt;
    if (info.size() < kInfoHeaderBytes) return std::nullopt;
    BITMAPINFOHEADER h;
    std::memcpy(&h, info.data(), sizeof h);
    if (h.biSize < kInfoHeaderBytes || h.biSize > info.size()) return std::nullopt;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT_MIN) return std::nullopt;
    if (!DepthFits(h.biBitCount, h.biCompression)) return std::nullopt;
    const bool rle = h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4;
    // Run-length encoded pictures are stored bottom-up only, so a negative height is refused.
    if (rle && h.biHeight < 0) return std::nullopt;

    DibFormat f;
    f.width = h.biWidth;
    f.topDown = h.biHeight < 0;
    f.rows = f.topDown ? -h.biHeight : h.biHeight;
    f.bitCount = h.biBitCount;
    f.compression = h.biCompression;
    const std::uint64_t stride = DibStride(static_cast<std::uint64_t>(f.width), f.bitCount);
    // The depth is at most 32 here, so the stride stays below 2^33 and the rows below 2^31, and
    // the product fits 64 bits.
    const std::uint64_t image = stride * static_cast<std::uint64_t>(f.rows);
    if (image > kMaxDibBytes) return std::nullopt;
    f.stride = stride;
    // Five pixels at 4 bits are 20 bits, hence 3 bytes, in a stride of 4.
    f.rowBytes = (static_cast<std::size_t>(f.width) * f.bitCount + 7) / 8;
    f.imageBytes = rle ? h.biSizeImage : image;

    std::size_t at = h.biSize;
    std::array<DWORD, 3> masks = DefaultMasks(f.bitCount);
    if (h.biCompression == BI_BITFIELDS) {
        // Long headers hold the masks at offset 40; shorter ones are followed by them at biSize.
        const std::size_t from = h.biSize >= kMasksInHeaderFrom ? kInfoHeaderBytes : at;
        if (from + 3 * sizeof(DWORD) > info.size()) return std::nullopt;
        for (int i = 0; i < 3; ++i) masks[i] = ReadU32(info, from + sizeof(DWORD) * i);
        // Moves to the colour table, past the masks only if they lie outside the header.
        at += MaskBytes(h);
    }
    for (int i = 0; i < 3; ++i) f.channels[i] = ChannelMask::From(masks[i]);

    f.tableEntries = TableEntries(h);
    const std::size_t tableBytes = f.tableEntries * EntryBytes(usage);
    if (at + tableBytes > info.size()) return std::nullopt;
    if (f.bitCount <= 8) {
        // Sized for the full depth whatever the table holds, so every possible pixel value has an
        // entry; those the table lacks stay black.
        f.palette.assign(std::size_t{1} << f.bitCount, 0);
        for (std::size_t i = 0; i < f.tableEntries; ++i) {
            if (usage == DIB_PAL_COLORS) {
                WORD index;
                std::memcpy(&index, info.data() + at + 2 * i, sizeof index);
                // An index beyond the supplied colours becomes black.
                f.palette[i] = index < palColours.size() ? palColours[index] : 0;
            } else {
                // Clears the reserved byte of the RGBQUAD, leaving 0x00RRGGBB.
                f.palette[i] = ReadU32(info, at + 4 * i) & 0x00FFFFFFu;
            }
        }
    }
    if (f.bitCount == 8) {
        // Plane c holds byte c of each colour: 0x112233 at entry 5 puts 0x33 at 5, 0x22 at 261 and
        // 0x11 at 517.
        f.planes.resize(std::size_t{3} * 256);
        for (std::size_t i = 0; i < 256; ++i)
            for (std::size_t c = 0; c < 3; ++c)
                f.planes[256 * c + i] = static_cast<std::uint8_t>(f.palette[i] >> (8 * c));
    }
    f.infoBytes = at + tableBytes;
    return f;
}

std::optional<DibFormat> ParseDibInfo(const BITMAPINFO* info, UINT usage, std::span<const std::uint32_t> palColours) {
    if (!info) return std::nullopt;
    // The bound comes from the header itself, so the caller's memory must really hold that many
    // bytes.
    const std::size_t bytes = DibInfoBytes(info->bmiHeader, usage);
    if (bytes == 0) return std::nullopt;
    return ParseDibInfo({reinterpret_cast<const std::uint8_t*>(info), bytes}, usage, palColours);
}

}  // namespace gdisuite::gdi
