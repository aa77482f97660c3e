// The nearest entry of a colour table for many colours: the colour cube is
// cut into 16 x 16 x 16 cells, and each cell keeps the few entries that can be
// nearest to some colour inside it, so that a colour is measured against
// those alone. The answer is the one NearestPaletteIndex gives: least
// squared RGB distance, the first of equally near entries.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace gdisuite::gdi {

class NearestEntries {
public:
    explicit NearestEntries(std::span<const std::uint32_t> palette);
    std::uint8_t IndexOf(std::uint32_t colour) const;

private:
    std::vector<std::uint32_t> m_palette;
    std::vector<std::uint32_t> m_first;   // per cell, where its entries start in m_entries; one more at the end
    std::vector<std::uint8_t> m_entries;  // each cell's candidates, in table order
};

}  // namespace gdisuite::gdi
