// The fixed cost of the calls a view's paint makes, each on a single pixel so
// that the figure is the call and not its pixels: what a paint of many small
// calls pays beside its fills.
#include <benchmark/benchmark.h>

#include <windows.h>

#include "gdi/surface_dc.h"

namespace {

// hatch is made but not selected. A benchmark that selects it must put the old brush back before
// the scene ends, since the destructor deletes hatch while dc still exists.
struct Scene {
    gdisuite::gdi::Surface screen{500, 300, 0x123456};
    HDC dc = gdisuite::gdi::CreateSurfaceDC(screen, {0, 0}, nullptr);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 80, 80);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, 0);
    ~Scene() {
        DeleteObject(hatch);
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(memory);
        DeleteDC(dc);
    }
};

void BitBltOnePixel(benchmark::State& state) {
    Scene scene;
    // The argument is the whole raster operation code, not just its index. MERGECOPY combines
    // source and brush, which is why the hatch is selected; SRCCOPY and BLACKNESS ignore it.
    const DWORD rop = static_cast<DWORD>(state.range(0));
    HGDIOBJ old = SelectObject(scene.dc, scene.hatch);
    for (auto _ : state) BitBlt(scene.dc, 10, 10, 1, 1, scene.memory, 0, 0, rop);
    SelectObject(scene.dc, old);
}
BENCHMARK(BitBltOnePixel)->Arg(SRCCOPY)->Arg(MERGECOPY)->Arg(BLACKNESS);

void PatBltOnePixel(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) PatBlt(scene.dc, 10, 10, 1, 1, PATCOPY);
}
BENCHMARK(PatBltOnePixel);

void FillRectOnePixel(benchmark::State& state) {
    Scene scene;
    HBRUSH brush = CreateSolidBrush(RGB(176, 150, 33));
    // Right and bottom are exclusive, so 10 to 11 each way is one pixel.
    const RECT box{10, 10, 11, 11};
    for (auto _ : state) FillRect(scene.dc, &box, brush);
    DeleteObject(brush);
}
BENCHMARK(FillRectOnePixel);

void SelectBrushAndBack(benchmark::State& state) {
    Scene scene;
    // The inner call returns the previous brush and the outer one selects it again, so each
    // iteration times two selections and leaves the DC as it was.
    for (auto _ : state) SelectObject(scene.dc, SelectObject(scene.dc, scene.hatch));
}
BENCHMARK(SelectBrushAndBack);

void MakeAndDeleteBrush(benchmark::State& state) {
    // The figure covers creation and deletion together; deleting in the loop keeps handles from
    // piling up.
    for (auto _ : state) DeleteObject(CreateSolidBrush(RGB(176, 150, 33)));
}
BENCHMARK(MakeAndDeleteBrush);

void MakeAndDeleteMemoryDC(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) DeleteDC(CreateCompatibleDC(scene.dc));
}
BENCHMARK(MakeAndDeleteMemoryDC);

void SaveAndRestoreDC(benchmark::State& state) {
    Scene scene;
    // SaveDC returns the level that RestoreDC pops, so the stack of saved states does not grow
    // with the iterations.
    for (auto _ : state) RestoreDC(scene.dc, SaveDC(scene.dc));
}
BENCHMARK(SaveAndRestoreDC);

void ShortLine(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // LineTo moves the current position to its end point, so without this reset every later
        // line would have zero length. The end point itself is not drawn: the line covers x = 10
        // and 11.
        MoveToEx(scene.dc, 10, 10, nullptr);
        LineTo(scene.dc, 12, 10);
    }
}
BENCHMARK(ShortLine);

}  // namespace

BENCHMARK_MAIN();
