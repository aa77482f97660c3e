// Row codecs for the uncompressed DIB formats.
#include "gdi/dib/dib_rows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gdisuite::gdi {
namespace {

template <class Pixel>
Pixel ReadAt(const std::uint8_t* at) {
    Pixel v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

std::uint32_t FromChannels(const DibFormat& f, std::uint32_t v) {
    return f.channels[0].Extract(v) << 16 | f.channels[1].Extract(v) << 8 | f.channels[2].Extract(v);
}

std::uint32_t ToChannels(const DibFormat& f, std::uint32_t pixel) {
    return f.channels[0].Place((pixel >> 16) & 0xFF) | f.channels[1].Place((pixel >> 8) & 0xFF) |
           f.channels[2].Place(pixel & 0xFF);
}

// Channels of 4 to 8 bits (5-5-5, 5-6-5, 4-4-4, 8-8-8 in any order): the
// rules of ChannelMask with the shifts worked out once for a whole row.
struct NarrowChannels {
    std::array<unsigned, 3> shift{}, bits{};

    static std::optional<NarrowChannels> Of(const DibFormat& f) {
        NarrowChannels n;
        for (int c = 0; c < 3; ++c) {
            const ChannelMask& m = f.channels[c];
            if (m.bits < 4 || m.bits > 8 || m.mask != ((1u << m.bits) - 1) << m.shift) return std::nullopt;
            n.shift[c] = static_cast<unsigned>(m.shift);
            n.bits[c] = static_cast<unsigned>(m.bits);
        }
        return n;
    }
    std::uint32_t Decode(std::uint32_t v) const {
        std::uint32_t out = 0;
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t x = (v >> shift[c]) & ((1u << bits[c]) - 1);
            out |= ((x << (8 - bits[c])) | (x >> (2 * bits[c] - 8))) << (16 - 8 * c);
        }
        return out;
    }
    std::uint32_t Encode(std::uint32_t pixel) const {
        std::uint32_t out = 0;
        for (int c = 0; c < 3; ++c) out |= (((pixel >> (16 - 8 * c)) & 0xFF) >> (8 - bits[c])) << shift[c];
        return out;
    }
};

// Pixels of 16 or 32 bits by their channel masks, in registers where the channels are narrow.
template <class Pixel>
void DecodeChannels(const DibFormat& f, const std::uint8_t* in, std::span<std::uint32_t> out) {
    if (const auto narrow = NarrowChannels::Of(f)) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = narrow->Decode(ReadAt<Pixel>(in + sizeof(Pixel) * i));
        return;
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = FromChannels(f, ReadAt<Pixel>(in + sizeof(Pixel) * i));
}

bool PlainRgb32(const DibFormat& f) {
    return f.channels[0].mask == 0x00FF0000 && f.channels[1].mask == 0x0000FF00 && f.channels[2].mask == 0x000000FF;
}

// Pixels [0, n) from a row whose first pixel is the high nibble of in[0],
// sixteen at a time where the processor can; the number of pixels done.
std::size_t DecodeNibblesWide(const std::uint32_t* palette, const std::uint8_t* in, std::uint32_t* out, std::size_t n);

// Pixels before the first whole byte and after the last one singly, the
// bytes between whole: each byte read once for all the pixels it holds.
template <int Bits>
void DecodeIndexed(const DibFormat& f, const std::uint8_t* row, int x0, std::span<std::uint32_t> out) {
    constexpr std::size_t perByte = 8 / Bits;
    constexpr unsigned mask = (1u << Bits) - 1;
    const std::uint32_t* palette = f.palette.data();
    auto single = [&](std::size_t x) { return palette[(row[x / perByte] >> (8 - Bits * (1 + x % perByte))) & mask]; };
    const auto first = static_cast<std::size_t>(x0);
    std::size_t i = 0;
    for (; i < out.size() && (first + i) % perByte != 0; ++i) out[i] = single(first + i);
    const std::uint8_t* in = row + (first + i) / perByte;
    if constexpr (Bits == 4) {
        const std::size_t wide = DecodeNibblesWide(palette, in, out.data() + i, out.size() - i);
        i += wide;
        in += wide / 2;
    }
    for (; i + perByte <= out.size(); i += perByte, ++in)
        for (std::size_t k = 0; k < perByte; ++k) out[i + k] = palette[(*in >> (8 - Bits * (k + 1))) & mask];
    for (; i < out.size(); ++i) out[i] = single(first + i);
}

// Eight indexes per read, each lookup independent of the others.
void Decode8Scalar(const std::uint32_t* palette, const std::uint8_t* in, std::uint32_t* out, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, in + i, sizeof v);
        out[i] = palette[v & 0xFF];
        out[i + 1] = palette[(v >> 8) & 0xFF];
        out[i + 2] = palette[(v >> 16) & 0xFF];
        out[i + 3] = palette[(v >> 24) & 0xFF];
        out[i + 4] = palette[(v >> 32) & 0xFF];
        out[i + 5] = palette[(v >> 40) & 0xFF];
        out[i + 6] = palette[(v >> 48) & 0xFF];
        out[i + 7] = palette[v >> 56];
    }
    for (; i < n; ++i) out[i] = palette[in[i]];
}

