#include "gdi/pixel_runs.h"

#include <cstring>

#include "gdi/row_vector.h"

namespace gdisuite::gdi {

GDISUITE_ROW_CLONES void FillPixels(std::span<std::uint32_t> dst, std::uint32_t value) {
    const RowVector v = RowVector{} + value;
    std::uint32_t* out = dst.data();
    const std::size_t whole = dst.size() - dst.size() % kRowLanes;
    for (std::size_t i = 0; i < whole; i += kRowLanes) std::memcpy(out + i, &v, sizeof v);
    for (std::size_t i = whole; i < dst.size(); ++i) out[i] = value;
}

GDISUITE_ROW_CLONES void MixPixels(std::span<std::uint32_t> dst, std::uint32_t keep, std::uint32_t set) {
    const RowVector k = RowVector{} + keep;
    const RowVector s = RowVector{} + set;
    std::uint32_t* out = dst.data();
    const std::size_t whole = dst.size() - dst.size() % kRowLanes;
    for (std::size_t i = 0; i < whole; i += kRowLanes) {
        RowVector d;
        std::memcpy(&d, out + i, sizeof d);
        d = (d & k) ^ s;
        std::memcpy(out + i, &d, sizeof d);
    }
    for (std::size_t i = whole; i < dst.size(); ++i) out[i] = (out[i] & keep) ^ set;
}

}  // namespace gdisuite::gdi
