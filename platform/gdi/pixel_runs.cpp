/*
 * Writes or mixes a colour over runs and boxes of 32-bit pixels, kRowLanes pixels at a time.
 * Vectors are loaded and stored through memcpy, so no pointer needs vector alignment, and pixels
 * that do not fill a vector are handled singly. ApplyPenMixToBox chooses the route: wide rows go
 * one by one through ApplyPenMix to the run functions, while narrow boxes are done in one call
 * that sets up its vectors once.
 */
#include "gdi/pixel_runs.h"

#include <cstring>

#include "gdi/row_vector.h"

namespace gdisuite::gdi {

GDISUITE_ROW_CLONES void FillPixels(std::span<std::uint32_t> dst, std::uint32_t value) {
    // Adding a scalar to a zero vector puts the value in each lane.
    const RowVector v = RowVector{} + value;
    std::uint32_t* out = dst.data();
    const std::size_t count = dst.size();
    std::size_t i = 0;
    // The first pixels are written singly up to the index LineHead picks. With 8 lanes, 21 pixels
    // and a head of 3, vectors start at 3 and 11, and the last loop writes 19 and 20.
    for (const std::size_t head = LineHead(out, count, RunKind::Stores); i < head; ++i) out[i] = value;
    for (; i + kRowLanes <= count; i += kRowLanes) std::memcpy(out + i, &v, sizeof v);
    for (; i < count; ++i) out[i] = value;
}

// `period` must hold kRowLanes values, and dst[0] takes the first of them. A shorter repeat has to
// divide kRowLanes, or it breaks at each vector boundary.
GDISUITE_ROW_CLONES void FillPeriodic(std::span<std::uint32_t> dst, const std::uint32_t* period) {
    RowVector v;
    std::memcpy(&v, period, sizeof v);
    std::uint32_t* out = dst.data();
    const std::size_t whole = dst.size() - dst.size() % kRowLanes;
    for (std::size_t i = 0; i < whole; i += kRowLanes) std::memcpy(out + i, &v, sizeof v);
    // `whole` is a multiple of kRowLanes, so the tail restarts at period[0] without a jump in the
    // pattern.
    for (std::size_t i = whole; i < dst.size(); ++i) out[i] = period[i - whole];
}

GDISUITE_ROW_CLONES void MixPixels(std::span<std::uint32_t> dst, std::uint32_t keep, std::uint32_t set) {
    const RowVector k = RowVector{} + keep;
    const RowVector s = RowVector{} + set;
    std::uint32_t* out = dst.data();
    const std::size_t count = dst.size();
    std::size_t i = 0;
    for (const std::size_t head = LineHead(out, count, RunKind::ReadsAndStores); i < head; ++i)
        out[i] = (out[i] & keep) ^ set;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        RowVector d;
        std::memcpy(&d, out + i, sizeof d);
        // With keep and set both 0xFFFFFF this inverts: 0x123456 becomes 0xEDCBA9.
        d = (d & k) ^ s;
        std::memcpy(out + i, &d, sizeof d);
    }
    for (; i < count; ++i) out[i] = (out[i] & keep) ^ set;
}

// Pixel i uses keep[i] and set[i], so both arrays need at least dst.size() entries.
GDISUITE_ROW_CLONES void MixPixelsWith(std::span<std::uint32_t> dst, const std::uint32_t* keep,
                                       const std::uint32_t* set) {
    std::uint32_t* out = dst.data();
    const std::size_t whole = dst.size() - dst.size() % kRowLanes;
    for (std::size_t i = 0; i < whole; i += kRowLanes) {
        RowVector d, k, s;
        std::memcpy(&d, out + i, sizeof d);
        std::memcpy(&k, keep + i, sizeof k);
        std::memcpy(&s, set + i, sizeof s);
        d = (d & k) ^ s;
        std::memcpy(out + i, &d, sizeof d);
    }
    for (std::size_t i = whole; i < dst.size(); ++i) out[i] = (out[i] & keep[i]) ^ set[i];
}

namespace {

GDISUITE_ROW_CLONES void MixBox(const PixelBox& box, std::uint32_t keep, std::uint32_t set) {
    const RowVector k = RowVector{} + keep;
    const RowVector s = RowVector{} + set;
    const std::size_t whole = box.width - box.width % kRowLanes;
    for (std::size_t r = 0; r < box.rows; ++r) {
        // The row number is made signed because the stride may be negative: at stride -100, row 2
        // starts 200 pixels before `first`.
        std::uint32_t* out = box.first + static_cast<std::ptrdiff_t>(r) * box.stride;
        for (std::size_t i = 0; i < whole; i += kRowLanes) {
            RowVector d;
            std::memcpy(&d, out + i, sizeof d);
            d = (d & k) ^ s;
            std::memcpy(out + i, &d, sizeof d);
        }
        for (std::size_t i = whole; i < box.width; ++i) out[i] = (out[i] & keep) ^ set;
    }
}

GDISUITE_ROW_CLONES void FillBox(const PixelBox& box, std::uint32_t value) {
    const RowVector v = RowVector{} + value;
    // For a box narrower than one vector this is 0, and the scalar loop does the whole row.
    const std::size_t whole = box.width - box.width % kRowLanes;
    for (std::size_t r = 0; r < box.rows; ++r) {
        std::uint32_t* out = box.first + static_cast<std::ptrdiff_t>(r) * box.stride;
        for (std::size_t i = 0; i < whole; i += kRowLanes) std::memcpy(out + i, &v, sizeof v);
        for (std::size_t i = whole; i < box.width; ++i) out[i] = value;
    }
}

}  // namespace

void ApplyPenMixToBox(const PixelBox& box, const PenMix& mix) {
    // Keeping all pixel bits and flipping none changes nothing, so the box is not touched.
    if (box.width == 0 || (mix.keep == kPixelMask && mix.set == 0)) return;
    // Wide rows are worth a call each; narrow ones are done together.
    if (box.width >= 4 * kRowLanes) {
        // ApplyPenMix examines the mix again for each row, a small cost against a row of at least
        // four vectors.
        for (std::size_t r = 0; r < box.rows; ++r)
            ApplyPenMix({box.first + static_cast<std::ptrdiff_t>(r) * box.stride, box.width}, mix);
        return;
    }
    if (mix.keep == 0)
        FillBox(box, mix.set);  // the destination is not read
    else
        MixBox(box, mix.keep, mix.set);
}

}  // namespace gdisuite::gdi
