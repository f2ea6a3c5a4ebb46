// The cost of log lines that go nowhere (below the level, no capture) and of guards that pass: what every
// Debug line and entry-point check costs in a normal run. BM_LogLineFormattedFirst is the same line
// formatted before the level is looked at, for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"

using namespace engine;

namespace {

void BM_LogLineBelowLevel(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    const std::string who = "PlayerCharacter/Model/Hips";
    for (auto _ : state) Log::Debug("{}: step {} at ({}, {}, {})", who, 42, 1.5f, 0.25f, -3.0f);
    Log::SetLevel(LogLevel::Off);
}
BENCHMARK(BM_LogLineBelowLevel);

void BM_LogLineFormattedFirst(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    const std::string who = "PlayerCharacter/Model/Hips";
    for (auto _ : state)
        Log::Write(LogLevel::Debug, nullptr,
                   fmt::format("{}: step {} at ({}, {}, {})", who, 42, 1.5f, 0.25f, -3.0f));
    Log::SetLevel(LogLevel::Off);
}
BENCHMARK(BM_LogLineFormattedFirst);

void BM_PassingCheck(benchmark::State& state) {
    int slot = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(slot);
        benchmark::DoNotOptimize(Check(slot >= 0, nullptr, "slot {} is out of range", slot));
    }
}
BENCHMARK(BM_PassingCheck);

}  // namespace
