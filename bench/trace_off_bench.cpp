// What the call trace costs while it is off: a call through its wrapper
// (every program's calls go through one) beside the same call made to the
// function itself, and beside a memset of the pixel's four bytes.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstring>

#include "gdi/surface_dc.h"

// The function itself, as the linker names it behind its trace wrapper.
extern "C" COLORREF WINAPI __real_SetPixel(HDC hdc, int x, int y, COLORREF colour);

namespace {

struct Scene {
    gdisuite::gdi::Surface screen{64, 64, 0};
    HDC dc = gdisuite::gdi::CreateSurfaceDC(screen, {0, 0}, nullptr);
    ~Scene() { DeleteDC(dc); }
};

void SetPixelThroughTheWrapper(benchmark::State& state) {
    Scene scene;
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SetPixel(scene.dc, x++ & 63, 7, RGB(1, 2, 3)));
    }
}

void SetPixelDirect(benchmark::State& state) {
    Scene scene;
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(__real_SetPixel(scene.dc, x++ & 63, 7, RGB(1, 2, 3)));
    }
}

void MemsetOfThePixelReference(benchmark::State& state) {
    std::uint32_t pixels[64] = {};
    int x = 0;
    for (auto _ : state) {
        std::memset(&pixels[x++ & 63], 0x21, sizeof pixels[0]);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(SetPixelThroughTheWrapper);
BENCHMARK(SetPixelDirect);
BENCHMARK(MemsetOfThePixelReference);
BENCHMARK_MAIN();
