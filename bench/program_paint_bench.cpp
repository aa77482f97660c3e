// One full paint of each program's view at its client size, beside a memset
// of the same surface timed in the same iterations (the counter per_memset);
// and the headless start-up of a real program to its first painted frame.
#include <benchmark/benchmark.h>

#include <afxwin.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brunvik_view.h"
#include "dorvane_view.h"
#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "ostrelan_view.h"
#include "pellorin_view.h"
#include "quombit_view.h"
#include "side_by_side.h"
#include "skelmir_view.h"
#include "vastrel_view.h"
#include "wendlow_view.h"

namespace {

// The views' constructors and handlers are the framework's to call; these
// make them and move them to the states the figures name.
struct PellorinProbe : CPellorinView {
    void Click() { OnLButtonDown(0, CPoint(0, 0)); }
};
struct VastrelProbe : CVastrelView {};
struct QuombitProbe : CQuombitView {
    // The view reads backgrnd.bmp from the working folder when it is created.
    QuombitProbe() {
        CREATESTRUCT create{};
        OnCreate(&create);
    }
    ~QuombitProbe() override { OnDestroy(); }
};
struct DorvaneProbe : CDorvaneView {
    void Click() { OnLButtonDown(0, CPoint(0, 0)); }
};
struct SkelmirProbe : CSkelmirView {};
struct BrunvikProbe : CBrunvikView {};
struct OstrelanProbe : COstrelanView {
    void Click() { OnLButtonDown(0, CPoint(0, 0)); }
};
struct WendlowProbe : CWendlowView {
    void Size(int cx, int cy) { OnSize(SIZE_RESTORED, cx, cy); }
};

// A view made by its probe, which alone may destroy it.
struct MadeView {
    std::shared_ptr<void> owner;
    CView* view = nullptr;
};

// A program's view in one state, at the view client size of its frame.
struct Scene {
    const char* name;
    int width;
    int height;
    std::function<MadeView()> make;
};

template <class Probe>
std::function<MadeView()> Make(std::function<void(Probe&)> prepare = {}) {
    return [prepare] {
        auto view = std::make_shared<Probe>();
        if (prepare) prepare(*view);
        return MadeView{view, view.get()};
    };
}

const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes{
        {"Pellorin", 500, 332, Make<PellorinProbe>()},
        {"PellorinWithBars", 500, 332, Make<PellorinProbe>([](PellorinProbe& v) { v.Click(); })},
        {"Vastrel", 756, 526, Make<VastrelProbe>()},
        {"Quombit", 500, 300, Make<QuombitProbe>()},
        {"Dorvane", 500, 300, Make<DorvaneProbe>()},
        {"DorvaneWithHatch", 500, 300, Make<DorvaneProbe>([](DorvaneProbe& v) { v.Click(); })},
        {"Skelmir", 518, 400, Make<SkelmirProbe>()},
        {"Brunvik", 756, 526, Make<BrunvikProbe>()},
        {"Ostrelan", 756, 526, Make<OstrelanProbe>()},
        {"OstrelanFilled", 756, 526, Make<OstrelanProbe>([](OstrelanProbe& v) { v.Click(); })},
        {"Wendlow", 756, 526, Make<WendlowProbe>([](WendlowProbe& v) { v.Size(756, 526); })},
    };
    return scenes;
}

// Each paint starts from the paint context's default state, as the view's
// paint does, and the same surface is filled once right after it.
void PaintView(benchmark::State& state, const Scene& scene) {
    gdisuite::gdi::Surface surface(scene.width, scene.height);
    HDC hdc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    CDC dc;
    dc.Attach(hdc);
    MadeView made = scene.make();
    CView* view = made.view;
    bench::SideBySide(state,
                      [&] {
                          const int saved = dc.SaveDC();
                          view->OnDraw(&dc);
                          dc.RestoreDC(saved);
                      },
                      {{"memset", [&] { std::memset(surface.pixels().data(), 0x5A, surface.pixels().size_bytes()); }}});
    made = {};
    dc.Detach();
    DeleteDC(hdc);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(surface.pixels().size_bytes()));
}

// The program started headless until it has painted and written its view.
void BM_PellorinHeadlessStartToFirstFrame(benchmark::State& state) {
    char folder[] = "/tmp/program-paint-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string dir = folder;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY GDISUITE_REGISTRY=" + dir + "/settings.reg " +
                                PELLORIN_EXECUTABLE + " --headless --screenshot " + dir + "/view.bmp >/dev/null 2>&1";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    // Quombit's view finds its picture in the working folder, as the program does.
    if (chdir(std::filesystem::path(QUOMBIT_PICTURE).parent_path().c_str()) != 0) return 1;
    for (const Scene& scene : Scenes()) {
        const std::string name = std::string("BM_Paint/") + scene.name;
        benchmark::RegisterBenchmark(name.c_str(), [&scene](benchmark::State& state) {
            PaintView(state, scene);
        })->UseManualTime();
    }
    benchmark::RegisterBenchmark("BM_PellorinHeadlessStartToFirstFrame", BM_PellorinHeadlessStartToFirstFrame)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
