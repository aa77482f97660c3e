// Brunvik's three shapes built and combined, beside pixman combining the
// same regions with its own operations in the same iterations: the region
// calls add shape scanning, handles and the GDI modes on top of pixman.
#include <windows.h>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <utility>
#include <vector>

#include "gdi/raster/ellipse_scan.h"
#include "gdi/raster/polygon_scan.h"
#include "gdi/region.h"
#include "side_by_side.h"

namespace {

const POINT kPolygon[] = {{120, 20}, {420, 150}, {420, 180}, {130, 230}, {20, 20}};

// The three regions as pixman regions, scanned once by the platform's own shape rules.
class PixmanShapes {
public:
    PixmanShapes() {
        using namespace gdisuite::gdi;
        constexpr RECT kLimit{-(1 << 16), -(1 << 16), 1 << 16, 1 << 16};
        std::vector<DevicePoint> polygon;
        for (const POINT& p : kPolygon) polygon.push_back({p.x, p.y});
        const Region rect(40, 40, 300, 300);
        const Region ellipse = Region::FromSpans(EllipseSpans({160, 160, 550, 300}, kLimit));
        const std::vector<std::vector<DevicePoint>> polygons{polygon};
        const Region shape = Region::FromSpans(PolygonSpans(polygons, WINDING, kLimit));
        for (auto [from, to] : {std::pair{&rect, &m_rect}, {&ellipse, &m_ellipse}, {&shape, &m_polygon}}) {
            pixman_region32_init(to);
            pixman_region32_copy(to, const_cast<pixman_region32_t*>(from->get()));
        }
    }
    ~PixmanShapes() {
        pixman_region32_fini(&m_rect);
        pixman_region32_fini(&m_ellipse);
        pixman_region32_fini(&m_polygon);
    }
    PixmanShapes(const PixmanShapes&) = delete;
    PixmanShapes& operator=(const PixmanShapes&) = delete;

    // The two combinations of one Brunvik paint, by pixman alone.
    void Combine(int mode) {
        pixman_region32_t result, next;
        pixman_region32_init(&result);
        pixman_region32_init(&next);
        Apply(mode, &result, &m_rect, &m_ellipse);
        Apply(mode, &next, &result, &m_polygon);
        benchmark::DoNotOptimize(pixman_region32_n_rects(&next));
        pixman_region32_fini(&next);
        pixman_region32_fini(&result);
    }

private:
    static void Apply(int mode, pixman_region32_t* out, pixman_region32_t* a, pixman_region32_t* b) {
        switch (mode) {
            case RGN_AND:
                pixman_region32_intersect(out, a, b);
                break;
            case RGN_OR:
                pixman_region32_union(out, a, b);
                break;
            case RGN_DIFF:
                pixman_region32_subtract(out, a, b);
                break;
            default: {  // RGN_XOR: pixman has none; both differences united, as any user would
                pixman_region32_t ab, ba;
                pixman_region32_init(&ab);
                pixman_region32_init(&ba);
                pixman_region32_subtract(&ab, a, b);
                pixman_region32_subtract(&ba, b, a);
                pixman_region32_union(out, &ab, &ba);
                pixman_region32_fini(&ba);
                pixman_region32_fini(&ab);
            }
        }
    }

    pixman_region32_t m_rect, m_ellipse, m_polygon;
};

// Building the shapes is part of what the platform does each paint; pixman
// combines regions it has ready.
void BM_CombineBrunvikShapes(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    PixmanShapes shapes;
    bench::SideBySide(state,
                      [&] {
                          HRGN r = CreateRectRgn(40, 40, 300, 300);
                          HRGN e = CreateEllipticRgn(160, 160, 550, 300);
                          HRGN p = CreatePolygonRgn(kPolygon, 5, WINDING);
                          CombineRgn(r, r, e, mode);
                          benchmark::DoNotOptimize(CombineRgn(r, r, p, mode));
                          DeleteObject(p);
                          DeleteObject(e);
                          DeleteObject(r);
                      },
                      {{"pixman_combine", [&] { shapes.Combine(mode); }}});
}
BENCHMARK(BM_CombineBrunvikShapes)->Arg(RGN_AND)->Arg(RGN_OR)->Arg(RGN_XOR)->Arg(RGN_DIFF)->UseManualTime();

// CombineRgn alone on ready regions beside pixman's operation on the same ones.
void BM_CombineRgnReadyRegions(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    PixmanShapes shapes;
    HRGN rect = CreateRectRgn(40, 40, 300, 300);
    HRGN ellipse = CreateEllipticRgn(160, 160, 550, 300);
    HRGN polygon = CreatePolygonRgn(kPolygon, 5, WINDING);
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    bench::SideBySide(state,
                      [&] {
                          CombineRgn(result, rect, ellipse, mode);
                          benchmark::DoNotOptimize(CombineRgn(result, result, polygon, mode));
                      },
                      {{"pixman", [&] { shapes.Combine(mode); }}});
    DeleteObject(result);
    DeleteObject(polygon);
    DeleteObject(ellipse);
    DeleteObject(rect);
}
BENCHMARK(BM_CombineRgnReadyRegions)->Arg(RGN_AND)->Arg(RGN_OR)->Arg(RGN_XOR)->Arg(RGN_DIFF)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
