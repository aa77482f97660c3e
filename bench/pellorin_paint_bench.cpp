// One full paint of Pellorin's chart at the view's 500 x 332 pixels, beside a
// memset of the same surface; and the headless start-up to the first painted
// frame of the real program.
#include <benchmark/benchmark.h>

#include <afxwin.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "pellorin_view.h"

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 332;

// The view's constructor is the framework's to call; this lets the benchmark make one.
struct PellorinProbe : CPellorinView {
    void Toggle() { OnLButtonDown(0, CPoint(0, 0)); }
};

// Each paint is timed beside a memset of the same surface right after it,
// so that the figure and its reference meet the same machine: the counter
// paint_per_memset is the ratio of the two.
void PaintChart(benchmark::State& state, bool bars) {
    gdisuite::gdi::Surface surface(kWidth, kHeight);
    HDC hdc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    CDC dc;
    dc.Attach(hdc);
    PellorinProbe view;
    if (bars) {
        view.Toggle();
    }
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> painting{}, filling{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const int saved = dc.SaveDC();
        view.OnDraw(&dc);
        dc.RestoreDC(saved);
        benchmark::DoNotOptimize(surface.pixels().data());
        benchmark::ClobberMemory();
        const auto painted = Clock::now();
        std::memset(surface.pixels().data(), 0x5A, surface.pixels().size_bytes());
        benchmark::ClobberMemory();
        const auto filled = Clock::now();
        painting += painted - start;
        filling += filled - painted;
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    }
    dc.Detach();
    DeleteDC(hdc);
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
    if (filling.count() > 0) state.counters["paint_per_memset"] = painting / filling;
}

void BM_PellorinPaint(benchmark::State& state) {
    PaintChart(state, false);
}
void BM_PellorinPaintWithBars(benchmark::State& state) {
    PaintChart(state, true);
}

// The physical reference: filling the same pixels once.
void BM_MemsetSameSurface(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        std::memset(pixels.data(), 0x5A, pixels.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}

// The program started headless until it has painted and written its view.
void BM_PellorinHeadlessStartToFirstFrame(benchmark::State& state) {
    // The run's registry and picture go to a folder of its own, removed afterwards.
    std::string folder = (std::filesystem::temp_directory_path() / "pellorin-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY GDISUITE_REGISTRY='" + folder + "/registry.reg' " +
                                PELLORIN_EXECUTABLE + " --headless --screenshot '" + folder +
                                "/view.bmp' >/dev/null 2>&1";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

BENCHMARK(BM_MemsetSameSurface);
BENCHMARK(BM_PellorinPaint)->UseManualTime();
BENCHMARK(BM_PellorinPaintWithBars)->UseManualTime();
BENCHMARK(BM_PellorinHeadlessStartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
