// TextOutA of a 20-character string in SYSTEM_FONT, beside memset of the
// bytes of its text cell.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"

namespace {

constexpr char kText[] = "Three Regions Combin";  // 20 characters

void BM_TextOut20Characters(benchmark::State& state) {
    gdisuite::gdi::Surface surface(400, 40);
    HDC dc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    SIZE cell{};
    GetTextExtentPoint32A(dc, kText, 20, &cell);
    for (auto _ : state) {
        TextOutA(dc, 10, 10, kText, 20);
        benchmark::DoNotOptimize(surface.pixels().data());
    }
    state.SetBytesProcessed(state.iterations() * cell.cx * cell.cy * 4);
    DeleteDC(dc);
}
BENCHMARK(BM_TextOut20Characters);

void BM_MemsetTextCellBytes(benchmark::State& state) {
    // The SYSTEM_FONT cell of the string is about 150 x 16 pixels.
    std::vector<std::uint32_t> pixels(150 * 16);
    for (auto _ : state) {
        std::memset(pixels.data(), 0xFF, pixels.size() * 4);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pixels.size()) * 4);
}
BENCHMARK(BM_MemsetTextCellBytes);

}  // namespace

BENCHMARK_MAIN();