#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
// Where the processor permutes bytes across a whole AVX-512 register, 64
// pixels are looked up at once: each colour plane of the palette is four
// registers, picked by the index's low seven bits from two pairs and by its
// high bit between the pairs, then the planes are interleaved into pixels.
// The indexes are first reordered so that the in-lane interleave leaves the
// pixels in order.
constexpr std::array<std::uint8_t, 64> InterleaveOrder() {
    std::array<std::uint8_t, 64> order{};
    for (int lane = 0; lane < 4; ++lane) {
        for (int quarter = 0; quarter < 4; ++quarter)
            for (int j = 0; j < 4; ++j)
                order[16 * lane + 4 * quarter + j] = static_cast<std::uint8_t>(16 * quarter + 4 * lane + j);
    }
    return order;
}

constexpr std::array<std::uint8_t, 64> kInterleaveOrder = InterleaveOrder();

#define GDISUITE_PERMUTE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))
#define GDISUITE_PERMUTE_LAMBDA __attribute__((target("avx512f,avx512bw,avx512vbmi"), always_inline))

// One colour plane of the palette in four registers (entries 0-63, 64-127, 128-191, 192-255).
struct PalettePlane {
    __m512i quarter[4];
};

// The plane's byte for each of 64 indexes: the low seven bits pick within
// a pair of quarters, the high bit between the pairs. Written out without
// loops so that the tables stay in registers.
[[gnu::always_inline]] GDISUITE_PERMUTE_TARGET inline void LookUpPlane(const PalettePlane& plane,
                                                                       const __m512i& indexes, __mmask64 high,
                                                                       __m512i& out) {
    const __m512i low = _mm512_permutex2var_epi8(plane.quarter[0], indexes, plane.quarter[1]);
    const __m512i top = _mm512_permutex2var_epi8(plane.quarter[2], indexes, plane.quarter[3]);
    out = _mm512_mask_blend_epi8(high, low, top);
}

// 64 indexes (in their interleave order) to 64 pixels in p0..p3.
[[gnu::always_inline]] GDISUITE_PERMUTE_TARGET inline void Lookup64(const PalettePlane& blue, const PalettePlane& green,
                                                                    const PalettePlane& red, const __m512i& indexes,
                                                                    __m512i& p0, __m512i& p1, __m512i& p2,
                                                                    __m512i& p3) {
    const __mmask64 high = _mm512_movepi8_mask(indexes);
    __m512i b, g, r;
    LookUpPlane(blue, indexes, high, b);
    LookUpPlane(green, indexes, high, g);
    LookUpPlane(red, indexes, high, r);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i blueGreenLow = _mm512_unpacklo_epi8(b, g);
    const __m512i blueGreenHigh = _mm512_unpackhi_epi8(b, g);
    const __m512i redLow = _mm512_unpacklo_epi8(r, zero);
    const __m512i redHigh = _mm512_unpackhi_epi8(r, zero);
    p0 = _mm512_unpacklo_epi16(blueGreenLow, redLow);
    p1 = _mm512_unpackhi_epi16(blueGreenLow, redLow);
    p2 = _mm512_unpacklo_epi16(blueGreenHigh, redHigh);
    p3 = _mm512_unpackhi_epi16(blueGreenHigh, redHigh);
}

