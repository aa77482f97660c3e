// A GDI region owned by the window manager: RAII over HRGN.
#pragma once

#include <windows.h>

#include <utility>

namespace gdisuite::user {

// Each object owns one GDI region handle and can be moved but not copied. The handle becomes null
// after a move or release(), and the destructor skips it then. The in-place operations pass m_rgn
// to GDI as source and target, so call them on an object that still holds a region.
class Region {
public:
    Region() : m_rgn(CreateRectRgn(0, 0, 0, 0)) {}
    explicit Region(const RECT& r) : m_rgn(CreateRectRgn(r.left, r.top, r.right, r.bottom)) {}
    // Takes a copy of another region handle (null gives an empty region).
    static Region CopyOf(HRGN other) {
        Region r;
        if (other) {
            // CombineRgn needs a target that already exists, which is why r starts as an empty
            // region and is then overwritten.
            CombineRgn(r.m_rgn, other, nullptr, RGN_COPY);
        }
        return r;
    }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    Region(Region&& other) noexcept : m_rgn(std::exchange(other.m_rgn, nullptr)) {}
    // Swapping hands the old handle to other, whose destructor deletes it.
    Region& operator=(Region&& other) noexcept {
        std::swap(m_rgn, other.m_rgn);
        return *this;
    }
    ~Region() {
        if (m_rgn) {
            DeleteObject(m_rgn);
        }
    }

    HRGN get() const { return m_rgn; }
    // Gives the handle away (the caller deletes it).
    HRGN release() { return std::exchange(m_rgn, nullptr); }

    void Intersect(HRGN other) { CombineRgn(m_rgn, m_rgn, other, RGN_AND); }
    void Intersect(const RECT& r) { Combine(r, RGN_AND); }
    void Add(HRGN other) { CombineRgn(m_rgn, m_rgn, other, RGN_OR); }
    void Add(const RECT& r) { Combine(r, RGN_OR); }
    void Subtract(HRGN other) { CombineRgn(m_rgn, m_rgn, other, RGN_DIFF); }
    void Subtract(const RECT& r) { Combine(r, RGN_DIFF); }
    void Offset(int dx, int dy) { OffsetRgn(m_rgn, dx, dy); }
    RECT Box() const {
        RECT r{};
        GetRgnBox(m_rgn, &r);
        return r;
    }
    // Judges by the bounding box. Box() starts from a zeroed rect, so a handle GDI rejects also
    // counts as empty.
    bool Empty() const {
        RECT r = Box();
        return r.right <= r.left || r.bottom <= r.top;
    }

private:
    void Combine(const RECT& r, int mode) {
        // GDI combines regions, not rects, so a temporary one is made and deleted here.
        HRGN other = CreateRectRgn(r.left, r.top, r.right, r.bottom);
        CombineRgn(m_rgn, m_rgn, other, mode);
        DeleteObject(other);
    }

    HRGN m_rgn;
};

}  // namespace gdisuite::user
