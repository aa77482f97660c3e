// TextOutA in SYSTEM_FONT, beside a memset of exactly the text cell it draws
// (measured with GetTextExtentPoint32A), both in the same iterations: the
// same 20-character string each time, which finds its glyphs cached, and a
// string that changes every call, as a view's changing label does.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "side_by_side.h"

namespace {

constexpr char kText[] = "Three Regions Combin";  // 20 characters

// Twenty characters that differ from call to call.
std::vector<std::string> ChangingStrings() {
    std::vector<std::string> strings;
    for (int i = 0; i < 997; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "(%03d,%03d)(%03d,%03d)", i, 997 - i, (i * 7) % 1000, (i * 13) % 1000);
        strings.emplace_back(text, 20);
    }
    return strings;
}

void TextBesideItsCell(benchmark::State& state, bool changing) {
    gdisuite::gdi::Surface surface(400, 40);
    HDC dc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    const std::vector<std::string> strings = changing ? ChangingStrings() : std::vector<std::string>{kText};
    SIZE cell{};
    for (const std::string& s : strings) {  // the widest cell any of them draws
        SIZE size{};
        GetTextExtentPoint32A(dc, s.c_str(), static_cast<int>(s.size()), &size);
        cell.cx = std::max(cell.cx, size.cx);
        cell.cy = std::max(cell.cy, size.cy);
    }
    std::vector<std::uint32_t> reference(static_cast<std::size_t>(cell.cx) * cell.cy);
    std::size_t next = 0;
    bench::SideBySide(state,
                      [&] {
                          const std::string& s = strings[next];
                          next = (next + 1) % strings.size();
                          TextOutA(dc, 10, 10, s.c_str(), static_cast<int>(s.size()));
                      },
                      {{"memset_cell", [&] { std::memset(reference.data(), 0xFF, reference.size() * 4); }}});
    state.counters["cell_width"] = cell.cx;
    state.counters["cell_height"] = cell.cy;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reference.size()) * 4);
    DeleteDC(dc);
}

void BM_TextOutSameString(benchmark::State& state) {
    TextBesideItsCell(state, false);
}
BENCHMARK(BM_TextOutSameString)->UseManualTime();

void BM_TextOutChangingStrings(benchmark::State& state) {
    TextBesideItsCell(state, true);
}
BENCHMARK(BM_TextOutChangingStrings)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