GDISUITE_PERMUTE_TARGET void Decode8Permute(const std::uint8_t* planes, const std::uint8_t* in, std::uint32_t* out,
                                            std::size_t n) {
    auto load = [planes](int c) GDISUITE_PERMUTE_LAMBDA {
        PalettePlane plane;
        plane.quarter[0] = _mm512_loadu_si512(planes + std::ptrdiff_t{256} * c);
        plane.quarter[1] = _mm512_loadu_si512(planes + std::ptrdiff_t{256} * c + 64);
        plane.quarter[2] = _mm512_loadu_si512(planes + std::ptrdiff_t{256} * c + 128);
        plane.quarter[3] = _mm512_loadu_si512(planes + std::ptrdiff_t{256} * c + 192);
        return plane;
    };
    const PalettePlane blue = load(0), green = load(1), red = load(2);
    const __m512i order = _mm512_loadu_si512(kInterleaveOrder.data());
    constexpr __mmask64 kAll = ~__mmask64{0};
    __m512i p0, p1, p2, p3;
    std::size_t i = 0;
    // The masked forms throughout: the plain ones trip GCC 12's uninitialised-value warning in its own header.
    for (; i + 64 <= n; i += 64) {
        const __m512i indexes = _mm512_maskz_permutexvar_epi8(kAll, order, _mm512_loadu_si512(in + i));
        Lookup64(blue, green, red, indexes, p0, p1, p2, p3);
        _mm512_storeu_si512(out + i, p0);
        _mm512_storeu_si512(out + i + 16, p1);
        _mm512_storeu_si512(out + i + 32, p2);
        _mm512_storeu_si512(out + i + 48, p3);
    }
    if (i == n) return;
    // The last, partial group loads and stores under masks.
    const std::size_t count = n - i;
    const __m512i indexes =
        _mm512_maskz_permutexvar_epi8(kAll, order, _mm512_maskz_loadu_epi8((__mmask64{1} << count) - 1, in + i));
    Lookup64(blue, green, red, indexes, p0, p1, p2, p3);
    const __m512i pixels[4] = {p0, p1, p2, p3};
    for (std::size_t q = 0; 16 * q < count; ++q) {
        const std::size_t inQuarter = std::min<std::size_t>(16, count - 16 * q);
        _mm512_mask_storeu_epi32(out + i + 16 * q, static_cast<__mmask16>((1u << inQuarter) - 1), pixels[q]);
    }
}

const bool kCanPermute = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");

// The sixteen colours of a 4-bit palette are one register: each index picks
// its pixel with one permute. Eight bytes give sixteen indexes, the high
// nibble of each byte first.
__attribute__((target("avx512f,avx512bw"))) std::size_t DecodeNibblesPermute(const std::uint32_t* palette,
                                                                             const std::uint8_t* in, std::uint32_t* out,
                                                                             std::size_t n) {
    const __m512i colours = _mm512_loadu_si512(palette);
    const __m128i lowNibble = _mm_set1_epi16(0x0F);
    constexpr __mmask16 kAll = 0xFFFF;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i / 2)));
        // Each 16-bit lane b becomes the bytes (b >> 4, b & 15), in memory order.
        const __m128i indexes =
            _mm_or_si128(_mm_srli_epi16(bytes, 4), _mm_slli_epi16(_mm_and_si128(bytes, lowNibble), 8));
        // The masked forms: the plain ones trip GCC 12's uninitialised-value warning in its own header.
        const __m512i picks = _mm512_maskz_cvtepu8_epi32(kAll, indexes);
        _mm512_storeu_si512(out + i, _mm512_maskz_permutexvar_epi32(kAll, picks, colours));
    }
    return i;
}

const bool kCanPermuteNibbles = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#endif

