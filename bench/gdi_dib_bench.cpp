// StretchDIBits of a 500 x 300 picture at 8 bits per pixel, one to one,
// beside memcpy of the 32-bit output it writes.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "gdi/surface_dc.h"

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 300;
constexpr std::int64_t kOutputBytes = std::int64_t{kWidth} * kHeight * 4;

struct Picture {
    std::vector<std::uint8_t> info = std::vector<std::uint8_t>(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    std::vector<std::uint8_t> bits = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight);
    Picture() {
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biWidth = kWidth;
        header->biHeight = kHeight;
        header->biPlanes = 1;
        header->biBitCount = 8;
        header->biCompression = BI_RGB;
        auto* table = reinterpret_cast<RGBQUAD*>(info.data() + sizeof(BITMAPINFOHEADER));
        for (int i = 0; i < 256; ++i)
            table[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
        for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint8_t>(i * 31 + i / kWidth);
    }
    const BITMAPINFO* header() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

void StretchDIBits8BitOneToOne(benchmark::State& state) {
    Picture picture;
    gdisuite::gdi::Surface screen(kWidth, kHeight, 0);
    HDC dc = gdisuite::gdi::CreateSurfaceDC(screen, {0, 0}, nullptr);
    for (auto _ : state) {
        StretchDIBits(dc, 0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, picture.bits.data(), picture.header(),
                      DIB_RGB_COLORS, SRCCOPY);
        benchmark::ClobberMemory();
    }
    DeleteDC(dc);
    state.SetBytesProcessed(state.iterations() * kOutputBytes);
}

void MemcpyOfTheOutput(benchmark::State& state) {
    std::vector<std::uint32_t> from(std::size_t{kWidth} * kHeight, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kOutputBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kOutputBytes);
}

}  // namespace

BENCHMARK(StretchDIBits8BitOneToOne);
BENCHMARK(MemcpyOfTheOutput);

BENCHMARK_MAIN();
