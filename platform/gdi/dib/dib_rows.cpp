// Row codecs for the uncompressed DIB formats.
#include "gdi/dib/dib_rows.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace gdisuite::gdi {
namespace {

std::uint32_t FromChannels(const DibFormat& f, std::uint32_t v) {
    return f.channels[0].Extract(v) << 16 | f.channels[1].Extract(v) << 8 | f.channels[2].Extract(v);
}

std::uint32_t ToChannels(const DibFormat& f, std::uint32_t pixel) {
    return f.channels[0].Place((pixel >> 16) & 0xFF) | f.channels[1].Place((pixel >> 8) & 0xFF) |
           f.channels[2].Place(pixel & 0xFF);
}

bool PlainRgb32(const DibFormat& f) {
    return f.channels[0].mask == 0x00FF0000 && f.channels[1].mask == 0x0000FF00 && f.channels[2].mask == 0x000000FF;
}

template <int Bits>
void DecodeIndexed(const DibFormat& f, const std::uint8_t* row, int x0, std::span<std::uint32_t> out) {
    constexpr int perByte = 8 / Bits;
    constexpr unsigned mask = (1u << Bits) - 1;
    const std::uint32_t* palette = f.palette.data();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t x = static_cast<std::size_t>(x0) + i;
        const unsigned shift = 8 - Bits * (1 + x % perByte);
        out[i] = palette[(row[x / perByte] >> shift) & mask];
    }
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

void Decode8(const DibFormat& f, const std::uint8_t* row, int x0, std::span<std::uint32_t> out) {
    Decode8Scalar(f.palette.data(), row + x0, out.data(), out.size());
}

template <class Pixel>
Pixel ReadAt(const std::uint8_t* at) {
    Pixel v;
    std::memcpy(&v, at, sizeof v);
    return v;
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
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = FromChannels(f, ReadAt<std::uint16_t>(row + 2 * (x0 + i)));
            return;
        case 24:
            for (std::size_t i = 0; i < out.size(); ++i) {
                const std::uint8_t* p = row + 3 * (x0 + i);
                out[i] = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
            }
            return;
        case 32:
            if (PlainRgb32(f)) {
                const std::uint8_t* p = row + 4 * static_cast<std::size_t>(x0);
                std::memcpy(out.data(), p, out.size_bytes());
                for (auto& v : out) v &= 0x00FFFFFFu;
                return;
            }
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = FromChannels(f, ReadAt<std::uint32_t>(row + 4 * (x0 + i)));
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

void EncodeDibRow(const DibFormat& f, std::span<const std::uint32_t> in, std::uint8_t* row) {
    std::memset(row, 0, f.stride);
    std::span<const std::uint32_t> palette(f.palette.data(), std::min(f.palette.size(), f.tableEntries));
    std::uint32_t lastColour = 0xFFFFFFFFu;
    std::uint8_t lastIndex = 0;
    auto indexOf = [&](std::uint32_t colour) {
        colour &= 0x00FFFFFFu;
        if (colour != lastColour) {
            lastColour = colour;
            lastIndex = NearestPaletteIndex(palette, colour);
        }
        return lastIndex;
    };
    for (std::size_t x = 0; x < in.size(); ++x) {
        switch (f.bitCount) {
            case 1:
            case 4:
            case 8: {
                const int perByte = 8 / f.bitCount;
                const unsigned shift = 8 - f.bitCount * (1 + x % perByte);
                row[x / perByte] |= static_cast<std::uint8_t>(indexOf(in[x]) << shift);
                break;
            }
            case 16: {
                const auto v = static_cast<std::uint16_t>(ToChannels(f, in[x]));
                std::memcpy(row + 2 * x, &v, sizeof v);
                break;
            }
            case 24:
                row[3 * x] = in[x] & 0xFF;
                row[3 * x + 1] = (in[x] >> 8) & 0xFF;
                row[3 * x + 2] = (in[x] >> 16) & 0xFF;
                break;
            case 32: {
                const std::uint32_t v = ToChannels(f, in[x]);
                std::memcpy(row + 4 * x, &v, sizeof v);
                break;
            }
            default:
                return;
        }
    }
}

}  // namespace gdisuite::gdi