std::size_t DecodeNibblesWide(const std::uint32_t* palette, const std::uint8_t* in, std::uint32_t* out, std::size_t n) {
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
    if (kCanPermuteNibbles && n >= 16) return DecodeNibblesPermute(palette, in, out, n);
#endif
    static_cast<void>(palette), static_cast<void>(in), static_cast<void>(out), static_cast<void>(n);
    return 0;
}

void Decode8(const DibFormat& f, const std::uint8_t* row, int x0, std::span<std::uint32_t> out) {
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
    if (kCanPermute && f.planes.size() == std::size_t{3} * 256) {
        Decode8Permute(f.planes.data(), row + x0, out.data(), out.size());
        return;
    }
#endif
    Decode8Scalar(f.palette.data(), row + x0, out.data(), out.size());
}

}  // namespace

void DecodeDibRow(const DibFormat& f, const std::uint8_t* row, int x0, std::span<std::uint32_t> out) {
    switch (f.bitCount) {
        case 1:
            DecodeIndexed<1>(f, row, x0, out);
            return;
        case 4:
            DecodeIndexed<4>(f, row, x0, out);
            return;
        case 8:
            Decode8(f, row, x0, out);
            return;
        case 16:
            DecodeChannels<std::uint16_t>(f, row + 2 * static_cast<std::size_t>(x0), out);
            return;
        case 24: {
            // Four pixels from twelve bytes read as eight and four, the rest byte by byte.
            const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x0);
            const std::size_t n = out.size();
            std::size_t i = 0;
            for (; i + 4 <= n; i += 4, p += 12) {
                const auto low = ReadAt<std::uint64_t>(p);
                const auto high = ReadAt<std::uint32_t>(p + 8);
                out[i] = static_cast<std::uint32_t>(low) & 0x00FFFFFFu;
                out[i + 1] = static_cast<std::uint32_t>(low >> 24) & 0x00FFFFFFu;
                out[i + 2] = static_cast<std::uint32_t>(low >> 48 | std::uint64_t{high} << 16) & 0x00FFFFFFu;
                out[i + 3] = high >> 8;
            }
            for (; i < n; ++i, p += 3) out[i] = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
            return;
        }
        case 32:
            if (PlainRgb32(f)) {
                const std::uint8_t* p = row + 4 * static_cast<std::size_t>(x0);
                std::memcpy(out.data(), p, out.size_bytes());
                for (auto& v : out) v &= 0x00FFFFFFu;
                return;
            }
            DecodeChannels<std::uint32_t>(f, row + 4 * static_cast<std::size_t>(x0), out);
            return;
        default:
            return;
    }
}

std::uint8_t NearestPaletteIndex(std::span<const std::uint32_t> palette, std::uint32_t colour) {
    std::uint8_t best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < palette.size() && i < 256; ++i) {
        long distance = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            long d = static_cast<long>((palette[i] >> shift) & 0xFF) - static_cast<long>((colour >> shift) & 0xFF);
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
            if (distance == 0) break;
        }
    }
    return best;
}

