/*
 * Holds a pixman region as a value type: constructors put their input in order, set operations
 * build a fresh result, and queries hand over to pixman. Spans first go through an order check,
 * which decides whether they are stacked into a few deep boxes or passed on one box a span; both
 * routes end in FromBoxes. The header must stay initialised through copies and moves, since the
 * destructor finalises it unconditionally. The const_casts are needed because the pixman calls
 * take plain pointers.
 */
#include "gdi/region.h"

#include <algorithm>

namespace gdisuite::gdi {

Region::Region() {
    pixman_region32_init(&m_region);
}

// Corners may come in either order: (10, 10, 0, 0) gives the box from 0 to 10 both ways. No width
// or no height gives the empty region, not a degenerate box.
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

namespace {

// Rows in ascending order, each row's spans ascending and apart (touching is fine):
// what the scan converters give.
bool RowOrdered(std::span<const Span> spans) {
    // Comparing neighbours is enough, and fewer than two spans count as ordered. On one row 0..3
    // followed by 3..5 passes, as x1 is exclusive; 0..3 followed by 2..5 does not.
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const Span& a = spans[i - 1];
        const Span& b = spans[i];
        if (b.y < a.y || (b.y == a.y && b.x0 < a.x1)) return false;
    }
    return true;
}

// Such spans are banded already: each row becomes a band, touching spans one
// box, and a row like the one above it deepens that band instead, so that
// pixman gets a few boxes rather than a box a span.
std::vector<pixman_box32_t> StackedBands(std::span<const Span> spans) {
    // Rows 0 and 1 that both cover 2..5 and 7..9: row 0 adds two boxes and becomes the band, row 1
    // adds two more, finds them alike, drops them again and sets y2 of the first two to 2.
    std::vector<pixman_box32_t> boxes;
    std::size_t band = 0;  // first box of the latest band
    // The inner loop advances i past the whole row, so there is no step here.
    for (std::size_t i = 0; i < spans.size();) {
        const int y = spans[i].y;
        const std::size_t rowStart = boxes.size();
        for (; i < spans.size() && spans[i].y == y; ++i) {
            const Span& s = spans[i];
            if (s.x1 <= s.x0) continue;
            // The size test confines merging to this row; without it back() could be a box of the
            // row above.
            if (boxes.size() > rowStart && boxes.back().x2 >= s.x0)
                boxes.back().x2 = std::max(boxes.back().x2, s.x1);
            else
                boxes.push_back({s.x0, y, s.x1, y + 1});
        }
        const std::size_t count = boxes.size() - rowStart;
        // A row with nothing but empty spans leaves the band as it was; the y2 test below then
        // keeps the next row from joining it across the gap.
        if (count == 0) continue;
        // The first test fails only while there is no earlier band. y2 == y requires the band to
        // end directly above this row.
        const bool alike =
            rowStart > band && rowStart - band == count && boxes[band].y2 == y &&
            std::equal(boxes.data() + band, boxes.data() + rowStart, boxes.data() + rowStart,
                       [](const pixman_box32_t& a, const pixman_box32_t& b) { return a.x1 == b.x1 && a.x2 == b.x2; });
        if (alike) {
            boxes.resize(rowStart);
            for (std::size_t b = band; b < rowStart; ++b) boxes[b].y2 = y + 1;
        } else {
            band = rowStart;
        }
    }
    return boxes;
}

}  // namespace

Region Region::FromSpans(std::span<const Span> spans) {
    if (RowOrdered(spans)) return FromBoxes(StackedBands(spans));
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(spans.size());
    for (const Span& s : spans)
        if (s.x1 > s.x0) boxes.push_back({s.x0, s.y, s.x1, s.y + 1});
    return FromBoxes(boxes);
}

Region Region::FromBoxes(std::span<const pixman_box32_t> boxes) {
    Region region;
    if (!boxes.empty()) {
        // The constructor has already initialised the header, so it is released before init_rects
        // sets it up again. An empty list skips this and keeps the empty region.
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
    // Without this reset both objects would refer to the same heap block, and both destructors
    // would free it.
    pixman_region32_init(&other.m_region);
}

Region& Region::operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(&m_region, &other.m_region);
    return *this;
}

Region& Region::operator=(Region&& other) noexcept {
    // The old contents pass to `other` and are released when that object is destroyed.
    std::swap(m_region, other.m_region);
    return *this;
}

Region::~Region() {
    pixman_region32_fini(&m_region);
}

int Region::kind() const {
    int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&m_region));
    // The count is of pixman's boxes, so an L shape, which needs two, is COMPLEXREGION.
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
    // The result points into this region's storage and holds only until the region is changed or
    // destroyed.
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
    // Partial cover counts too: one shared pixel is enough.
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
