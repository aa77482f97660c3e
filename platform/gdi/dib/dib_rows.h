// Uncompressed DIB rows to and from 32-bit pixels.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "gdi/dib/dib_format.h"
#include "gdi/dib/nearest_entries.h"

namespace gdisuite::gdi {

// Decodes pixels [x0, x0 + out.size()) of one stored row. The row must hold
// at least the bytes those pixels occupy.
void DecodeDibRow(const DibFormat& format, const std::uint8_t* row, int x0, std::span<std::uint32_t> out);

// The index of the palette entry nearest to `colour` (squared RGB distance).
std::uint8_t NearestPaletteIndex(std::span<const std::uint32_t> palette, std::uint32_t colour);

// Colours already matched to a palette's nearest entry, by a hash of the
// colour: a run of one colour is matched once. Once many colours have missed,
// a large table is searched by cells of the colour cube (NearestEntries).
// Kept beside the one palette it was filled from.
class PaletteMatches {
public:
    std::uint8_t IndexOf(std::span<const std::uint32_t> palette, std::uint32_t colour) {
        colour &= 0x00FFFFFFu;
        Match& m = m_matches[(colour * 0x9E3779B1u) >> 24];
        if (m.colour != colour) m = {colour, Nearest(palette, colour)};
        return m.index;
    }

private:
    std::uint8_t Nearest(std::span<const std::uint32_t> palette, std::uint32_t colour);

    struct Match {
        std::uint32_t colour = 0xFFFFFFFFu;  // no pixel value has its top byte set
        std::uint8_t index = 0;
    };
    std::array<Match, 256> m_matches{};
    int m_misses = 0;
    std::shared_ptr<const NearestEntries> m_cells;
};

// Encodes one row of 32-bit pixels at the format's depth (the nearest palette
// entry for depths of 8 and less); the padding bytes are set to 0. `matches`
// serves every row of one picture.
void EncodeDibRow(const DibFormat& format, std::span<const std::uint32_t> in, std::uint8_t* row,
                  PaletteMatches& matches);

// Whether every stored pixel value, decoded and encoded again, gives back its
// bits: not so where colour-table entries repeat or are missing, or where the
// channel masks leave bits out or hold more than 8 bits.
bool EncodesDecodedBits(const DibFormat& format);

// A colour as the format stores one pixel: its palette index or its bits,
// in the low bytes.
std::uint32_t EncodeDibPixel(const DibFormat& format, std::uint32_t colour, PaletteMatches& matches);

// One stored pixel value (from EncodeDibPixel) set along rows of a format.
class DibPixelRun {
public:
    DibPixelRun(const DibFormat& format, std::uint32_t stored);
    // Sets pixels [x0, x0 + count) of one stored row and leaves the others as they are.
    void Fill(std::uint8_t* row, int x0, std::size_t count) const;
    // The same for the one pixel x; inline, for drawings that name pixels one by one.
    void Put(std::uint8_t* row, std::size_t x) const {
        switch (m_bitCount) {
            case 32:
                std::memcpy(row + 4 * x, &m_stored, 4);
                return;
            case 24:
                std::memcpy(row + 3 * x, &m_stored, 3);
                return;
            case 16:
                std::memcpy(row + 2 * x, &m_stored, 2);
                return;
            case 8:
                row[x] = static_cast<std::uint8_t>(m_stored);
                return;
            default: {
                // Several pixels a byte, the leftmost in its high bits.
                const auto depth = static_cast<unsigned>(m_bitCount);
                const std::size_t perByte = 8 / depth;
                const unsigned shift = 8 - depth * static_cast<unsigned>(1 + x % perByte);
                const unsigned mask = ((1u << depth) - 1) << shift;
                std::uint8_t& byte = row[x / perByte];
                byte = static_cast<std::uint8_t>((byte & ~mask) | ((m_stored << shift) & mask));
            }
        }
    }

private:
    static constexpr std::size_t kRun = 192;  // whole pixels of 2, 3 and 4 bytes alike
    int m_bitCount;
    std::uint32_t m_stored;
    std::size_t m_size;        // bytes a pixel, 0 below 8 bits
    std::uint8_t m_whole = 0;  // a byte of pixels below 8 bits
    mutable bool m_runMade = false;
    mutable std::array<std::uint8_t, kRun> m_run;
};

// Encodes `in` as pixels [x0, x0 + in.size()) of one stored row and leaves
// the row's other pixels as they are, also where they share a byte.
void EncodeDibPixels(const DibFormat& format, std::span<const std::uint32_t> in, std::uint8_t* row, int x0,
                     PaletteMatches& matches);

}  // namespace gdisuite::gdi
