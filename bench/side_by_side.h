// Times a figure and its references in the same iteration, one after the
// other, so that both meet the same machine state; the iteration time is
// ours and each reference NAME adds the counter per_NAME, the ratio of the
// two totals.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Reference {
    std::string name;
    std::function<void()> run;
};

inline void SideBySide(benchmark::State& state, const std::function<void()>& ours,
                       const std::vector<Reference>& references) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> total{};
    std::vector<std::chrono::duration<double>> theirs(references.size());
    for (auto _ : state) {
        const auto start = Clock::now();
        ours();
        benchmark::ClobberMemory();
        const auto done = Clock::now();
        total += done - start;
        state.SetIterationTime(std::chrono::duration<double>(done - start).count());
        for (std::size_t i = 0; i < references.size(); ++i) {
            const auto from = Clock::now();
            references[i].run();
            benchmark::ClobberMemory();
            theirs[i] += Clock::now() - from;
        }
    }
    for (std::size_t i = 0; i < references.size(); ++i)
        if (theirs[i].count() > 0) state.counters["per_" + references[i].name] = total / theirs[i];
}

}  // namespace bench
