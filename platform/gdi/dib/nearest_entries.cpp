/*
 * Finds the palette entry nearest to a colour without scanning the whole palette. The constructor
 * splits the colour cube into cells and lists for each the entries that could be nearest to some
 * colour in it. The lists lie end to end in m_entries, with their starts in m_first, and IndexOf
 * searches just the list of the colour's cell.
 */
#include "gdi/dib/nearest_entries.h"

#include <algorithm>
#include <array>
#include <limits>

namespace gdisuite::gdi {
namespace {

constexpr int kCellBits = 4;  // a cell spans 16 values of each channel
constexpr int kCells = 256 >> kCellBits;

// Channel 0 is the highest of the three bytes: 0x112233 gives 0x11, 0x22, 0x33. The top byte is
// ignored.
int Channel(std::uint32_t colour, int c) {
    return static_cast<int>((colour >> (16 - 8 * c)) & 0xFF);
}

long Distance(std::uint32_t a, std::uint32_t b) {
    long sum = 0;
    for (int c = 0; c < 3; ++c) {
        const long d = Channel(a, c) - Channel(b, c);
        sum += d * d;
    }
    return sum;
}

}  // namespace

// Copies at most 256 entries, as the lists store each index in one byte.
NearestEntries::NearestEntries(std::span<const std::uint32_t> palette)
    : m_palette(palette.begin(),
                palette.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(palette.size(), 256))) {
    const std::size_t n = m_palette.size();
    // Per channel and cell along it, each entry's least and greatest squared
    // distance to the cell's values: a cell's distances are their sums.
    std::array<std::vector<int>, 3> nearest, farthest;
    for (int c = 0; c < 3; ++c) {
        nearest[c].resize(kCells * n);
        farthest[c].resize(kCells * n);
        for (int cell = 0; cell < kCells; ++cell) {
            const int lo = cell << kCellBits, hi = lo + (1 << kCellBits) - 1;
            for (std::size_t i = 0; i < n; ++i) {
                const int v = Channel(m_palette[i], c);
                // For v = 40 and the cell 16 to 31, in is 9 and out is 24, stored as 81 and 576. A
                // value inside the cell has in = 0.
                const int in = v < lo ? lo - v : v > hi ? v - hi : 0;
                const int out = std::max(v - lo, hi - v);
                nearest[c][cell * n + i] = in * in;
                farthest[c][cell * n + i] = out * out;
            }
        }
    }
    m_first.reserve(kCells * kCells * kCells + 1);
    std::vector<int> near(n);
    for (int r = 0; r < kCells; ++r) {
        for (int g = 0; g < kCells; ++g) {
            for (int b = 0; b < kCells; ++b) {
                const int* fr = &farthest[0][r * n];
                const int* fg = &farthest[1][g * n];
                const int* fb = &farthest[2][b * n];
                int bound = std::numeric_limits<int>::max();
                for (std::size_t i = 0; i < n; ++i) bound = std::min(bound, fr[i] + fg[i] + fb[i]);
                const int* nr = &nearest[0][r * n];
                const int* ng = &nearest[1][g * n];
                const int* nb = &nearest[2][b * n];
                for (std::size_t i = 0; i < n; ++i) near[i] = nr[i] + ng[i] + nb[i];
                // No colour of the cell is farther than `bound` from its nearest
                // entry, so the entries that can come that near are all it needs.
                m_first.push_back(static_cast<std::uint32_t>(m_entries.size()));
                for (std::size_t i = 0; i < n; ++i) {
                    // Equality must pass, so that ties and an entry that itself sets the bound
                    // stay listed.
                    if (near[i] <= bound) m_entries.push_back(static_cast<std::uint8_t>(i));
                }
            }
        }
    }
    // A closing offset, so that the last cell also finds its end at m_first[cell + 1].
    m_first.push_back(static_cast<std::uint32_t>(m_entries.size()));
}

std::uint8_t NearestEntries::IndexOf(std::uint32_t colour) const {
    // Must match the constructor's loop order: 0x204060 lies in cells 2, 4 and 6, so (2 * 16 + 4)
    // * 16 + 6 = 582.
    const int cell = ((Channel(colour, 0) >> kCellBits) * kCells + (Channel(colour, 1) >> kCellBits)) * kCells +
                     (Channel(colour, 2) >> kCellBits);
    std::uint8_t best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (std::uint32_t k = m_first[cell]; k < m_first[cell + 1]; ++k) {
        const std::uint8_t i = m_entries[k];
        const long distance = Distance(m_palette[i], colour);
        // Indices ascend within a list, so the strict comparison gives a tie to the lowest index.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace gdisuite::gdi
