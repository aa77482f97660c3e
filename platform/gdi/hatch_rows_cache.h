// The laid-out rows of the last hatched pattern a DC's block transfers used,
// so that a run of transfers with one brush lays them out once. They are
// kept by what they are made of (hatch, colours, brush origin, whether the
// target is monochrome), not by the brush's handle: a brush deleted and
// another made at the same handle value, or a colour or origin changed in
// between, finds rows of its own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "gdi/brush_rows.h"

namespace gdisuite::gdi {

class HatchRowsCache {
public:
    struct Key {
        int hatch = 0;
        std::uint32_t fore = 0;
        std::uint32_t back = 0;
        POINT origin{0, 0};
        bool monochrome = false;
        bool operator==(const Key& other) const;
    };

    // The rows for `key`, laid out anew when it differs from the last one.
    BrushRows& rows(const Key& key);

private:
    std::optional<Key> m_key;
    std::optional<BrushRows> m_rows;
};

}  // namespace gdisuite::gdi
