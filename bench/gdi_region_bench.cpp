// Brunvik's three shapes built and combined, beside memcpy of the bytes of
// the area they span.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const POINT kPolygon[] = {{120, 20}, {420, 150}, {420, 180}, {130, 230}, {20, 20}};
constexpr int kAreaPixels = 530 * 280;  // the union's bounding box: 20..550 x 20..300

void BM_CombineBrunvikShapes(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        HRGN rect = CreateRectRgn(40, 40, 300, 300);
        HRGN ellipse = CreateEllipticRgn(160, 160, 550, 300);
        HRGN polygon = CreatePolygonRgn(kPolygon, 5, WINDING);
        CombineRgn(rect, rect, ellipse, mode);
        benchmark::DoNotOptimize(CombineRgn(rect, rect, polygon, mode));
        DeleteObject(polygon);
        DeleteObject(ellipse);
        DeleteObject(rect);
    }
    state.SetBytesProcessed(state.iterations() * kAreaPixels * 4);
}
BENCHMARK(BM_CombineBrunvikShapes)->Arg(RGN_AND)->Arg(RGN_OR)->Arg(RGN_XOR)->Arg(RGN_DIFF);

void BM_MemcpyAreaBytes(benchmark::State& state) {
    std::vector<std::uint32_t> from(kAreaPixels, 1), to(kAreaPixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * 4);
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(state.iterations() * kAreaPixels * 4);
}
BENCHMARK(BM_MemcpyAreaBytes);

}  // namespace

BENCHMARK_MAIN();
