// The row kernels of solid fills, patterns and pen mixes, at every start
// within a cache line and at lengths on both sides of a vector and of the
// length from which runs begin on a line: each pixel of the run gets its
// value, and the pixels beside the run keep theirs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gdi/pixel_runs.h"

namespace gdisuite::gdi {
namespace {

constexpr std::uint32_t kBeside = 0x00C0FFEE;
constexpr std::size_t kCounts[] = {0, 1, 15, 16, 17, 63, 64, 65, 79, 80, 100, 257};

// What a pixel becomes: from its index in the run and the value it had.
using Model = std::function<std::uint32_t(std::size_t i, std::uint32_t before)>;
using Kernel = std::function<void(std::span<std::uint32_t> run)>;

std::uint32_t Before(std::size_t i) {
    return static_cast<std::uint32_t>(i * 0x00010203u) & 0x00FFFFFFu;
}

void ExpectRuns(const char* name, const Kernel& kernel, const Model& model) {
    for (std::size_t start = 0; start < 16; ++start) {
        for (std::size_t count : kCounts) {
            // 64-byte aligned storage, so `start` is the run's place within a line.
            std::vector<std::uint32_t> storage(count + 64, kBeside);
            auto* base = storage.data();
            while (reinterpret_cast<std::uintptr_t>(base) % 64) ++base;
            std::uint32_t* run = base + start;
            for (std::size_t i = 0; i < count; ++i) run[i] = Before(i);
            kernel({run, count});
            for (std::size_t i = 0; i < count; ++i)
                ASSERT_EQ(run[i], model(i, Before(i)))
                    << name << " start " << start << " count " << count << " at " << i;
            for (std::uint32_t* p = storage.data(); p < run; ++p) ASSERT_EQ(*p, kBeside) << name << " before the run";
            for (std::uint32_t* p = run + count; p < storage.data() + storage.size(); ++p)
                ASSERT_EQ(*p, kBeside) << name << " after the run";
        }
    }
}

TEST(PixelRuns, FillPixelsSetsEveryPixelOfTheRun) {
    ExpectRuns(
        "fill", [](auto run) { FillPixels(run, 0x00B09621); }, [](std::size_t, std::uint32_t) { return 0x00B09621u; });
}

TEST(PixelRuns, FillPeriodicRepeatsThePeriodFromTheRunsStart) {
    std::uint32_t period[16];
    for (std::uint32_t k = 0; k < 16; ++k) period[k] = 0x00100000u * (k % 8) + k;
    ExpectRuns(
        "periodic", [&](auto run) { FillPeriodic(run, period); },
        [&](std::size_t i, std::uint32_t) { return period[i % 16]; });
}

TEST(PixelRuns, MixPixelsKeepsAndSetsBits) {
    ExpectRuns(
        "mix", [](auto run) { MixPixels(run, 0x00FF00F0, 0x00123456); },
        [](std::size_t, std::uint32_t d) { return (d & 0x00FF00F0u) ^ 0x00123456u; });
}

TEST(PixelRuns, MixPixelsWithTakesEachPixelsOwnPen) {
    std::vector<std::uint32_t> keep(300), set(300);
    for (std::size_t i = 0; i < keep.size(); ++i) {
        keep[i] = i % 3 ? 0x00FFFFFFu : static_cast<std::uint32_t>(i * 77) & 0x00FFFFFFu;
        set[i] = static_cast<std::uint32_t>(i * 0x00030507u) & 0x00FFFFFFu;
    }
    ExpectRuns(
        "mix with", [&](auto run) { MixPixelsWith(run, keep.data(), set.data()); },
        [&](std::size_t i, std::uint32_t d) { return (d & keep[i]) ^ set[i]; });
}

}  // namespace
}  // namespace gdisuite::gdi
