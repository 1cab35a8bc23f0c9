// Speed of the conversion path a user waits on: one conversion and its result text.
#include "Dravenholm_Units.h"

#include <benchmark/benchmark.h>

using namespace dravenholm;

static void ConvertToTextFixed(benchmark::State& state) {
    double v = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertToText(166, 162, 5, v, ResultFormat::Fixed));
        v += 0.001;
    }
}
BENCHMARK(ConvertToTextFixed);

static void ConvertToTextScientific(benchmark::State& state) {
    double v = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertToText(230, 208, 0, v, ResultFormat::Scientific));
        v += 0.001;
    }
}
BENCHMARK(ConvertToTextScientific);

static void EveryUnitToBase(benchmark::State& state) {
    for (auto _ : state)
        for (int u = 0; u < UnitCount; ++u)
            if (u != 8 && (u < 153 || u > 158))
                benchmark::DoNotOptimize(UnitToBase(static_cast<UnitIndex>(u), 0.75));
}
BENCHMARK(EveryUnitToBase);

static void SineOfHugeAngle(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DegreesToSine(1e300));
}
BENCHMARK(SineOfHugeAngle);

static void SineOfOrdinaryAngle(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DegreesToSine(3600000));
}
BENCHMARK(SineOfOrdinaryAngle);

BENCHMARK_MAIN();
