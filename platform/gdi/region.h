// A region of device pixels: a value type over pixman's banded regions.
#pragma once

#include <windows.h>

#include <pixman.h>

#include <cstdint>
#include <span>
#include <vector>

namespace gdisuite::gdi {

// One horizontal run of pixels: row y, columns x0 .. x1 - 1. Trivial, so
// that a buffer of spans costs nothing until it is written (Span{} is zero).
struct Span {
    int y;
    int x0;
    int x1;
};

class Region {
public:
    Region();
    explicit Region(const RECT& rect);
    Region(int left, int top, int right, int bottom);
    // Overlapping or unordered spans are fine: they are merged.
    static Region FromSpans(std::span<const Span> spans);
    static Region FromBoxes(std::span<const pixman_box32_t> boxes);

    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(const Region& other);
    Region& operator=(Region&& other) noexcept;
    ~Region();

    pixman_region32_t* get() { return &m_region; }
    const pixman_region32_t* get() const { return &m_region; }

    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int kind() const;
    bool empty() const;
    RECT bounds() const;  // all zero when empty
    std::span<const pixman_box32_t> boxes() const;
    bool contains(int x, int y) const;
    bool overlaps(const RECT& rect) const;
    bool operator==(const Region& other) const;

    void offset(int dx, int dy);
    Region intersected(const Region& other) const;
    Region united(const Region& other) const;
    Region subtracted(const Region& other) const;
    Region xored(const Region& other) const;

private:
    pixman_region32_t m_region;
};

// The result kind of a region operation, as the region calls report it.
inline int RegionKind(const Region& region) {
    return region.kind();
}

}  // namespace gdisuite::gdi
