// StretchDIBits of a 500 x 300 picture: at 8 bits per pixel one to one beside
// memcpy of the 32-bit output it writes, and at 8, 24 and 32 bits per pixel
// stretched to twice its size beside a plain C loop over a column table that
// writes the same pixels.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "gdi/surface_dc.h"

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 300;
// 500 x 300 x 4 is 600,000 bytes; the doubled picture below has 2,400,000.
constexpr std::int64_t kOutputBytes = std::int64_t{kWidth} * kHeight * 4;
constexpr int kScale = 2;
constexpr int kStretchedWidth = kWidth * kScale;
constexpr int kStretchedHeight = kHeight * kScale;
constexpr std::int64_t kStretchedBytes = std::int64_t{kStretchedWidth} * kStretchedHeight * 4;

// A bottom-up picture of kWidth x kHeight at `bitCount` (8: with a palette of 256).
struct Picture {
    // Must stay first: stride is computed from bitCount, and bits from stride, in declaration
    // order.
    int bitCount;
    // DIB rows are padded to a multiple of 4 bytes. At 24 bits, (12000 + 31) / 32 is 375, times 4
    // is 1500; 8 bits gives 500 and 32 bits gives 2000.
    std::size_t stride = (std::size_t{kWidth} * bitCount + 31) / 32 * 4;
    // Zero-filled, so header fields the constructor leaves alone are 0; a biClrUsed of 0 means the
    // full 256 colours at 8 bits. The table's room is reserved at every depth.
    std::vector<std::uint8_t> info = std::vector<std::uint8_t>(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    std::vector<std::uint8_t> bits = std::vector<std::uint8_t>(stride * kHeight);
    std::vector<std::uint32_t> palette = std::vector<std::uint32_t>(256);

    explicit Picture(int depth = 8) : bitCount(depth) {
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biWidth = kWidth;
        // A positive height makes the picture bottom-up: the first stored row is the lowest one
        // shown.
        header->biHeight = kHeight;
        header->biPlanes = 1;
        header->biBitCount = static_cast<WORD>(bitCount);
        header->biCompression = BI_RGB;
        auto* table = reinterpret_cast<RGBQUAD*>(info.data() + sizeof(BITMAPINFOHEADER));
        for (int i = 0; i < 256; ++i) {
            // RGBQUAD is ordered blue, green, red. Entry 100 is blue 100, green 155 and red 700
            // mod 256 = 188, which makes palette[100] 0x00BC9B64, ready to store as a pixel.
            table[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
            palette[i] =
                std::uint32_t{table[i].rgbRed} << 16 | std::uint32_t{table[i].rgbGreen} << 8 | table[i].rgbBlue;
        }
        // Varied bytes that wrap at 256; at 8 bits they are palette indices, so every value is in
        // range.
        for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint8_t>(i * 31 + i / kWidth);
    }
    const BITMAPINFO* header() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

// Source coordinate of destination coordinate `i` of `to`: the nearest sample of the pixel centre.
int Nearest(int i, int from, int to) {
    // This is (i + 0.5) * from / to in integers, rounded down. For 500 to 1000, i = 3 gives 7 *
    // 500 / 2000 = 1 and i = 999 gives 499, so an i from 0 to to - 1 stays inside the source.
    return static_cast<int>((2 * std::int64_t{i} + 1) * from / (2 * std::int64_t{to}));
}

void StretchDIBits8BitOneToOne(benchmark::State& state) {
    Picture picture;
    gdisuite::gdi::Surface screen(kWidth, kHeight, 0);
    HDC dc = gdisuite::gdi::CreateSurfaceDC(screen, {0, 0}, nullptr);
    for (auto _ : state) {
        StretchDIBits(dc, 0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, picture.bits.data(), picture.header(),
                      DIB_RGB_COLORS, SRCCOPY);
        benchmark::ClobberMemory();
    }
    // The DC is deleted while screen, which it draws on, is still alive.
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

void StretchDIBitsTwice(benchmark::State& state) {
    const Picture picture(static_cast<int>(state.range(0)));
    gdisuite::gdi::Surface screen(kStretchedWidth, kStretchedHeight, 0);
    HDC dc = gdisuite::gdi::CreateSurfaceDC(screen, {0, 0}, nullptr);
    for (auto _ : state) {
        StretchDIBits(dc, 0, 0, kStretchedWidth, kStretchedHeight, 0, 0, kWidth, kHeight, picture.bits.data(),
                      picture.header(), DIB_RGB_COLORS, SRCCOPY);
        benchmark::ClobberMemory();
    }
    DeleteDC(dc);
    // Output bytes are counted whatever the source depth, so the three depths and the plain loop
    // share one scale.
    state.SetBytesProcessed(state.iterations() * kStretchedBytes);
}

// The same stretch as a plain loop: a table of source columns (byte offsets
// in a row), then one lookup per destination pixel.
void ColumnTableLoopTwice(benchmark::State& state) {
    const Picture picture(static_cast<int>(state.range(0)));
    const int bytesPerPixel = picture.bitCount / 8;
    std::vector<std::uint32_t> out(std::size_t{kStretchedWidth} * kStretchedHeight);
    // Filled before timing starts, so the loop pays only for lookups. At 24 bits, x = 3 maps to
    // column 1 and offset 3.
    std::vector<std::size_t> columns(kStretchedWidth);
    for (int x = 0; x < kStretchedWidth; ++x)
        columns[x] = static_cast<std::size_t>(Nearest(x, kWidth, kStretchedWidth)) * bytesPerPixel;
    for (auto _ : state) {
        for (int y = 0; y < kStretchedHeight; ++y) {
            // Flips the row because the picture is stored bottom-up: y = 0 reads stored row 299
            // and y = 599 reads row 0.
            const int stored = kHeight - 1 - Nearest(y, kHeight, kStretchedHeight);
            const std::uint8_t* row = picture.bits.data() + picture.stride * stored;
            std::uint32_t* line = out.data() + std::size_t{kStretchedWidth} * y;
            // The depth is tested once per row, which keeps the branch out of the pixel loops.
            if (bytesPerPixel == 1) {
                for (int x = 0; x < kStretchedWidth; ++x) line[x] = picture.palette[row[columns[x]]];
            } else if (bytesPerPixel == 3) {
                for (int x = 0; x < kStretchedWidth; ++x) {
                    const std::uint8_t* p = row + columns[x];
                    // Bytes are stored blue, green, red; the shifts assemble 0x00RRGGBB.
                    line[x] = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
                }
            } else {
                for (int x = 0; x < kStretchedWidth; ++x) {
                    std::uint32_t v;
                    // memcpy reads the four bytes as one value without casting a byte pointer to a
                    // wider type. The mask then clears the unused top byte, as the other branches
                    // leave it 0.
                    std::memcpy(&v, row + columns[x], sizeof v);
                    line[x] = v & 0x00FFFFFF;
                }
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kStretchedBytes);
}

}  // namespace

BENCHMARK(StretchDIBits8BitOneToOne);
BENCHMARK(MemcpyOfTheOutput);
// Both benchmarks take the same depths, so each stretch has a loop to be read against.
BENCHMARK(StretchDIBitsTwice)->Arg(8)->Arg(24)->Arg(32);
BENCHMARK(ColumnTableLoopTwice)->Arg(8)->Arg(24)->Arg(32);

BENCHMARK_MAIN();