namespace {

// How many pixels from `in` on show the colour of in[0].
std::size_t RunLength(const std::uint32_t* in, std::size_t n) {
    const std::uint32_t colour = in[0] & 0x00FFFFFFu;
    std::size_t i = 1;
    for (; i + 8 <= n; i += 8) {
        std::uint32_t differ = 0;
        for (std::size_t k = 0; k < 8; ++k) differ |= in[i + k] ^ colour;
        if (differ & 0x00FFFFFFu) break;
    }
    while (i < n && ((in[i] ^ colour) & 0x00FFFFFFu) == 0) ++i;
    return i;
}

template <int Bits>
void EncodeIndexed(std::span<const std::uint32_t> palette, std::span<const std::uint32_t> in, std::uint8_t* row,
                   std::size_t x0, PaletteMatches& matches) {
    constexpr std::size_t perByte = 8 / Bits;
    constexpr unsigned mask = (1u << Bits) - 1;
    for (std::size_t i = 0; i < in.size();) {
        const std::size_t run = RunLength(in.data() + i, in.size() - i);
        const unsigned index = matches.IndexOf(palette, in[i]);
        if constexpr (Bits == 8) {
            if (run < 16) {
                for (std::size_t k = 0; k < run; ++k) row[x0 + i + k] = static_cast<std::uint8_t>(index);
            } else {
                std::memset(row + x0 + i, static_cast<int>(index), run);
            }
        } else {
            for (std::size_t x = x0 + i; x < x0 + i + run; ++x) {
                const unsigned shift = 8 - Bits * (1 + x % perByte);
                std::uint8_t& byte = row[x / perByte];
                byte = static_cast<std::uint8_t>((byte & ~(mask << shift)) | (index << shift));
            }
        }
        i += run;
    }
}

// Four pixels are twelve bytes, put together in registers and stored as
// eight and four (not through memory, where the narrower stores would stall
// the wider load).
void Encode24(std::span<const std::uint32_t> in, std::uint8_t* out) {
    std::size_t i = 0;
    for (; i + 4 <= in.size(); i += 4, out += 12) {
        const std::uint64_t a = in[i] & 0x00FFFFFFu, b = in[i + 1] & 0x00FFFFFFu, c = in[i + 2] & 0x00FFFFFFu;
        const std::uint64_t low = a | b << 24 | c << 48;
        const auto high = static_cast<std::uint32_t>(c >> 16 | std::uint64_t{in[i + 3] & 0x00FFFFFFu} << 8);
        std::memcpy(out, &low, sizeof low);
        std::memcpy(out + 8, &high, sizeof high);
    }
    for (; i < in.size(); ++i, out += 3) {
        out[0] = in[i] & 0xFF;
        out[1] = (in[i] >> 8) & 0xFF;
        out[2] = (in[i] >> 16) & 0xFF;
    }
}

template <class Pixel>
void EncodeChannels(const DibFormat& f, std::span<const std::uint32_t> in, std::uint8_t* out) {
    if (const auto narrow = NarrowChannels::Of(f)) {
        for (std::size_t x = 0; x < in.size(); ++x) {
            const auto v = static_cast<Pixel>(narrow->Encode(in[x]));
            std::memcpy(out + sizeof v * x, &v, sizeof v);
        }
        return;
    }
    for (std::size_t x = 0; x < in.size(); ++x) {
        const auto v = static_cast<Pixel>(ToChannels(f, in[x]));
        std::memcpy(out + sizeof v * x, &v, sizeof v);
    }
}

}  // namespace

void EncodeDibPixels(const DibFormat& f, std::span<const std::uint32_t> in, std::uint8_t* row, int x0,
                     PaletteMatches& matches) {
    if (in.empty()) return;
    const std::span<const std::uint32_t> palette(f.palette.data(), std::min(f.palette.size(), f.tableEntries));
    const auto first = static_cast<std::size_t>(x0);
    switch (f.bitCount) {
        case 1:
            EncodeIndexed<1>(palette, in, row, first, matches);
            return;
        case 4:
            EncodeIndexed<4>(palette, in, row, first, matches);
            return;
        case 8:
            EncodeIndexed<8>(palette, in, row, first, matches);
            return;
        case 16:
            EncodeChannels<std::uint16_t>(f, in, row + 2 * first);
            return;
        case 24:
            Encode24(in, row + 3 * first);
            return;
        case 32:
            if (PlainRgb32(f)) {
                std::uint8_t* out = row + 4 * first;
                for (std::size_t x = 0; x < in.size(); ++x) {
                    const std::uint32_t v = in[x] & 0x00FFFFFFu;
                    std::memcpy(out + 4 * x, &v, sizeof v);
                }
                return;
            }
            EncodeChannels<std::uint32_t>(f, in, row + 4 * first);
            return;
        default:
            return;
    }
}

std::uint8_t PaletteMatches::Nearest(std::span<const std::uint32_t> palette, std::uint32_t colour) {
    // Making the cells costs about as much as four thousand searches of a
    // full table: they are made once that many colours have missed.
    constexpr int kMissesBeforeCells = 4096;
    if (!m_cells && palette.size() > 2 && ++m_misses > kMissesBeforeCells)
        m_cells = std::make_shared<const NearestEntries>(palette);
    return m_cells ? m_cells->IndexOf(colour) : NearestPaletteIndex(palette, colour);
}

