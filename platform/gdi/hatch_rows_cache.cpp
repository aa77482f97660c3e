/*
 * Hands out one set of laid-out hatch rows at a time and rebuilds it when the key changes.
 */
#include "gdi/hatch_rows_cache.h"

#include "gdi/bitmap/bitmap_object.h"
#include "gdi/hatch_patterns.h"

namespace gdisuite::gdi {

bool HatchRowsCache::Key::operator==(const Key& other) const {
    return hatch == other.hatch && fore == other.fore && back == other.back && origin.x == other.origin.x &&
           origin.y == other.origin.y && monochrome == other.monochrome;
}

BrushRows& HatchRowsCache::rows(const Key& key) {
    if (m_rows && m_key == key) return *m_rows;
    // A rebuild destroys the old rows, so a reference returned earlier must not be used after a
    // call with another key.
    m_rows.reset();
    m_key = key;
    return m_rows.emplace(8, 8, key.origin, [key](int v, std::span<std::uint32_t> out) {
        HatchRow(key.hatch, v, key.fore, key.back, out);
        if (key.monochrome)
            for (std::uint32_t& p : out) p = NearestMonochrome(p);
    });
}

}  // namespace gdisuite::gdi
