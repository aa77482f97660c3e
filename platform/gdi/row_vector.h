// The vector type of the row kernels and the attribute that builds a row loop
// for AVX-512, AVX2 and the baseline, chosen when the program loads. Vectors
// are only ever passed by reference, so no function's calling convention
// depends on which of those builds runs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gdisuite::gdi {

constexpr std::size_t kRowLanes = 16;
using RowVector = std::uint32_t __attribute__((vector_size(kRowLanes * sizeof(std::uint32_t))));

// How many pixels a run of `count` from `first` does one by one before its
// vectors, so that they store whole cache lines: a store that straddles two
// lines costs about two (a full-surface fill is a quarter faster aligned).
// Short runs are not worth the pixels done singly; runs that read the
// destination as well pay more for them, so they start on a line only
// from a longer length.
enum class RunKind { Stores, ReadsAndStores };
inline std::size_t LineHead(const std::uint32_t* first, std::size_t count, RunKind kind) {
    if (count < (kind == RunKind::Stores ? 4 : 8) * kRowLanes) return 0;
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(first) % sizeof(RowVector);
    return (sizeof(RowVector) - offset) % sizeof(RowVector) / sizeof(std::uint32_t);
}

}  // namespace gdisuite::gdi

// (GCC only: Clang cannot yet clone function templates.)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define GDISUITE_ROW_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define GDISUITE_ROW_CLONES
#endif