bool EncodesDecodedBits(const DibFormat& f) {
    if (f.bitCount == 24) return true;
    if (f.bitCount <= 8) {
        const std::size_t entries = std::size_t{1} << f.bitCount;
        if (f.tableEntries < entries || f.palette.size() < entries) return false;
        std::vector<std::uint32_t> colours(f.palette.begin(), f.palette.begin() + static_cast<std::ptrdiff_t>(entries));
        std::sort(colours.begin(), colours.end());
        return std::adjacent_find(colours.begin(), colours.end()) == colours.end();
    }
    std::uint32_t covered = 0;
    for (const ChannelMask& c : f.channels) {
        if (c.bits > 8 || (covered & c.mask) != 0) return false;
        covered |= c.mask;
    }
    return covered == (f.bitCount == 16 ? 0xFFFFu : 0xFFFFFFFFu);
}

std::uint32_t EncodeDibPixel(const DibFormat& f, std::uint32_t colour, PaletteMatches& matches) {
    if (f.bitCount <= 8) {
        const std::span<const std::uint32_t> palette(f.palette.data(), std::min(f.palette.size(), f.tableEntries));
        return matches.IndexOf(palette, colour);
    }
    if (f.bitCount == 24) return colour & 0x00FFFFFFu;
    return PlainRgb32(f) && f.bitCount == 32 ? colour & 0x00FFFFFFu : ToChannels(f, colour);
}

DibPixelRun::DibPixelRun(const DibFormat& f, std::uint32_t stored)
    : m_bitCount(f.bitCount), m_stored(stored), m_size(static_cast<std::size_t>(f.bitCount) / 8) {
    if (m_bitCount < 8)
        for (int i = 0; i < 8 / m_bitCount; ++i) m_whole = static_cast<std::uint8_t>(m_whole << m_bitCount | stored);
}

namespace {

template <std::size_t Size>
void PutPixels(std::uint8_t* out, std::size_t count, std::uint32_t stored) {
    for (std::size_t i = 0; i < count; ++i) std::memcpy(out + Size * i, &stored, Size);
}

// `count` pixels of 2, 3 or 4 bytes.
void PutPixels(std::uint8_t* out, std::size_t count, std::uint32_t stored, std::size_t size) {
    if (size == 2)
        PutPixels<2>(out, count, stored);
    else if (size == 3)
        PutPixels<3>(out, count, stored);
    else
        PutPixels<4>(out, count, stored);
}

}  // namespace

void DibPixelRun::Fill(std::uint8_t* row, int x0, std::size_t count) const {
    if (count == 0) return;
    auto first = static_cast<std::size_t>(x0);
    if (m_bitCount < 8) {
        // The pixels sharing a byte with the ends one by one, whole bytes between.
        const std::size_t perByte = 8 / static_cast<std::size_t>(m_bitCount);
        const std::size_t end = first + count;
        for (; first < end && first % perByte != 0; ++first) Put(row, first);
        const std::size_t bytes = (end - first) / perByte;
        std::memset(row + first / perByte, m_whole, bytes);
        for (first += bytes * perByte; first < end; ++first) Put(row, first);
        return;
    }
    if (m_size == 1) {
        std::memset(row + first, static_cast<int>(m_stored), count);
        return;
    }
    std::uint8_t* out = row + m_size * first;
    std::size_t left = m_size * count;
    if (left >= kRun) {
        // Long rows copy a run of whole pixels, made on the first of them.
        if (!m_runMade) {
            PutPixels(m_run.data(), kRun / m_size, m_stored, m_size);
            m_runMade = true;
        }
        for (; left >= kRun; left -= kRun, out += kRun) std::memcpy(out, m_run.data(), kRun);
    }
    PutPixels(out, left / m_size, m_stored, m_size);
}

void EncodeDibRow(const DibFormat& f, std::span<const std::uint32_t> in, std::uint8_t* row, PaletteMatches& matches) {
    std::memset(row, 0, f.stride);
    EncodeDibPixels(f, in, row, 0, matches);
}

}  // namespace gdisuite::gdi
