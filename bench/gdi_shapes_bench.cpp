// A 20 px wide Rectangle outline, beside memset of the bytes it covers.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"

namespace {

using gdisuite::gdi::Surface;

// The outline of Rectangle(50, 50, 550, 350) with a 20 px pen: a frame 20 px thick.
constexpr int kFramePixels = 520 * 320 - 480 * 280;

void BM_WideRectangleOutline(benchmark::State& state) {
    Surface surface(640, 400);
    HDC dc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 20, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (auto _ : state) {
        Rectangle(dc, 50, 50, 550, 350);
        benchmark::DoNotOptimize(surface.pixels().data());
    }
    state.SetBytesProcessed(state.iterations() * kFramePixels * 4);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    DeleteDC(dc);
}
BENCHMARK(BM_WideRectangleOutline);

void BM_MemsetFrameBytes(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(kFramePixels);
    for (auto _ : state) {
        std::memset(pixels.data(), 0x5A, pixels.size() * 4);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * kFramePixels * 4);
}
BENCHMARK(BM_MemsetFrameBytes);

}  // namespace

BENCHMARK_MAIN();
