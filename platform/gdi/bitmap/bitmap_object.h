// What a bitmap handle holds.
//
// Every bitmap draws through a 32-bit gdi::Surface. A device-dependent bitmap
// is that surface alone; `bitsPixel` is the depth it reports (1 for a
// monochrome bitmap, whose surface holds only 0x000000 and 0xFFFFFF; 32 for
// colour bitmaps compatible with the screen; other depths keep their number
// and convert at GetBitmapBits/CreateBitmap).
//
// A DIB section also owns the bits the caller sees and writes, in the DIB's
// own format. A 32-bit section with the plain masks has exactly the layout of
// a surface (a bottom-up one: a bottom-up surface, negative stride), so its
// bits ARE the surface's pixels and nothing is ever copied. Every other
// section keeps its own bits and the surface is a working copy that is
// current only where a call works: the engine takes the bits of the pixels a
// call reads in with PullDibBits just before, and writes the pixels it drew
// back with PushDibBits before the call returns. So the bits are always what
// was drawn, the caller may write them between any two calls, and GdiFlush
// finds nothing pending; each call costs the pixels it touches.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gdi/dib/dib_format.h"
#include "gdi/dib/dib_rows.h"
#include "gdi/surface.h"

namespace gdisuite::gdi {

struct DibSectionBits {
    BITMAPINFOHEADER header{};           // as created; biSizeImage filled in
    std::array<DWORD, 3> bitfields{};    // red, green, blue masks (BI_BITFIELDS or the BI_RGB defaults)
    DibFormat format;                    // the layout of the bits, with the colour table for depths <= 8
    std::size_t stride = 0;              // bytes per row, a multiple of 4 (format.stride)
    std::vector<std::uint32_t> storage;  // the bits, 4-byte aligned; empty when they are the surface's
    bool sharesSurface = false;          // 32-bit, plain masks: the bits are surface.pixels()
    PaletteMatches matches;              // nearest palette entries of the colours drawn so far
    bool encodesBack = false;            // EncodesDecodedBits(format)

    std::uint8_t* bits(Surface& surface);
    std::size_t byteSize() const { return format.stride * static_cast<std::size_t>(format.rows); }
};

// A DIB section's bits held beside the bitmap rather than inside it: its
// colour matches alone take 2 KB, and every slot of the object table is as
// large as the largest object, so that lookups of every kind would spread
// over more cache lines. Copies are deep, like the optional it stands for.
class DibSectionBox {
public:
    DibSectionBox() = default;
    DibSectionBox(const DibSectionBox& other) : m_bits(Copy(other)) {}
    DibSectionBox(DibSectionBox&&) noexcept = default;
    DibSectionBox& operator=(const DibSectionBox& other) {
        if (this != &other) m_bits = Copy(other);
        return *this;
    }
    DibSectionBox& operator=(DibSectionBox&&) noexcept = default;
    DibSectionBox& operator=(DibSectionBits bits) {
        m_bits = std::make_unique<DibSectionBits>(std::move(bits));
        return *this;
    }
    ~DibSectionBox() = default;

    explicit operator bool() const { return m_bits != nullptr; }
    DibSectionBits& operator*() { return *m_bits; }
    const DibSectionBits& operator*() const { return *m_bits; }
    DibSectionBits* operator->() { return m_bits.get(); }
    const DibSectionBits* operator->() const { return m_bits.get(); }

private:
    static std::unique_ptr<DibSectionBits> Copy(const DibSectionBox& other) {
        return other.m_bits ? std::make_unique<DibSectionBits>(*other.m_bits) : nullptr;
    }
    std::unique_ptr<DibSectionBits> m_bits;
};

struct BitmapObject {
    Surface surface;
    int bitsPixel = 32;
    DibSectionBox dib;  // set for CreateDIBSection bitmaps

    bool monochrome() const { return bitsPixel == 1 && !dib; }
    int width() const { return surface.width(); }
    int height() const { return surface.height(); }
    // Bytes per row as GetBitmapBits and BITMAP.bmWidthBytes count them (word aligned).
    LONG widthBytes() const;
};

// A colour stored into a monochrome bitmap: the nearer of black and white.
constexpr std::uint32_t NearestMonochrome(std::uint32_t pixel) {
    const unsigned sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    return sum >= 3 * 128 ? 0x00FFFFFFu : 0;
}

// Whether `bitmap` is a DIB section whose bits are not the surface's pixels.
inline bool ConvertsDibBits(const BitmapObject& bitmap) {
    return bitmap.dib && !bitmap.dib->sharesSurface;
}

// Before the engine reads or draws `area` of `bitmap`'s surface (bitmap
// pixels; the part outside the bitmap is ignored): takes in what a DIB
// section's bits hold there. No-op for other bitmaps.
void PullDibBits(BitmapObject& bitmap, const RECT& area);
void PullDibBits(BitmapObject& bitmap);  // the whole bitmap

// After the engine drew into `area`: writes the pixels there back into a DIB
// section's bits. With KeepBits (`area` was pulled) pixels that still show
// what their bits decode to keep those bits exactly, where a colour table
// repeats a colour or the masks leave bits out. No-op for other bitmaps.
enum class Unchanged { Encoded, KeepBits };
void PushDibBits(BitmapObject& bitmap, const RECT& area, Unchanged unchanged = Unchanged::Encoded);

// One colour written straight into the bits of a DIB section kept in another
// format (its surface is not drawn), a box or a row segment at a time, in
// bitmap pixels; the parts outside the bitmap are ignored.
class DibBitsFill {
public:
    DibBitsFill(BitmapObject& bitmap, std::uint32_t pixel);
    void Box(int x0, int y0, int x1, int y1) const;
    void Row(int y, int x0, int x1) const {
        if (y >= 0 && y < m_height) Segment(y, x0, x1);
    }

private:
    void Segment(int y, int x0, int x1) const;

    BitmapObject* m_bitmap;
    int m_height;
    DibPixelRun m_run;
};

// A pen's mix, D = (D & keep) ^ set, applied to single pixels straight in
// the bits of a DIB section kept in another format (its surface is not
// drawn), for drawings that name pixels one by one. A pixel the mix leaves
// at its colour keeps its exact bits, as drawing through the surface keeps
// them. Bitmap pixels; those outside the bitmap are ignored.
class DibBitsMix {
public:
    DibBitsMix(BitmapObject& bitmap, std::uint32_t keep, std::uint32_t set);
    // Inline: a line calls it once a pixel.
    void Pixel(int x, int y) const {
        const DibFormat& format = m_dib->format;
        if (x < 0 || y < 0 || x >= format.width || y >= format.rows) return;
        std::uint8_t* row = m_bits + static_cast<std::size_t>(format.StoredRow(y)) * format.stride;
        if (m_fill)
            m_fill->Put(row, static_cast<std::size_t>(x));
        else
            Mix(row, x);
    }

private:
    void Mix(std::uint8_t* row, int x) const;

    DibSectionBits* m_dib;
    std::uint8_t* m_bits;
    std::uint32_t m_keep;
    std::uint32_t m_set;
    std::optional<DibPixelRun> m_fill;  // when the mix does not read D: its one stored value
};

}  // namespace gdisuite::gdi
