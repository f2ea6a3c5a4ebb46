/*
 * Silences the engine's log, then runs the registered benchmarks; an unrecognised argument ends
 * the program with status 1.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
