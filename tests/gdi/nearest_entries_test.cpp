// The colour cube's cells find the entry a search of the whole colour table
// finds: least squared distance, the first of equally near entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi/dib/default_palette.h"
#include "gdi/dib/dib_rows.h"
#include "gdi/dib/nearest_entries.h"

namespace gdisuite::gdi {
namespace {

std::vector<std::uint32_t> Scattered(int entries, std::uint32_t seed) {
    std::vector<std::uint32_t> table;
    for (int i = 0; i < entries; ++i) {
        seed = seed * 1103515245u + 12345u;
        table.push_back((seed >> 8) & 0x00FFFFFFu);
    }
    return table;
}

TEST(NearestEntries, AgreeWithASearchOfTheWholeTable) {
    const auto cube = EightBitColours();
    const std::vector<std::uint32_t> once = Scattered(20, 7);
    std::vector<std::uint32_t> repeated = once;
    repeated.insert(repeated.end(), once.begin(), once.end());  // every colour twice
    const std::vector<std::vector<std::uint32_t>> tables = {
        {cube.begin(), cube.end()},
        Scattered(256, 1),
        {kSixteenColours.begin(), kSixteenColours.end()},
        repeated,
        {0x000000, 0x808080, 0x818181},  // near-equal entries
        {0x102030},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.size());
        const NearestEntries cells(table);
        std::vector<std::uint32_t> colours = table;
        for (std::uint32_t c = 0; c < (1u << 24); c += 4099) colours.push_back(c);
        colours.push_back(0xFFFFFF);
        // Halfway between two entries: a tie, which the first entry wins.
        for (std::size_t i = 1; i < table.size(); ++i) {
            const std::uint32_t a = table[i - 1], b = table[i];
            std::uint32_t mid = 0;
            for (int s = 0; s <= 16; s += 8) mid |= ((((a >> s) & 0xFF) + ((b >> s) & 0xFF)) / 2) << s;
            colours.push_back(mid);
        }
        for (std::uint32_t c : colours) ASSERT_EQ(cells.IndexOf(c), NearestPaletteIndex(table, c)) << std::hex << c;
    }
}

}  // namespace
}  // namespace gdisuite::gdi
