// Bit-block transfers beside their physical references on the same bytes:
// a solid PatBlt against memset and pixman_fill, SRCCOPY against memcpy and
// pixman_blt, the other named ROP3 codes, the hot ones and a few served by
// the general combiner against memcpy.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <pixman.h>

#include <cstring>
#include <vector>

#include "gdi/surface_dc.h"

namespace {

// A frame is 1024 x 768 pixels of 4 bytes, so kBytes is 3,145,728. The braces around kWidth make
// that product 64-bit.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr std::int64_t kBytes = std::int64_t{kWidth} * kHeight * 4;

// Members are initialised in declaration order and each needs the ones above it: the DC draws on
// screen, the memory DC and the bitmap come from dc. Moving a line breaks that chain. screen is
// destroyed after the destructor's body, so it outlives the DC.
struct Scene {
    gdisuite::gdi::Surface screen{kWidth, kHeight, 0x123456};
    HDC dc = gdisuite::gdi::CreateSurfaceDC(screen, {0, 0}, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(176, 150, 33));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HDC memory = CreateCompatibleDC(dc);
    // Made from dc, not memory: a fresh memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would be monochrome too.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    ~Scene() {
        // The old objects go back first, because GDI does not delete a bitmap or brush properly
        // while a DC still has it selected.
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(memory);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
        DeleteDC(dc);
    }
};

// Call it after the timing loop, when iterations() is the finished count. Only destination bytes
// are counted, so a copy, which also reads as many, is rated on the same scale as a fill.
void Report(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * kBytes);
}

void PatBltSolid(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        PatBlt(scene.dc, 0, 0, kWidth, kHeight, PATCOPY);
        benchmark::ClobberMemory();
    }
    Report(state);
}

void MemsetReference(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight);
    for (auto _ : state) {
        // memset repeats one byte, so each pixel becomes 0x21212121 and not the brush colour; only
        // the rate is comparable.
        std::memset(pixels.data(), 0x21, kBytes);
        // The compiler must assume memory is read here, which keeps it from dropping the stores as
        // dead.
        benchmark::ClobberMemory();
    }
    Report(state);
}

void PixmanFillReference(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight);
    for (auto _ : state) {
        // The stride is in 32-bit words, not bytes, hence kWidth. The filler is the scene's brush
        // as a pixel: 176, 150, 33 is 0xB0, 0x96, 0x21.
        pixman_fill(pixels.data(), kWidth, 32, 0, 0, kWidth, kHeight, 0x00B09621);
        benchmark::ClobberMemory();
    }
    Report(state);
}

void BitBltSourceCopy(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        BitBlt(scene.dc, 0, 0, kWidth, kHeight, scene.memory, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    Report(state);
}

void MemcpyReference(benchmark::State& state) {
    // Both vectors are written in full here, so their pages are already touched when timing
    // starts.
    std::vector<std::uint32_t> from(std::size_t{kWidth} * kHeight, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::ClobberMemory();
    }
    Report(state);
}

void PixmanBltReference(benchmark::State& state) {
    std::vector<std::uint32_t> from(std::size_t{kWidth} * kHeight, 1), to(from.size());
    for (auto _ : state) {
        // Both strides count 32-bit words; the two 32s are the depths.
        pixman_blt(from.data(), to.data(), kWidth, kWidth, 32, 32, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    Report(state);
}

void BitBltRop3(benchmark::State& state) {
    Scene scene;
    // The argument is the ROP3 index, which sits in bits 16 to 23: 0xEE becomes 0x00EE0000, with
    // the low word left zero. An index is the operation applied to P = 0xF0, S = 0xCC and D =
    // 0xAA, so S | D gives 0xEE. 0xB8 is ((P ^ D) & S) ^ P and so also uses the scene's brush.
    const DWORD rop = static_cast<DWORD>(state.range(0)) << 16;
    for (auto _ : state) {
        BitBlt(scene.dc, 0, 0, kWidth, kHeight, scene.memory, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    Report(state);
}

void PatBltRop3(benchmark::State& state) {
    Scene scene;
    // PatBlt has no source, so the index must not depend on S: P ^ D is 0xF0 ^ 0xAA = 0x5A.
    const DWORD rop = static_cast<DWORD>(state.range(0)) << 16;
    for (auto _ : state) {
        PatBlt(scene.dc, 0, 0, kWidth, kHeight, rop);
        benchmark::ClobberMemory();
    }
    Report(state);
}

}  // namespace

BENCHMARK(PatBltSolid);
BENCHMARK(MemsetReference);
BENCHMARK(PixmanFillReference);
BENCHMARK(BitBltSourceCopy);
BENCHMARK(MemcpyReference);
BENCHMARK(PixmanBltReference);
// The named codes that read the source, the hot 0xB8 and 0xE2, then three of the general combiner's.
BENCHMARK(BitBltRop3)
    ->Arg(0xEE)
    ->Arg(0x88)
    ->Arg(0x66)
    ->Arg(0x44)
    ->Arg(0x33)
    ->Arg(0x11)
    ->Arg(0xC0)
    ->Arg(0xBB)
    ->Arg(0xFB)
    ->Arg(0xB8)
    ->Arg(0xE2)
    ->Arg(0x96)
    ->Arg(0x1B)
    ->Arg(0x69);
// The named codes without a source besides PATCOPY.
BENCHMARK(PatBltRop3)->Arg(0x5A)->Arg(0x55)->Arg(0x00)->Arg(0xFF);

BENCHMARK_MAIN();
