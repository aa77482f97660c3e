/*
 * Moves pixels between the 32-bit surface and the bits of DIB sections stored in another format.
 * PullDibBits decodes bits into the surface and PushDibBits encodes them back, while DibBitsFill
 * and DibBitsMix write to the bits directly and leave the surface alone. Encoding shares the
 * section's own `matches`, which lives on between calls.
 */
#include "gdi/bitmap/bitmap_object.h"

#include <algorithm>
#include <array>

namespace gdisuite::gdi {

std::uint8_t* DibSectionBits::bits(Surface& surface) {
    if (sharesSurface) return reinterpret_cast<std::uint8_t*>(surface.pixels().data());
    return reinterpret_cast<std::uint8_t*>(storage.data());
}

// A device-dependent row rounds up to 16 bits: 10 pixels at 1 bit give (10 + 15) / 16 * 2 = 2
// bytes.
LONG BitmapObject::widthBytes() const {
    if (dib) return static_cast<LONG>(dib->format.stride);
    const std::int64_t bits = static_cast<std::int64_t>(surface.width()) * bitsPixel;
    return static_cast<LONG>((bits + 15) / 16 * 2);
}

namespace {

// An area wholly outside gives an empty or inverted rectangle, so callers must test the width
// before casting it to size_t; their row loops do not run when bottom <= top.
RECT Within(const BitmapObject& bitmap, const RECT& area) {
    return {std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0), std::min<LONG>(area.right, bitmap.width()),
            std::min<LONG>(area.bottom, bitmap.height())};
}

// `y` counts from the top, and format.StoredRow turns it into the row's place in storage. Neither
// `y` nor the presence of a section is checked here.
std::uint8_t* StoredRow(BitmapObject& bitmap, int y) {
    DibSectionBits& dib = *bitmap.dib;
    return dib.bits(bitmap.surface) + static_cast<std::size_t>(dib.format.StoredRow(y)) * dib.format.stride;
}

}  // namespace

void PullDibBits(BitmapObject& bitmap, const RECT& area) {
    if (!ConvertsDibBits(bitmap)) return;
    const RECT r = Within(bitmap, area);
    if (r.right <= r.left) return;
    const auto width = static_cast<std::size_t>(r.right - r.left);
    for (int y = r.top; y < r.bottom; ++y)
        DecodeDibRow(bitmap.dib->format, StoredRow(bitmap, y), r.left, {bitmap.surface.row(y) + r.left, width});
}

void PullDibBits(BitmapObject& bitmap) {
    PullDibBits(bitmap, {0, 0, bitmap.width(), bitmap.height()});
}

void PushDibBits(BitmapObject& bitmap, const RECT& area, Unchanged unchanged) {
    if (!ConvertsDibBits(bitmap)) return;
    const RECT r = Within(bitmap, area);
    if (r.right <= r.left) return;
    DibSectionBits& dib = *bitmap.dib;
    const auto width = static_cast<std::size_t>(r.right - r.left);
    // Where decoded pixels encode back to the same bits, rewriting unchanged ones alters nothing,
    // so the comparison is skipped.
    const bool compare = unchanged == Unchanged::KeepBits && !dib.encodesBack;
    // What the bits hold, a piece of a row at a time.
    constexpr std::size_t kPiece = 256;
    std::array<std::uint32_t, kPiece> held;
    for (int y = r.top; y < r.bottom; ++y) {
        const std::uint32_t* drawn = bitmap.surface.row(y) + r.left;
        std::uint8_t* bits = StoredRow(bitmap, y);
        if (!compare) {
            EncodeDibPixels(dib.format, {drawn, width}, bits, r.left, dib.matches);
            continue;
        }
        // A row of 600 pixels goes in pieces of 256, 256 and 88.
        for (std::size_t piece = 0; piece < width; piece += kPiece) {
            const std::size_t n = std::min(kPiece, width - piece);
            const int x0 = r.left + static_cast<int>(piece);
            DecodeDibRow(dib.format, bits, x0, {held.data(), n});
            // Only the runs of pixels that changed.
            for (std::size_t i = 0; i < n;) {
                if (drawn[piece + i] == held[i]) {
                    ++i;
                    continue;
                }
                // If pixels 4 to 6 of a piece differ, i is 4 and j stops at 7, so one call encodes
                // three pixels from x0 + 4.
                std::size_t j = i + 1;
                while (j < n && drawn[piece + j] != held[j]) ++j;
                EncodeDibPixels(dib.format, {drawn + piece + i, j - i}, bits, x0 + static_cast<int>(i), dib.matches);
                i = j;
            }
        }
    }
}

// The colour is encoded once, here. The bitmap must have a section, since `dib` is dereferenced
// unchecked, and must outlive this object.
DibBitsFill::DibBitsFill(BitmapObject& bitmap, std::uint32_t pixel)
    : m_bitmap(&bitmap),
      m_height(bitmap.height()),
      m_run(bitmap.dib->format, EncodeDibPixel(bitmap.dib->format, pixel, bitmap.dib->matches)) {}

// The right and bottom edges are exclusive: Box(-2, -1, 3, 2) fills columns 0 to 2 of rows 0 and
// 1.
void DibBitsFill::Box(int x0, int y0, int x1, int y1) const {
    for (int y = std::max(y0, 0); y < std::min(y1, m_height); ++y) Segment(y, x0, x1);
}

void DibBitsFill::Segment(int y, int x0, int x1) const {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_bitmap->width());
    if (x1 > x0) m_run.Fill(StoredRow(*m_bitmap, y), x0, static_cast<std::size_t>(x1 - x0));
}

DibBitsMix::DibBitsMix(BitmapObject& bitmap, std::uint32_t keep, std::uint32_t set)
    : m_dib(&*bitmap.dib), m_bits(m_dib->bits(bitmap.surface)), m_keep(keep), m_set(set) {
    // With `keep` zero the old pixel drops out of the mix, so its one result is encoded ahead for
    // Pixel to store.
    if (keep == 0) m_fill.emplace(m_dib->format, EncodeDibPixel(m_dib->format, set, m_dib->matches));
}

void DibBitsMix::Mix(std::uint8_t* row, int x) const {
    std::uint32_t held = 0;
    DecodeDibRow(m_dib->format, row, x, {&held, 1});
    // With keep and set both 0xFFFFFF the pixel is inverted: 0xFF0000 becomes 0x00FFFF.
    const std::uint32_t mixed = (held & m_keep) ^ m_set;
    if (mixed != held) EncodeDibPixels(m_dib->format, {&mixed, 1}, row, x, m_dib->matches);
}

}  // namespace gdisuite::gdi
