// The pixels beneath a popup menu, kept while it is shown and put back
// exactly when it closes, so nothing under it needs repainting.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "gdi/surface.h"

namespace gdisuite::user {

class SaveUnder {
public:
    // Copies the part of `area` that lies on the surface.
    SaveUnder(gdi::Surface& surface, const RECT& area);
    ~SaveUnder();
    SaveUnder(const SaveUnder&) = delete;
    SaveUnder& operator=(const SaveUnder&) = delete;

    // Writes the kept pixels back (once; the destructor does it otherwise).
    void Restore();
    const RECT& area() const { return m_area; }

private:
    gdi::Surface* m_surface;
    RECT m_area{};
    int m_width = 0;
    std::vector<std::uint32_t> m_pixels;
    bool m_restored = false;
};

}  // namespace gdisuite::user
