/*
 * Stopwatch, median, process memory and frame report shared by the benchmarks.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

inline double Milliseconds(const std::function<void()>& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// Sorts its own copy. An even count gives the upper middle, so {1, 2, 3, 4} yields 3; an empty
// list throws from at().
inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

// "VmRSS" for what the process holds now, "VmHWM" for the most it has held.
inline double Megabytes(const std::string& field) {
    // Reads word by word up to the field's name and colon, then takes the number after it. If the
    // field or the file is missing, the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field + ":";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

inline void ReportFrames(benchmark::State& state, const std::vector<double>& frameMs) {
    constexpr double kBudgetMs = 33;
    state.counters["frames"] = frameMs.size();
    state.counters["median_ms"] = Median(frameMs);
    // The maximum of an empty list is undefined, but Median above has already thrown by then.
    state.counters["worst_ms"] = std::ranges::max(frameMs);
    state.counters["over_33_ms"] = std::ranges::count_if(frameMs, [](double ms) { return ms > kBudgetMs; });
}
