#include "gdi/region.h"

#include <algorithm>

namespace gdisuite::gdi {

Region::Region() {
    pixman_region32_init(&m_region);
}

Region::Region(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) {
        pixman_region32_init(&m_region);
    } else {
        // By corners: a width of 2^32 - 1 does not fit an int.
        pixman_box32_t box{left, top, right, bottom};
        pixman_region32_init_with_extents(&m_region, &box);
    }
}

Region::Region(const RECT& rect) : Region(rect.left, rect.top, rect.right, rect.bottom) {}

Region Region::FromSpans(std::span<const Span> spans) {
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(spans.size());
    for (const Span& s : spans)
        if (s.x1 > s.x0) boxes.push_back({s.x0, s.y, s.x1, s.y + 1});
    return FromBoxes(boxes);
}

Region Region::FromBoxes(std::span<const pixman_box32_t> boxes) {
    Region region;
    if (!boxes.empty()) {
        pixman_region32_fini(&region.m_region);
        pixman_region32_init_rects(&region.m_region, boxes.data(), static_cast<int>(boxes.size()));
    }
    return region;
}

Region::Region(const Region& other) {
    pixman_region32_init(&m_region);
    pixman_region32_copy(&m_region, &other.m_region);
}

// pixman regions own at most one heap block, so a move is a swap of the headers.
Region::Region(Region&& other) noexcept : m_region(other.m_region) {
    pixman_region32_init(&other.m_region);
}

Region& Region::operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(&m_region, &other.m_region);
    return *this;
}

Region& Region::operator=(Region&& other) noexcept {
    std::swap(m_region, other.m_region);
    return *this;
}

Region::~Region() {
    pixman_region32_fini(&m_region);
}

int Region::kind() const {
    int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&m_region));
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::empty() const {
    return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&m_region));
}

RECT Region::bounds() const {
    if (empty()) return RECT{0, 0, 0, 0};
    const pixman_box32_t* e = pixman_region32_extents(const_cast<pixman_region32_t*>(&m_region));
    return RECT{e->x1, e->y1, e->x2, e->y2};
}

std::span<const pixman_box32_t> Region::boxes() const {
    int n = 0;
    const pixman_box32_t* b = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&m_region), &n);
    return {b, static_cast<std::size_t>(n)};
}

bool Region::contains(int x, int y) const {
    return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&m_region), x, y, nullptr);
}

bool Region::overlaps(const RECT& rect) const {
    RECT r = rect;
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    if (r.left == r.right || r.top == r.bottom) return false;
    pixman_box32_t box{r.left, r.top, r.right, r.bottom};
    return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&m_region), &box) != PIXMAN_REGION_OUT;
}

bool Region::operator==(const Region& other) const {
    return pixman_region32_equal(const_cast<pixman_region32_t*>(&m_region),
                                 const_cast<pixman_region32_t*>(&other.m_region));
}

void Region::offset(int dx, int dy) {
    pixman_region32_translate(&m_region, dx, dy);
}

Region Region::intersected(const Region& other) const {
    Region r;
    pixman_region32_intersect(&r.m_region, const_cast<pixman_region32_t*>(&m_region),
                              const_cast<pixman_region32_t*>(&other.m_region));
    return r;
}

Region Region::united(const Region& other) const {
    Region r;
    pixman_region32_union(&r.m_region, const_cast<pixman_region32_t*>(&m_region),
                          const_cast<pixman_region32_t*>(&other.m_region));
    return r;
}

Region Region::subtracted(const Region& other) const {
    Region r;
    pixman_region32_subtract(&r.m_region, const_cast<pixman_region32_t*>(&m_region),
                             const_cast<pixman_region32_t*>(&other.m_region));
    return r;
}

Region Region::xored(const Region& other) const {
    return subtracted(other).united(other.subtracted(*this));
}

}  // namespace gdisuite::gdi
